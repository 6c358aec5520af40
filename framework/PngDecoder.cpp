#include "framework/PngDecoder.h"

#include <libdeflate.h>

#include <QImageReader>
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Kernels.h"

#ifdef QUORVEL_X86_KERNELS
#include <immintrin.h>
#endif

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t ReadBigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Chunks whose meaning the plain decoder knows and that leave the pixels as they are.
bool IsPlainChunk(std::string_view name) {
  for (std::string_view known : {"IHDR", "IDAT", "IEND", "tEXt", "zTXt", "iTXt", "tIME", "pHYs"}) {
    if (name == known) return true;
  }
  return false;
}

[[noreturn]] void Fail(const std::string& why) {
  throw NilObjectException("The PNG picture could not be decoded: " + why);
}

// The most pixels a decoded picture may hold, the same bound Qt's decoder keeps.
uint64_t PixelLimit() {
  const int megabytes = QImageReader::allocationLimit();
  const uint64_t bytes = megabytes > 0 ? uint64_t(megabytes) << 20 : uint64_t(INT_MAX);
  return bytes / 4;
}

// True when Qt can make an image of this size, which it cannot for every size the pixel limit
// admits: a row must stay under 2^31 bits. Qt 6.4.2 refuses a 32-bit image 67,108,864 pixels
// wide (a row of 2^28 bytes) and accepts one pixel less. Asked of an image over borrowed
// memory: Qt checks that by the same rules without allocating, and never reads it.
bool ImageCanHold(int width, int height) {
  static const uchar kNone = 0;
  return !QImage(&kNone, width, height, QImage::Format_ARGB32_Premultiplied).isNull();
}

// Deflate never expands more than 1032 times (a 258-byte match in two bits), so a stream
// shorter than this cannot fill the rows the header promises: refuse before allocating them.
constexpr uint64_t kMaxInflateRatio = 1032;

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

constexpr uint32_t kAdlerBase = 65521;

// The checksum of two pieces of data one after the other, from the checksums of each.
uint32_t CombineAdler32(uint32_t first, uint32_t second, size_t secondSize) {
  const uint32_t rem = uint32_t(secondSize % kAdlerBase);
  uint32_t sum1 = first & 0xFFFF;
  uint32_t sum2 = uint32_t(uint64_t(rem) * sum1 % kAdlerBase);
  sum1 += (second & 0xFFFF) + kAdlerBase - 1;
  sum2 += (first >> 16) + (second >> 16) + kAdlerBase - rem;
  if (sum1 >= kAdlerBase) sum1 -= kAdlerBase;
  if (sum1 >= kAdlerBase) sum1 -= kAdlerBase;
  if (sum2 >= 2 * kAdlerBase) sum2 -= 2 * kAdlerBase;
  if (sum2 >= kAdlerBase) sum2 -= kAdlerBase;
  return sum1 | sum2 << 16;
}

// The zlib checksum of freshly inflated data, taken from its end back to its start: the end is
// still in the processor's cache, and the start, read last, is there for the rows read next.
uint32_t Adler32Backwards(const uint8_t* data, size_t size) {
  constexpr size_t kPiece = size_t(64) << 10;
  uint32_t adler = 1;
  size_t after = 0;  // bytes already summed
  for (size_t end = size; end > 0;) {
    const size_t start = end > kPiece ? end - kPiece : 0;
    const uint32_t piece = libdeflate_adler32(1, data + start, end - start);
    adler = after == 0 ? piece : CombineAdler32(piece, adler, after);
    after += end - start;
    end = start;
  }
  return adler;
}

