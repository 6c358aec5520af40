/*
 * Turns an embedded text into PNG bytes with DecodeBase64, then decodes them into an ARGB32 QImage
 * for exact pixel reads.
 */
#include "tests/pictures/picture_table.h"

#include <QByteArray>

#include "framework/Picture.h"

std::string PngBytes(std::string_view text) {
  return DecodeBase64(text);
}

QImage PixelsOf(std::string_view text) {
  const std::string png = PngBytes(text);
  return QImage::fromData(QByteArray::fromRawData(png.data(), qsizetype(png.size())), "PNG")
      .convertToFormat(QImage::Format_ARGB32);
}
