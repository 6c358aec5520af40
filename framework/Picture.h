#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Graphics;
class PlainPng;

// Raw bytes made from a String; pictures are decoded from it.
class MemoryBlock {
 public:
  explicit MemoryBlock(std::string bytes) : bytes_(std::move(bytes)) {}
  int64_t Size() const { return int64_t(bytes_.size()); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Decodes standard base64; line feeds (and any other whitespace) are skipped. Decoding stops at
// the first "=" padding; an unpadded tail of 2 or 3 characters gives its 1 or 2 bytes, a lone
// last character is dropped. A text holding any other character decodes to "" as a whole, so
// a damaged text never yields bytes that look almost right. An empty text gives "".
std::string DecodeBase64(std::string_view text);

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// A picture in memory (premultiplied ARGB32). A picture read from a plain PNG keeps the
// file's checked, inflated rows instead, and makes its pixels only when they are needed:
// drawn shrunk, straight at the size drawn; otherwise at the first call of Image().
class Picture {
 public:
  // Transparent. A size of 0 gives an empty picture; a negative size, or one too large to
  // allocate, raises InvalidArgumentException.
  Picture(int64_t width, int64_t height);
  explicit Picture(QImage image);
  explicit Picture(std::shared_ptr<const PlainPng> png);
  ~Picture();

  // Decodes PNG data (no other format); raises NilObjectException when the data is not a whole
  // PNG file: empty, truncated, a chunk whose checksum fails, or an image that cannot be decoded.
  // A plain PNG (8-bit RGB or RGBA, not interlaced, nothing that changes its pixels) is read
  // by the framework's own decoder, any other by Qt's.
  static PicturePtr FromData(const MemoryBlock& data);
  // The same with Qt's decoder for every PNG: the general path, kept to compare against.
  static PicturePtr FromDataWithQt(const MemoryBlock& data);
  // Makes FromData take Qt's decoder for every PNG, as it did before the plain decoder, so
  // that the two can be measured side by side through the program's own paint handlers.
  static void UseQtDecoderForEveryPng(bool on);

  int64_t Width() const;
  int64_t Height() const;
  // The pixels; a picture read from a plain PNG is decoded in full here, once.
  const QImage& Image() const;
  QImage& Image();
  // The plain PNG the picture still holds undecoded, or null.
  const PlainPng* Png() const { return png_.get(); }

 private:
  mutable QImage image_;
  mutable std::shared_ptr<const PlainPng> png_;
};