// Inflates a zlib stream into exactly `size` bytes, with the same checks as
// libdeflate_zlib_decompress: the header's method, window and check bits, no preset
// dictionary, and the checksum after the data.
libdeflate_result InflateZlib(libdeflate_decompressor* decompressor, const uint8_t* in,
                              size_t inSize, uint8_t* out, size_t size) {
  constexpr size_t kHeader = 2, kFooter = 4;
  if (inSize < kHeader + kFooter) return LIBDEFLATE_BAD_DATA;
  const uint32_t header = uint32_t(in[0]) << 8 | in[1];
  if (header % 31 != 0 || (header >> 8 & 0xF) != 8 || header >> 12 > 7 || (header >> 5 & 1)) {
    return LIBDEFLATE_BAD_DATA;
  }
  size_t used = 0;
  const libdeflate_result result = libdeflate_deflate_decompress_ex(
      decompressor, in + kHeader, inSize - kHeader - kFooter, out, size, &used, nullptr);
  if (result != LIBDEFLATE_SUCCESS) return result;
  if (Adler32Backwards(out, size) != ReadBigEndian(in + kHeader + used)) {
    return LIBDEFLATE_BAD_DATA;
  }
  return LIBDEFLATE_SUCCESS;
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes one row's filter; `prior` is the unfiltered row above (zeros for the first row).
void Unfilter(int type, const uint8_t* raw, const uint8_t* prior, uint8_t* out, size_t size,
              size_t bpp) {
  switch (type) {
    case 1:
      for (size_t i = 0; i < bpp; ++i) out[i] = raw[i];
      for (size_t i = bpp; i < size; ++i) out[i] = uint8_t(raw[i] + out[i - bpp]);
      break;
    case 2:
      for (size_t i = 0; i < size; ++i) out[i] = uint8_t(raw[i] + prior[i]);
      break;
    case 3:
      for (size_t i = 0; i < bpp; ++i) out[i] = uint8_t(raw[i] + (prior[i] >> 1));
      for (size_t i = bpp; i < size; ++i)
        out[i] = uint8_t(raw[i] + ((unsigned(out[i - bpp]) + prior[i]) >> 1));
      break;
    case 4:
      for (size_t i = 0; i < bpp; ++i) out[i] = uint8_t(raw[i] + prior[i]);
      for (size_t i = bpp; i < size; ++i)
        out[i] = uint8_t(raw[i] + Paeth(out[i - bpp], prior[i], prior[i - bpp]));
      break;
    default:
      std::memcpy(out, raw, size);
      break;
  }
}

// Every row loop below comes in two copies: a plain one, which any processor runs, and one for
// processors with AVX2 (UseAvx2Kernels chooses). The loops the compiler vectorises are written
// once and inlined into both copies; the others are written for AVX2 by hand.
#define QUORVEL_LOOP inline __attribute__((always_inline))
#ifdef QUORVEL_X86_KERNELS
#define QUORVEL_AVX2 __attribute__((target("avx2")))
#endif

// Premultiplies RGBA pixels by their alpha with Qt's rounding, so both paths agree: each
// colour c becomes (t + (t >> 8) + 0x80) >> 8 with t = c * alpha. Red and blue share one
// 32-bit product (neither half can carry into the other), green takes a second.
template <typename Pixels>
inline void Premultiply(Pixels& p) {
  const Pixels a = p >> 24;
  Pixels rb = (p & 0x00FF00FFu) * a;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
  Pixels g = ((p >> 8) & 0xFFu) * a;
  g = (g + (g >> 8) + 0x80u) & 0xFF00u;
  p = rb | g | (a << 24);
}

// Eight pixels, one in each 32-bit lane.
typedef uint32_t EightPixels __attribute__((vector_size(32)));

QUORVEL_LOOP void PremultiplyRowLoop(const uint8_t* row, uint8_t* out, size_t pixels) {
  size_t i = 0;
  for (; i + 8 <= pixels; i += 8) {
    EightPixels p;
    std::memcpy(&p, row + 4 * i, sizeof p);
    Premultiply(p);
    std::memcpy(out + 4 * i, &p, sizeof p);
  }
  for (; i < pixels; ++i) {
    uint32_t p;
    std::memcpy(&p, row + 4 * i, 4);
    Premultiply(p);
    std::memcpy(out + 4 * i, &p, 4);
  }
}

QUORVEL_LOOP void SetWholeLoop(uint16_t* sum, const uint8_t* row, size_t n) {
  for (size_t i = 0; i < n; ++i) sum[i] = row[i];
}

QUORVEL_LOOP void AddWholeLoop(uint16_t* sum, const uint8_t* row, size_t n) {
  for (size_t i = 0; i < n; ++i) sum[i] = uint16_t(sum[i] + row[i]);
}

// The column sums of a finished target row: its whole rows, and the parts of the rows lying
// across its top and bottom edges, each by its weight.
QUORVEL_LOOP void ColumnSumsLoop(const uint16_t* whole, uint32_t wholeWeight, const uint8_t* top,
                                 uint32_t topWeight, const uint8_t* bottom, uint32_t bottomWeight,
                                 uint32_t* out, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    out[i] = uint32_t(whole[i]) * wholeWeight + uint32_t(top[i]) * topWeight +
             uint32_t(bottom[i]) * bottomWeight;
  }
}

