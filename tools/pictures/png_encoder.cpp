#include "tools/pictures/png_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void AppendBigEndian(QByteArray& out, uint32_t value) {
  out.append(char(value >> 24));
  out.append(char(value >> 16));
  out.append(char(value >> 8));
  out.append(char(value));
}

void AppendChunk(QByteArray& out, const char type[4], const QByteArray& data) {
  AppendBigEndian(out, uint32_t(data.size()));
  QByteArray typed(type, 4);
  typed.append(data);
  out.append(typed);
  AppendBigEndian(out,
                  Crc32(reinterpret_cast<const uint8_t*>(typed.constData()), size_t(typed.size())));
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return uint8_t(a);
  if (pb <= pc) return uint8_t(b);
  return uint8_t(c);
}

// Filters one row with filter type `type` into `out` (without the type byte).
void FilterRow(int type, const uint8_t* row, const uint8_t* prior, size_t size, int bpp,
               uint8_t* out) {
  for (size_t i = 0; i < size; ++i) {
    const int a = i >= size_t(bpp) ? row[i - bpp] : 0;
    const int b = prior ? prior[i] : 0;
    const int c = (prior && i >= size_t(bpp)) ? prior[i - bpp] : 0;
    int predicted = 0;
    switch (type) {
      case 1:
        predicted = a;
        break;
      case 2:
        predicted = b;
        break;
      case 3:
        predicted = (a + b) / 2;
        break;
      case 4:
        predicted = Paeth(a, b, c);
        break;
      default:
        break;
    }
    out[i] = uint8_t(row[i] - predicted);
  }
}

// Sum of the filtered bytes read as signed values: the usual estimate of compressibility.
uint64_t Cost(const uint8_t* data, size_t size) {
  uint64_t sum = 0;
  for (size_t i = 0; i < size; ++i) sum += uint64_t(std::abs(int(int8_t(data[i]))));
  return sum;
}

// strategy 0 to 4: that filter on every row; 5: per row, the filter of least cost.
QByteArray FilteredData(const std::vector<std::vector<uint8_t>>& rows, int bpp, int strategy) {
  const size_t rowSize = rows.empty() ? 0 : rows[0].size();
  QByteArray out;
  out.reserve(qsizetype(rows.size() * (rowSize + 1)));
  std::vector<uint8_t> candidate(rowSize), best(rowSize);
  for (size_t y = 0; y < rows.size(); ++y) {
    const uint8_t* prior = y ? rows[y - 1].data() : nullptr;
    int chosen = strategy;
    if (strategy == 5) {
      uint64_t bestCost = UINT64_MAX;
      for (int type = 0; type < 5; ++type) {
        FilterRow(type, rows[y].data(), prior, rowSize, bpp, candidate.data());
        const uint64_t cost = Cost(candidate.data(), rowSize);
        if (cost < bestCost) {
          bestCost = cost;
          chosen = type;
          best.swap(candidate);
        }
      }
    } else {
      FilterRow(chosen, rows[y].data(), prior, rowSize, bpp, best.data());
    }
    out.append(char(chosen));
    out.append(reinterpret_cast<const char*>(best.data()), qsizetype(rowSize));
  }
  return out;
}

}  // namespace

uint8_t Unpremultiply(int channel, int alpha) {
  if (alpha <= 0) return 0;
  return uint8_t(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

QByteArray EncodePng(const QImage& image, bool withAlpha) {
  // Qt's own conversion to straight alpha divides with the processor's approximate reciprocal
  // where it has one, so its bytes depend on the machine. The painted pixels are taken
  // premultiplied (an exact conversion from any format the tool paints in) and divided here.
  const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = source.width(), height = source.height();
  const int bpp = withAlpha ? 4 : 3;
  std::vector<std::vector<uint8_t>> rows(size_t(height), std::vector<uint8_t>(size_t(width) * bpp));
  for (int y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uint8_t* out = rows[size_t(y)].data();
    for (int x = 0; x < width; ++x) {
      const QRgb px = line[x];
      const int alpha = qAlpha(px);
      // A fully transparent pixel carries no colour; zero it so it compresses.
      *out++ = Unpremultiply(qRed(px), alpha);
      *out++ = Unpremultiply(qGreen(px), alpha);
      *out++ = Unpremultiply(qBlue(px), alpha);
      if (withAlpha) *out++ = uint8_t(alpha);
    }
  }

  QByteArray bestStream;
  for (int strategy = 0; strategy <= 5; ++strategy) {
    // qCompress prefixes the zlib stream with the 4-byte uncompressed length.
    const QByteArray stream = qCompress(FilteredData(rows, bpp, strategy), 9).mid(4);
    if (bestStream.isEmpty() || stream.size() < bestStream.size()) bestStream = stream;
  }

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  AppendBigEndian(header, uint32_t(width));
  AppendBigEndian(header, uint32_t(height));
  header.append(char(8));                  // bits per channel
  header.append(char(withAlpha ? 6 : 2));  // colour type: RGBA or RGB
  header.append(char(0));                  // deflate
  header.append(char(0));                  // adaptive filtering
  header.append(char(0));                  // no interlace
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", bestStream);
  AppendChunk(png, "IEND", QByteArray());
  return png;
}
