#include "framework/Picture.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/Exceptions.h"
#include "framework/PngDecoder.h"

namespace {

constexpr signed char kSkip = -2;     // white space
constexpr signed char kInvalid = -1;  // not base64

constexpr std::array<signed char, 256> MakeBase64Table() {
  std::array<signed char, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
  for (char c : {' ', '\t', '\n', '\r', '\v', '\f'}) table[static_cast<unsigned char>(c)] = kSkip;
  return table;
}
constexpr auto kBase64 = MakeBase64Table();

}  // namespace

std::string DecodeBase64(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 3);
  uint32_t group = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    const signed char value = kBase64[static_cast<unsigned char>(c)];
    if (value == kSkip) continue;
    if (value == kInvalid) return {};
    group = group << 6 | uint32_t(value);
    if (++count == 4) {
      out += char(group >> 16);
      out += char(group >> 8 & 0xFF);
      out += char(group & 0xFF);
      group = 0;
      count = 0;
    }
  }
  // An unpadded tail of 2 or 3 characters still carries 1 or 2 whole bytes.
  if (count == 2) {
    out += char(group >> 4);
  } else if (count == 3) {
    out += char(group >> 10);
    out += char(group >> 2 & 0xFF);
  }
  return out;
}

Picture::Picture(int64_t width, int64_t height) {
  if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX) {
    throw InvalidArgumentException("Invalid picture size");
  }
  if (width == 0 || height == 0) return;
  image_ = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
  if (image_.isNull()) throw InvalidArgumentException("Picture too large");
  image_.fill(Qt::transparent);
}

Picture::Picture(QImage image)
    : image_(image.isNull()
                 ? std::move(image)
                 : std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

Picture::Picture(std::shared_ptr<const PlainPng> png) : png_(std::move(png)) {}

Picture::~Picture() = default;

int64_t Picture::Width() const {
  return png_ ? png_->Width() : image_.width();
}

int64_t Picture::Height() const {
  return png_ ? png_->Height() : image_.height();
}

const QImage& Picture::Image() const {
  if (png_) {
    image_ = png_->ToImage();
    png_.reset();
  }
  return image_;
}

QImage& Picture::Image() {
  std::as_const(*this).Image();
  return image_;
}

namespace {

PicturePtr DecodeWithQt(const std::string& bytes) {
  QImage image =
      QImage::fromData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), "PNG");
  if (image.isNull()) throw NilObjectException("The PNG picture could not be decoded");
  return std::make_shared<Picture>(std::move(image));
}

std::optional<PngLayout> WholePng(const std::string& bytes) {
  std::optional<PngLayout> layout;
  if (bytes.size() <= size_t(INT_MAX)) layout = ReadPngLayout(bytes);
  if (!layout) throw NilObjectException("The data is not a PNG picture");
  return layout;
}

}  // namespace

PicturePtr Picture::FromData(const MemoryBlock& data) {
  const std::string& bytes = data.Bytes();
  const std::optional<PngLayout> layout = WholePng(bytes);
  if (!PlainPng::IsPlain(*layout)) return DecodeWithQt(bytes);
  return std::make_shared<Picture>(std::make_shared<const PlainPng>(bytes, *layout));
}

PicturePtr Picture::FromDataWithQt(const MemoryBlock& data) {
  const std::string& bytes = data.Bytes();
  WholePng(bytes);
  return DecodeWithQt(bytes);
}