// Shrinking averages the source area under each target pixel. Along each axis, positions are
// counted in units of 1/target of a source pixel: a source pixel is `target` units long and a
// target pixel exactly `source` units, so every weight is a whole number and the sums are
// exact. A target pixel's sum is at most 255 times the source's width times its height.
constexpr uint64_t kMaxShrinkSum = UINT32_MAX;
// Whole rows are summed unweighted in 16 bits: up to 255 of them fit.
constexpr int kMaxShrinkFactor = 256;

// The source columns that make up one target column: the first and last with the units of
// them inside it, whole columns between. A shrink by L across puts ceil(L) or ceil(L) + 1
// source columns into each target column, so the whole ones between number `between` (the
// same for every column) or one more, which `more` (all ones or zero) lets in.
struct Column {
  uint32_t first = 0;  // offset of the first column's sums
  uint32_t last = 0;   // offset of the last column's sums (first when the same)
  uint32_t firstWeight = 0;
  uint32_t lastWeight = 0;
  uint32_t more = 0;
};

struct Columns {
  std::vector<Column> each;
  uint32_t between = 0;
};

Columns ColumnsOf(uint32_t source, uint32_t target, uint32_t channels) {
  Columns columns;
  columns.each.resize(target);
  uint32_t least = UINT32_MAX;
  for (uint32_t c = 0; c < target; ++c) {
    const uint64_t x0 = uint64_t(c) * source, x1 = x0 + source;
    const uint32_t first = uint32_t(x0 / target), last = uint32_t((x1 - 1) / target);
    Column& column = columns.each[c];
    column.first = first * channels;
    column.last = last * channels;
    column.firstWeight = uint32_t(std::min(uint64_t(first + 1) * target, x1) - x0);
    column.lastWeight = first == last ? 0 : uint32_t(x1 - uint64_t(last) * target);
    least = std::min(least, last - first);
  }
  columns.between = least > 0 ? least - 1 : 0;
  for (Column& column : columns.each) {
    const uint32_t between =
        column.last > column.first ? (column.last - column.first) / channels - 1 : 0;
    column.more = between > columns.between ? UINT32_MAX : 0;
  }
  return columns;
}

// Four 32-bit lanes: one pixel's channels (the fourth lane of an RGB pixel is ignored).
typedef uint32_t Lanes __attribute__((vector_size(16)));

