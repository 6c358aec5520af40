#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

// Writes a lean PNG: IHDR, one IDAT and IEND only, 8 bits per channel, no interlacing.
// The row filters are chosen per image by trying every strategy and keeping the smallest
// file, and the data is deflated at the best zlib level. The same image gives the same bytes.
// An opaque picture (withAlpha false) is written as RGB; its pixels must be opaque.
QByteArray EncodePng(const QImage& image, bool withAlpha);

// A premultiplied channel in straight alpha, rounded to the nearest value: channel * 255 /
// alpha in integers, the same on every machine. Alpha 0 gives 0.
uint8_t Unpremultiply(int channel, int alpha);
