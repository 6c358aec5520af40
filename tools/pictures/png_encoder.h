#pragma once

#include <QByteArray>
#include <QImage>

// Writes a lean PNG: IHDR, one IDAT and IEND only, 8 bits per channel, no interlacing.
// The row filters are chosen per image by trying every strategy and keeping the smallest
// file, and the data is deflated at the best zlib level. The same image gives the same bytes.
QByteArray EncodePng(const QImage& image, bool withAlpha);