inline Lanes LoadLanes(const uint32_t* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Lanes in the order of a QRgb's bytes in memory: blue, green, red, alpha.
static_assert(std::endian::native == std::endian::little);
inline Lanes InPixelOrder(Lanes v) {
#if defined(__clang__)
  return __builtin_shufflevector(v, v, 2, 1, 0, 3);
#else
  return __builtin_shuffle(v, Lanes{2, 1, 0, 3});
#endif
}

// Sums one target row across: each target column's sum, four lanes a pixel in the order of a
// QRgb's bytes, from the column sums (`channels` a pixel, then eight spare elements).
template <uint32_t channels>
QUORVEL_LOOP void RowTotalsLoop(const uint32_t* sums, const Columns& columns, uint32_t wholeWeight,
                                uint32_t* totals) {
  const uint32_t count = columns.between;
  for (const Column& column : columns.each) {
    const uint32_t* p = sums + column.first + channels;
    Lanes between = {0, 0, 0, 0};
    for (uint32_t k = 0; k < count; ++k, p += channels) between += LoadLanes(p);
    between += LoadLanes(p) & column.more;
    const Lanes total = LoadLanes(sums + column.first) * column.firstWeight +
                        LoadLanes(sums + column.last) * column.lastWeight + between * wholeWeight;
    const Lanes ordered = InPixelOrder(total);
    std::memcpy(totals, &ordered, sizeof ordered);
    totals += 4;
  }
}

// Each total divided by the area it covers, rounded: (total * scale + half) >> shift, where
// scale / 2^shift is 1 / area to well within 2^-20 of a level.
QUORVEL_LOOP void LevelsLoop(const uint32_t* totals, size_t n, uint32_t scale, int shift,
                             uint8_t* levels) {
  const uint64_t half = uint64_t(1) << (shift - 1);
  for (size_t i = 0; i < n; ++i) {
    levels[i] = uint8_t((uint64_t(totals[i]) * scale + half) >> shift);
  }
}

QUORVEL_LOOP void MakeOpaqueLoop(QRgb* pixels, size_t n) {
  for (size_t i = 0; i < n; ++i) pixels[i] |= 0xFF000000u;
}

typedef void ColumnSumsFn(const uint16_t* whole, uint32_t wholeWeight, const uint8_t* top,
                          uint32_t topWeight, const uint8_t* bottom, uint32_t bottomWeight,
                          uint32_t* out, size_t n);
typedef void RowTotalsFn(const uint32_t* sums, const Columns& columns, uint32_t wholeWeight,
                         uint32_t* totals);

// One copy of the row loops.
struct Kernels {
  void (*premultiplyRow)(const uint8_t* row, uint8_t* out, size_t pixels);
  void (*setWhole)(uint16_t* sum, const uint8_t* row, size_t n);
  void (*addWhole)(uint16_t* sum, const uint8_t* row, size_t n);
  // SetWhole (or AddWhole) of a row of RGBA pixels premultiplied; `scratch` holds a row.
  void (*addPremultiplied)(uint16_t* sum, const uint8_t* row, uint8_t* scratch, size_t pixels,
                           bool set);
  ColumnSumsFn* columnSums;
  // The same, only where every weight and every whole-row sum is below 2^15; none if it would
  // be no faster.
  ColumnSumsFn* narrowColumnSums;
  RowTotalsFn* rowTotals3;
  RowTotalsFn* rowTotals4;
  void (*levels)(const uint32_t* totals, size_t n, uint32_t scale, int shift, uint8_t* levels);
  void (*makeOpaque)(QRgb* pixels, size_t n);
};

// The loops that the compiler vectorises, each a function of its own in a copy compiled with
// ATTRIBUTES.
#define QUORVEL_COMPILED_LOOPS(ATTRIBUTES)                                                       \
  ATTRIBUTES void SetWhole(uint16_t* sum, const uint8_t* row, size_t n) {                        \
    SetWholeLoop(sum, row, n);                                                                   \
  }                                                                                              \
  ATTRIBUTES void AddWhole(uint16_t* sum, const uint8_t* row, size_t n) {                        \
    AddWholeLoop(sum, row, n);                                                                   \
  }                                                                                              \
  ATTRIBUTES void ColumnSums(const uint16_t* whole, uint32_t wholeWeight, const uint8_t* top,    \
                             uint32_t topWeight, const uint8_t* bottom, uint32_t bottomWeight,   \
                             uint32_t* out, size_t n) {                                          \
    ColumnSumsLoop(whole, wholeWeight, top, topWeight, bottom, bottomWeight, out, n);            \
  }                                                                                              \
  ATTRIBUTES void RowTotals3(const uint32_t* sums, const Columns& columns, uint32_t wholeWeight, \
                             uint32_t* totals) {                                                 \
    RowTotalsLoop<3>(sums, columns, wholeWeight, totals);                                        \
  }                                                                                              \
  ATTRIBUTES void RowTotals4(const uint32_t* sums, const Columns& columns, uint32_t wholeWeight, \
                             uint32_t* totals) {                                                 \
    RowTotalsLoop<4>(sums, columns, wholeWeight, totals);                                        \
  }                                                                                              \
  ATTRIBUTES void Levels(const uint32_t* totals, size_t n, uint32_t scale, int shift,            \
                         uint8_t* levels) {                                                      \
    LevelsLoop(totals, n, scale, shift, levels);                                                 \
  }                                                                                              \
  ATTRIBUTES void MakeOpaque(QRgb* pixels, size_t n) {                                           \
    MakeOpaqueLoop(pixels, n);                                                                   \
  }

namespace plain {

QUORVEL_COMPILED_LOOPS()

void PremultiplyRow(const uint8_t* row, uint8_t* out, size_t pixels) {
  PremultiplyRowLoop(row, out, pixels);
}

void AddPremultiplied(uint16_t* sum, const uint8_t* row, uint8_t* scratch, size_t pixels,
                      bool set) {
  PremultiplyRow(row, scratch, pixels);
  (set ? SetWhole : AddWhole)(sum, scratch, pixels * 4);
}

constexpr Kernels kKernels = {PremultiplyRow, SetWhole,   AddWhole,   AddPremultiplied, ColumnSums,
                              nullptr,        RowTotals3, RowTotals4, Levels,           MakeOpaque};

}  // namespace plain

#ifdef QUORVEL_X86_KERNELS
namespace avx2 {

QUORVEL_COMPILED_LOOPS(QUORVEL_AVX2)

// Pictures with alpha are mostly wholly clear or wholly opaque: eight such pixels in a row are
// cleared or copied as they are, the others premultiplied in 16-bit lanes.
QUORVEL_AVX2 void PremultiplyRow(const uint8_t* row, uint8_t* out, size_t pixels) {
  if (pixels < 8) return PremultiplyRowLoop(row, out, pixels);
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i half = _mm256_set1_epi16(0x80);
  // The last block ends at the row's end, over pixels already done if need be.
  for (size_t i = 0; i < pixels; i += 8) {
    if (i + 8 > pixels) i = pixels - 8;
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 4 * i));
    auto* to = reinterpret_cast<__m256i*>(out + 4 * i);
    if (_mm256_testz_si256(p, alpha)) {
      _mm256_storeu_si256(to, zero);
    } else if (_mm256_testc_si256(p, alpha)) {
      _mm256_storeu_si256(to, p);
    } else {
      __m256i lanes[2] = {_mm256_unpacklo_epi8(p, zero), _mm256_unpackhi_epi8(p, zero)};
      for (__m256i& c : lanes) {
        const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, 0xFF), 0xFF);
        __m256i t = _mm256_mullo_epi16(c, a);
        t = _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), half);
        c = _mm256_blend_epi16(_mm256_srli_epi16(t, 8), c, 0x88);
      }
      _mm256_storeu_si256(to, _mm256_packus_epi16(lanes[0], lanes[1]));
    }
  }
}

