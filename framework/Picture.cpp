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
  // Written through a pointer into a buffer of the most bytes the text can give: this runs at
  // every paint over texts of up to 180,000 characters.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  char* o = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  uint32_t group = 0;
  int count = 0;
  while (p < end) {
    // Four characters of the alphabet in a row make three bytes at once.
    if (count == 0 && end - p >= 4) {
      const int a = kBase64[p[0]], b = kBase64[p[1]], c = kBase64[p[2]], d = kBase64[p[3]];
      if ((a | b | c | d) >= 0) {
        const uint32_t bits =
            uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
        o[0] = char(bits >> 16);
        o[1] = char(bits >> 8 & 0xFF);
        o[2] = char(bits & 0xFF);
        o += 3;
        p += 4;
        continue;
      }
    }
    const unsigned char ch = *p++;
    if (ch == '=') break;
    const signed char value = kBase64[ch];
    if (value == kSkip) continue;
    if (value == kInvalid) return {};
    group = group << 6 | uint32_t(value);
    if (++count == 4) {
      *o++ = char(group >> 16);
      *o++ = char(group >> 8 & 0xFF);
      *o++ = char(group & 0xFF);
      group = 0;
      count = 0;
    }
  }
  // An unpadded tail of 2 or 3 characters still carries 1 or 2 whole bytes.
  if (count == 2) {
    *o++ = char(group >> 4);
  } else if (count == 3) {
    *o++ = char(group >> 10);
    *o++ = char(group >> 2 & 0xFF);
  }
  out.resize(size_t(o - out.data()));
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

bool qtDecoderForEveryPng = false;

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
  if (qtDecoderForEveryPng || !PlainPng::IsPlain(*layout)) return DecodeWithQt(bytes);
  return std::make_shared<Picture>(std::make_shared<const PlainPng>(bytes, *layout));
}

PicturePtr Picture::FromDataWithQt(const MemoryBlock& data) {
  const std::string& bytes = data.Bytes();
  WholePng(bytes);
  return DecodeWithQt(bytes);
}

void Picture::UseQtDecoderForEveryPng(bool on) {
  qtDecoderForEveryPng = on;
}
