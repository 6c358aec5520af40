#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Graphics;

// Raw bytes made from a String; pictures are decoded from it.
class MemoryBlock {
 public:
  explicit MemoryBlock(std::string bytes) : bytes_(std::move(bytes)) {}
  int64_t Size() const { return int64_t(bytes_.size()); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Decodes standard base64; line feeds (and any other whitespace) are skipped.
std::string DecodeBase64(std::string_view text);

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// A picture in memory (premultiplied ARGB32).
class Picture {
 public:
  Picture(int64_t width, int64_t height);  // transparent
  explicit Picture(QImage image);

  // Decodes PNG data; raises NilObjectException when the data is not a picture.
  static PicturePtr FromData(const MemoryBlock& data);

  int64_t Width() const { return image_.width(); }
  int64_t Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  QImage image_;
};