// SetWhole or AddWhole of a row of RGBA pixels premultiplied, without writing the premultiplied
// row anywhere: eight pixels wholly clear add nothing, wholly opaque ones are added as they are,
// the others are premultiplied in their 16-bit lanes on the way.
QUORVEL_AVX2 void AddPremultiplied(uint16_t* sum, const uint8_t* row, uint8_t* /*scratch*/,
                                   size_t pixels, bool set) {
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i half = _mm256_set1_epi16(0x80);
  // Each pixel's alpha into its four 16-bit lanes.
  const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6,
                                          7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  size_t i = 0;
  for (; i + 8 <= pixels; i += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 4 * i));
    auto* to = reinterpret_cast<__m256i*>(sum + 4 * i);
    if (_mm256_testz_si256(p, alpha)) {
      if (set) {
        _mm256_storeu_si256(to, zero);
        _mm256_storeu_si256(to + 1, zero);
      }
      continue;
    }
    __m256i lanes[2] = {_mm256_cvtepu8_epi16(_mm256_castsi256_si128(p)),
                        _mm256_cvtepu8_epi16(_mm256_extracti128_si256(p, 1))};
    if (!_mm256_testc_si256(p, alpha)) {
      for (__m256i& c : lanes) {
        __m256i t = _mm256_mullo_epi16(c, _mm256_shuffle_epi8(c, alphas));
        t = _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), half);
        c = _mm256_blend_epi16(_mm256_srli_epi16(t, 8), c, 0x88);
      }
    }
    if (!set) {
      lanes[0] = _mm256_add_epi16(lanes[0], _mm256_loadu_si256(to));
      lanes[1] = _mm256_add_epi16(lanes[1], _mm256_loadu_si256(to + 1));
    }
    _mm256_storeu_si256(to, lanes[0]);
    _mm256_storeu_si256(to + 1, lanes[1]);
  }
  for (; i < pixels; ++i) {
    uint32_t p;
    std::memcpy(&p, row + 4 * i, 4);
    Premultiply(p);
    for (size_t k = 0; k < 4; ++k) {
      const uint16_t level = uint16_t(p >> (8 * k) & 0xFF);
      sum[4 * i + k] = set ? level : uint16_t(sum[4 * i + k] + level);
    }
  }
}

