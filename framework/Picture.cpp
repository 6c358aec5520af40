#include "framework/Picture.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

#include "framework/Exceptions.h"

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

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto kCrc = MakeCrcTable();

uint32_t Crc32(const unsigned char* data, size_t length) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) c = kCrc[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t ReadBigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Walks the chunks of a PNG file: signature, IHDR first, every chunk complete with a matching
// CRC, up to IEND. The image decoder would otherwise return the rows it got from a truncated
// or damaged file as if it were whole.
bool IsWholePng(const std::string& bytes) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  if (size < 8 || !std::equal(kSignature, kSignature + 8, data)) return false;
  size_t offset = 8;
  bool first = true;
  while (size - offset >= 12) {
    const uint32_t length = ReadBigEndian(data + offset);
    if (length > 0x7FFFFFFFu || length > size - offset - 12) return false;
    const unsigned char* type = data + offset + 4;
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    if (first && (name != "IHDR" || length != 13)) return false;
    first = false;
    if (Crc32(type, length + 4) != ReadBigEndian(type + 4 + length)) return false;
    if (name == "IEND") return true;
    offset += 12 + size_t(length);
  }
  return false;
}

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

PicturePtr Picture::FromData(const MemoryBlock& data) {
  const std::string& bytes = data.Bytes();
  if (!IsWholePng(bytes) || bytes.size() > size_t(INT_MAX)) {
    throw NilObjectException("The data is not a PNG picture");
  }
  QImage image =
      QImage::fromData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), "PNG");
  if (image.isNull()) throw NilObjectException("The PNG picture could not be decoded");
  return std::make_shared<Picture>(std::move(image));
}
