#include "framework/Picture.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/Exceptions.h"
#include "framework/Kernels.h"
#include "framework/PngDecoder.h"

#ifdef QUORVEL_X86_KERNELS
#include <immintrin.h>
#endif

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

#ifdef QUORVEL_X86_KERNELS
// Decodes 32 characters of the alphabet into 24 bytes (32 written; the caller leaves room) and
// returns 32, or, writing nothing, returns the place of the first character outside it. Each
// character is checked by two table lookups, one by its low and one by its high four bits, and
// turned into its six bits by adding an offset that its high four bits choose ('/' its own).
__attribute__((target("avx2"))) int DecodeBase64Block(const unsigned char* in, char* out) {
  const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
  const __m256i low =
      _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B,
                       0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                       0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i high =
      _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m256i offsets =
      _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4, -65,
                       -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i slash = _mm256_set1_epi8(0x2F);
  // 0x2F keeps the four bits a lookup reads and clears the top bit, which would zero it.
  const __m256i highBits = _mm256_and_si256(_mm256_srli_epi32(text, 4), slash);
  const __m256i lowBits = _mm256_and_si256(text, slash);
  const __m256i outside =
      _mm256_and_si256(_mm256_shuffle_epi8(low, lowBits), _mm256_shuffle_epi8(high, highBits));
  if (!_mm256_testz_si256(outside, outside)) {
    const auto inside =
        uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(outside, _mm256_setzero_si256())));
    return __builtin_ctz(~inside);
  }
  const __m256i isSlash = _mm256_cmpeq_epi8(text, slash);
  const __m256i values =
      _mm256_add_epi8(text, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(isSlash, highBits)));
  // Four six-bit values to one 24-bit group in each 32-bit lane, then three bytes of each.
  const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
  const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
  const __m256i bytes = _mm256_shuffle_epi8(
      groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6,
                               5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
  const __m256i packed =
      _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
  return 32;
}
#endif

}  // namespace

std::string DecodeBase64(std::string_view text) {
  // Written through a pointer into a buffer of the most bytes the text can give (and room for a
  // block's whole store): this runs at every paint over texts of up to 180,000 characters.
  std::string out(text.size() / 4 * 3 + 3 + 32, '\0');
  char* o = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  uint32_t group = 0;
  int count = 0;
#ifdef QUORVEL_X86_KERNELS
  const unsigned char* blocksFrom = UseAvx2Kernels() ? p : end;
#endif
  while (p < end) {
#ifdef QUORVEL_X86_KERNELS
    // Lines are mostly runs of 32 characters of the alphabet: 24 bytes at once. Short of one,
    // the characters up to the next line feed go the slower way.
    if (p >= blocksFrom && count == 0 && end - p >= 32) {
      const int decoded = DecodeBase64Block(p, o);
      if (decoded == 32) {
        o += 24;
        p += 32;
        continue;
      }
      blocksFrom = p + decoded + 1;
    }
#endif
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