// The same where every weight and every whole-row sum is below 2^15: each product is then one
// signed 16-bit multiply-add, the top and bottom rows' sharing one.
QUORVEL_AVX2 void NarrowColumnSums(const uint16_t* whole, uint32_t wholeWeight, const uint8_t* top,
                                   uint32_t topWeight, const uint8_t* bottom, uint32_t bottomWeight,
                                   uint32_t* out, size_t n) {
  const __m256i wholeWeights = _mm256_set1_epi32(int(wholeWeight));
  const __m256i edgeWeights = _mm256_set1_epi32(int(topWeight | bottomWeight << 16));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i w =
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(whole + i)));
    const __m256i t =
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + i)));
    const __m256i b = _mm256_slli_epi32(
        _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + i))), 16);
    const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(w, wholeWeights),
                                         _mm256_madd_epi16(_mm256_or_si256(t, b), edgeWeights));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), sum);
  }
  for (; i < n; ++i) {
    out[i] = uint32_t(whole[i]) * wholeWeight + uint32_t(top[i]) * topWeight +
             uint32_t(bottom[i]) * bottomWeight;
  }
}

constexpr Kernels kKernels = {PremultiplyRow, SetWhole,         AddWhole,   AddPremultiplied,
                              ColumnSums,     NarrowColumnSums, RowTotals3, RowTotals4,
                              Levels,         MakeOpaque};

}  // namespace avx2
#endif
#undef QUORVEL_COMPILED_LOOPS

const Kernels& ChosenKernels() {
#ifdef QUORVEL_X86_KERNELS
  if (UseAvx2Kernels()) return avx2::kKernels;
#endif
  return plain::kKernels;
}

}  // namespace

std::optional<PngLayout> ReadPngLayout(std::string_view file) {
  const auto* data = reinterpret_cast<const unsigned char*>(file.data());
  const size_t size = file.size();
  if (size < 8 || !std::equal(kSignature, kSignature + 8, data)) return std::nullopt;
  PngLayout layout;
  size_t offset = 8;
  bool first = true;
  bool dataEnded = false;
  while (size - offset >= 12) {
    const uint32_t length = ReadBigEndian(data + offset);
    if (length > 0x7FFFFFFFu || length > size - offset - 12) return std::nullopt;
    const unsigned char* type = data + offset + 4;
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    if (first && (name != "IHDR" || length != 13)) return std::nullopt;
    if (libdeflate_crc32(0, type, length + 4) != ReadBigEndian(type + 4 + length)) {
      return std::nullopt;
    }
    const unsigned char* body = type + 4;
    if (first) {
      layout.width = ReadBigEndian(body);
      layout.height = ReadBigEndian(body + 4);
      layout.bitDepth = body[8];
      layout.colourType = body[9];
      layout.compression = body[10];
      layout.filter = body[11];
      layout.interlace = body[12];
    }
    first = false;
    if (name == "IEND") return layout;
    if (name == "IDAT") {
      if (layout.dataSize == 0) layout.firstDataOffset = offset;
      if (dataEnded) layout.dataContiguous = false;
      layout.dataSize += length;
    } else if (layout.dataSize > 0) {
      dataEnded = true;
    }
    if (!IsPlainChunk(name)) layout.onlyPlainChunks = false;
    offset += 12 + size_t(length);
  }
  return std::nullopt;
}

bool PlainPng::IsPlain(const PngLayout& layout) {
  return layout.bitDepth == 8 && (layout.colourType == 2 || layout.colourType == 6) &&
         layout.compression == 0 && layout.filter == 0 && layout.interlace == 0 &&
         layout.onlyPlainChunks && layout.dataContiguous && layout.dataSize > 0;
}

