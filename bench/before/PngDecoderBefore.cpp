// Frozen from framework/PngDecoder.cpp as commit cb4c1a0 left it.
#include "bench/before/PngDecoderBefore.h"

#include <libdeflate.h>

#include <QImageReader>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Exceptions.h"

namespace before {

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

// Deflate never expands more than 1032 times (a 258-byte match in two bits), so a stream
// shorter than this cannot fill the rows the header promises: refuse before allocating them.
constexpr uint64_t kMaxInflateRatio = 1032;

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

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

// Premultiplies one colour channel by its alpha exactly as Qt does, so both paths agree.
inline uint8_t Premultiply(unsigned c, unsigned a) {
  const unsigned t = c * a;
  return uint8_t((t + (t >> 8) + 0x80) >> 8);
}

// Pictures with alpha are mostly wholly clear or wholly opaque: those pixels need no sums.
void PremultiplyRow(const uint8_t* row, uint8_t* out, size_t bytes) {
  for (size_t i = 0; i < bytes; i += 4) {
    const unsigned a = row[i + 3];
    if (a == 255) {
      std::memcpy(out + i, row + i, 4);
    } else if (a == 0) {
      std::memset(out + i, 0, 4);
    } else {
      out[i] = Premultiply(row[i], a);
      out[i + 1] = Premultiply(row[i + 1], a);
      out[i + 2] = Premultiply(row[i + 2], a);
      out[i + 3] = uint8_t(a);
    }
  }
}

// Fixed-point positions: one source pixel is 2^kWeightBits units.
constexpr int kWeightBits = 12;
constexpr int64_t kUnit = int64_t(1) << kWeightBits;
// Up to 256 whole rows of bytes add up within 16 bits; the positions stay within 64 bits.
constexpr int kMaxShrinkFactor = 256;
constexpr int kMaxShrinkSide = 1 << 20;

// Where target pixel i starts, in source units, when `source` pixels shrink to `target`.
int64_t Boundary(int64_t i, int64_t source, int64_t target) {
  return i * source * kUnit / target;
}

// Which source columns make up each target column: the first and last with their part
// weights, whole columns between them.
struct Column {
  int first = 0;
  int last = 0;
  uint32_t firstWeight = 0;
  uint32_t lastWeight = 0;
  double inverse = 0;  // 1 / the column's total weight
};

std::vector<Column> ColumnsOf(int source, int target) {
  std::vector<Column> columns(static_cast<size_t>(target));
  for (int c = 0; c < target; ++c) {
    const int64_t x0 = Boundary(c, source, target), x1 = Boundary(c + 1, source, target);
    Column& column = columns[size_t(c)];
    column.first = int(x0 >> kWeightBits);
    column.last = int((x1 - 1) >> kWeightBits);
    column.firstWeight = uint32_t(std::min((column.first + 1) * kUnit, x1) - x0);
    column.lastWeight = uint32_t(x1 - std::max(column.last * kUnit, x0));
    column.inverse = 1.0 / double(x1 - x0);
  }
  return columns;
}

// The row sums are most of the work of shrinking; where the processor has wider vectors,
// a second copy of them uses those.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QUORVEL_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define QUORVEL_WIDE_VECTORS
#endif

// A row wholly inside its target row: plain sums, which the compiler vectorises well.
QUORVEL_WIDE_VECTORS void AddWhole(uint16_t* sum, const uint8_t* row, size_t n) {
  for (size_t i = 0; i < n; ++i) sum[i] = uint16_t(sum[i] + row[i]);
}

QUORVEL_WIDE_VECTORS void AddPart(uint32_t* sum, const uint8_t* row, size_t n, uint32_t weight) {
  for (size_t i = 0; i < n; ++i) sum[i] += uint32_t(row[i]) * weight;
}

// Sums of one target row over every source column: whole rows in `whole`, parts of rows
// weighted in `part`.
struct RowSums {
  std::vector<uint16_t> whole;
  std::vector<uint32_t> part;
  explicit RowSums(size_t n) : whole(n, 0), part(n, 0) {}
  void Clear() {
    std::fill(whole.begin(), whole.end(), uint16_t(0));
    std::fill(part.begin(), part.end(), 0u);
  }
};

QUORVEL_WIDE_VECTORS void Combine(const uint16_t* whole, const uint32_t* part, uint32_t* out,
                                  size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = part[i] + (uint32_t(whole[i]) << kWeightBits);
}

// Averages one finished target row across; `channels` bytes a pixel, in R, G, B(, A) order.
// `combined` is scratch space of the sums' size.
template <size_t channels>
void FinishRow(const RowSums& sums, std::vector<uint32_t>& combined,
               const std::vector<Column>& columns, double rowInverse, QRgb* out) {
  uint32_t* all = combined.data();
  Combine(sums.whole.data(), sums.part.data(), all, combined.size());
  for (size_t c = 0; c < columns.size(); ++c) {
    const Column& column = columns[c];
    const uint32_t* first = all + size_t(column.first) * channels;
    const uint32_t* last = all + size_t(column.last) * channels;
    int64_t total[channels];
    for (size_t k = 0; k < channels; ++k) total[k] = int64_t(first[k]) * column.firstWeight;
    if (first != last) {
      int64_t between[channels] = {};
      for (const uint32_t* p = first + channels; p < last; p += channels) {
        for (size_t k = 0; k < channels; ++k) between[k] += p[k];
      }
      for (size_t k = 0; k < channels; ++k) {
        total[k] += (between[k] << kWeightBits) + int64_t(last[k]) * column.lastWeight;
      }
    }
    const double scale = rowInverse * column.inverse;
    int level[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < channels; ++k) {
      level[k] = std::min(255, int(double(total[k]) * scale + 0.5));
    }
    out[c] = qRgba(level[0], level[1], level[2], level[3]);
  }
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
  if (uint64_t(layout.width) * layout.height > PixelLimit()) Fail("too large");
  width_ = int(layout.width);
  height_ = int(layout.height);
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
  const libdeflate_result result = libdeflate_zlib_decompress(
      decompressor.get(), stream, layout.dataSize, rows_.get(), total, nullptr);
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
         target.height() <= source.height() && source.width() <= kMaxShrinkSide &&
         source.height() <= kMaxShrinkSide && source.width() / target.width() < kMaxShrinkFactor &&
         source.height() / target.height() < kMaxShrinkFactor;
}

QImage PlainPng::Shrunk(const QRect& source, const QSize& target) const {
  const int sh = source.height(), ow = target.width(), oh = target.height();
  QImage image(ow, oh, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw std::bad_alloc();
  const std::vector<Column> columns = ColumnsOf(source.width(), ow);
  const size_t channels = size_t(channels_);
  const size_t span = size_t(source.width()) * channels;  // the rectangle's bytes in a row
  RowSums current(span), following(span);
  std::vector<uint32_t> combined(span);
  std::vector<uint8_t> premultiplied(channels == 4 ? span : 0);

  // Each source row adds to the target row it lies in, or to the two it straddles.
  int targetRow = 0;
  int64_t rowStart = 0, rowEnd = Boundary(1, sh, oh);
  const int top = source.top();
  const size_t left = size_t(source.left()) * channels;
  ForEachRow(source.bottom(), [&](int y, const uint8_t* row) {
    if (y < top) return;
    row += left;
    if (channels == 4) {
      PremultiplyRow(row, premultiplied.data(), span);
      row = premultiplied.data();
    }
    const int64_t from = int64_t(y - top) * kUnit, to = from + kUnit;
    if (to <= rowEnd) {
      AddWhole(current.whole.data(), row, span);
    } else {
      AddPart(current.part.data(), row, span, uint32_t(rowEnd - from));
      AddPart(following.part.data(), row, span, uint32_t(to - rowEnd));
    }
    if (to >= rowEnd) {
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(targetRow));
      const double rowInverse = 1.0 / double(rowEnd - rowStart);
      if (channels == 4) {
        FinishRow<4>(current, combined, columns, rowInverse, out);
      } else {
        FinishRow<3>(current, combined, columns, rowInverse, out);
      }
      std::swap(current, following);
      following.Clear();
      ++targetRow;
      rowStart = rowEnd;
      rowEnd = Boundary(targetRow + 1, sh, oh);
    }
  });
  return image;
}

}  // namespace before