PlainPng::PlainPng(std::string_view file, const PngLayout& layout) {
  if (layout.width == 0 || layout.height == 0 || layout.width > 0x7FFFFFFFu ||
      layout.height > 0x7FFFFFFFu) {
    Fail("invalid size");
  }
  width_ = int(layout.width);
  height_ = int(layout.height);
  if (uint64_t(width_) * uint64_t(height_) > PixelLimit() || !ImageCanHold(width_, height_)) {
    Fail("too large");
  }
  channels_ = layout.colourType == 6 ? 4 : 3;
  rowBytes_ = size_t(width_) * size_t(channels_);
  const uint64_t total = uint64_t(height_) * (rowBytes_ + 1);
  if (total > (uint64_t(layout.dataSize) + 1) * kMaxInflateRatio) Fail("image data too short");

  // The image data, in one piece: straight from the file when it is one chunk.
  const char* stream = file.data() + layout.firstDataOffset + 8;
  std::string joined;
  if (ReadBigEndian(reinterpret_cast<const unsigned char*>(file.data()) + layout.firstDataOffset) !=
      layout.dataSize) {
    joined.reserve(layout.dataSize);
    size_t offset = layout.firstDataOffset;
    while (joined.size() < layout.dataSize) {
      const uint32_t length =
          ReadBigEndian(reinterpret_cast<const unsigned char*>(file.data()) + offset);
      joined.append(file.data() + offset + 8, length);
      offset += 12 + size_t(length);
    }
    stream = joined.data();
  }

  const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) throw std::bad_alloc();
  rows_.reset(new uint8_t[total]);
  // Without a place to report the size, inflating fails unless it gives exactly `total` bytes;
  // the zlib checksum is checked too.
  const libdeflate_result result =
      InflateZlib(decompressor.get(), reinterpret_cast<const uint8_t*>(stream), layout.dataSize,
                  rows_.get(), total);
  if (result == LIBDEFLATE_SHORT_OUTPUT) Fail("image data too short");
  if (result == LIBDEFLATE_INSUFFICIENT_SPACE) Fail("image data too long");
  if (result != LIBDEFLATE_SUCCESS) Fail("damaged image data");
  for (int y = 0; y < height_; ++y) {
    if (rows_[size_t(y) * (rowBytes_ + 1)] > 4) Fail("unknown row filter");
  }
}

template <typename RowFn>
void PlainPng::ForEachRow(int lastRow, RowFn&& fn) const {
  // Rows with no filter are read in place; the others are undone into two alternating buffers.
  std::vector<uint8_t> zeros(rowBytes_, 0), bufferA(rowBytes_), bufferB(rowBytes_);
  const uint8_t* prior = zeros.data();
  uint8_t* next = bufferA.data();
  const size_t bpp = size_t(channels_);
  for (int y = 0; y <= lastRow; ++y) {
    const uint8_t* line = rows_.get() + size_t(y) * (rowBytes_ + 1);
    const uint8_t* row = line + 1;
    if (line[0] != 0) {
      Unfilter(line[0], line + 1, prior, next, rowBytes_, bpp);
      row = next;
      next = next == bufferA.data() ? bufferB.data() : bufferA.data();
    }
    fn(y, row);
    prior = row;
  }
}

QImage PlainPng::ToImage() const {
  QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw std::bad_alloc();
  ForEachRow(height_ - 1, [&](int y, const uint8_t* row) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (channels_ == 4) {
      for (int x = 0; x < width_; ++x, row += 4) {
        out[x] = qPremultiply(qRgba(row[0], row[1], row[2], row[3]));
      }
    } else {
      for (int x = 0; x < width_; ++x, row += 3) out[x] = qRgb(row[0], row[1], row[2]);
    }
  });
  return image;
}

bool PlainPng::CanShrink(const QSize& source, const QSize& target) {
  return target.width() >= 1 && target.height() >= 1 && target.width() <= source.width() &&
         target.height() <= source.height() &&
         uint64_t(source.width()) * uint64_t(source.height()) * 255 <= kMaxShrinkSum &&
         source.height() / target.height() < kMaxShrinkFactor;
}

QImage PlainPng::Shrunk(const QRect& source, const QSize& target) const {
  if (target.isEmpty() || !QRect(0, 0, width_, height_).contains(source)) return QImage();
  if (!CanShrink(source.size(), target)) {
    // The sums below would not hold: the whole picture, scaled by Qt.
    return ToImage()
        .copy(source)
        .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  const uint32_t sw = uint32_t(source.width()), sh = uint32_t(source.height());
  const uint32_t ow = uint32_t(target.width()), oh = uint32_t(target.height());
  QImage image(int(ow), int(oh), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw std::bad_alloc();
  const uint32_t channels = uint32_t(channels_);
  const Columns columns = ColumnsOf(sw, ow, channels);
  const size_t span = size_t(sw) * channels;  // the rectangle's bytes in a row

  // 1 / area as scale / 2^shift, with scale in (2^30, 2^31]: the sums stay below 2^32 (see
  // CanShrink), so their products with it stay below 2^63.
  const uint64_t area = uint64_t(sw) * sh;
  int shift = 31;
  while ((area >> (shift - 31)) > 1) ++shift;
  const uint32_t scale = uint32_t(((uint64_t(1) << shift) + area / 2) / area);

  // A target row is summed from its whole source rows (unweighted, in 16 bits) and the rows
  // lying across its top and bottom edges (kept aside, weighted when the row is finished).
  // Sums are written before they are added to, so nothing is cleared.
  std::vector<uint16_t> whole(span);
  bool hasWhole = false;
  const std::vector<uint16_t> noWhole(span, 0);
  const std::vector<uint8_t> noRow(span, 0);
  std::vector<uint8_t> edgeA(span), edgeB(span);
  const uint8_t* top = noRow.data();
  uint32_t topWeight = 0;
  uint8_t* bottom = edgeA.data();
  std::vector<uint8_t> scratch(channels == 4 ? span : 0);
  // Spare elements for the lanes read past the last pixel.
  std::vector<uint32_t> sums(span + 8, 0);
  std::vector<uint32_t> totals(size_t(ow) * 4);

  const Kernels& kernels = ChosenKernels();
  // No weight exceeds oh, and a target row holds fewer than sh / oh + 1 whole rows.
  ColumnSumsFn* const columnSums = kernels.narrowColumnSums && oh < 0x8000 && sh / oh < 128
                                       ? kernels.narrowColumnSums
                                       : kernels.columnSums;
  // Rows too are counted in units of 1/oh of a source row; target row r ends at (r + 1) * sh.
  uint32_t targetRow = 0;
  uint64_t rowEnd = sh;
  const int firstRow = source.top();
  const size_t left = size_t(source.left()) * channels;
  ForEachRow(source.bottom(), [&](int y, const uint8_t* row) {
    if (y < firstRow) return;
    row += left;
    const uint64_t from = uint64_t(y - firstRow) * oh, to = from + oh;
    const uint8_t* across = nullptr;
    uint32_t inside = 0;
    if (to <= rowEnd) {
      if (channels == 4) {
        kernels.addPremultiplied(whole.data(), row, scratch.data(), sw, !hasWhole);
      } else if (hasWhole) {
        kernels.addWhole(whole.data(), row, span);
      } else {
        kernels.setWhole(whole.data(), row, span);
      }
      hasWhole = true;
      if (to < rowEnd) return;
    } else {
      if (channels == 4) {
        kernels.premultiplyRow(row, bottom, sw);
      } else {
        std::memcpy(bottom, row, span);
      }
      across = bottom;
      inside = uint32_t(rowEnd - from);
    }
    // The target row is complete.
    columnSums(hasWhole ? whole.data() : noWhole.data(), oh, top, topWeight,
               across ? across : noRow.data(), inside, sums.data(), span);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(targetRow)));
    if (channels == 4) {
      kernels.rowTotals4(sums.data(), columns, ow, totals.data());
      kernels.levels(totals.data(), totals.size(), scale, shift, reinterpret_cast<uint8_t*>(out));
    } else {
      kernels.rowTotals3(sums.data(), columns, ow, totals.data());
      kernels.levels(totals.data(), totals.size(), scale, shift, reinterpret_cast<uint8_t*>(out));
      kernels.makeOpaque(out, ow);
    }
    hasWhole = false;
    if (across) {
      // The rest of that row begins the next target row.
      top = across;
      topWeight = oh - inside;
      bottom = bottom == edgeA.data() ? edgeB.data() : edgeA.data();
    } else {
      top = noRow.data();
      topWeight = 0;
    }
    ++targetRow;
    rowEnd += sh;
  });
  return image;
}
