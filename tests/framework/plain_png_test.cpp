#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Kernels.h"
#include "framework/Picture.h"
#include "framework/PngDecoder.h"

namespace {

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char(value >> shift & 0xFF);
}

uint32_t Crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

std::string Chunk(const std::string& type, const std::string& data) {
  std::string out;
  PutBigEndian(out, uint32_t(data.size()));
  out += type + data;
  PutBigEndian(out, Crc32(type + data));
  return out;
}

std::string Zlib(const std::string& raw) {
  // qCompress puts the length in front of a zlib stream.
  return QByteArray(qCompress(QByteArray::fromStdString(raw), 9)).mid(4).toStdString();
}

// A zlib stream that inflates to `size` zero bytes (at least one) without the bytes ever being
// made: one block of the fixed codes, a literal zero and then copies of 258 bytes from one back.
std::string ZerosZlib(uint64_t size) {
  std::string out("\x78\x01", 2);
  uint64_t bits = 0;
  int count = 0;
  const auto put = [&](uint32_t value, int n) {
    bits |= uint64_t(value) << count;
    for (count += n; count >= 8; count -= 8, bits >>= 8) out += char(bits & 0xFF);
  };
  // Huffman codes go out from their highest bit.
  const auto code = [&](uint32_t value, int n) {
    uint32_t reversed = 0;
    for (int i = 0; i < n; ++i) reversed |= (value >> i & 1) << (n - 1 - i);
    put(reversed, n);
  };
  constexpr uint32_t kLiteralZero = 0x30, kLength258 = 0xC5;
  put(3, 3);  // the last block, fixed codes
  code(kLiteralZero, 8);
  uint64_t left = size - 1;
  for (; left >= 258; left -= 258) {
    code(kLength258, 8);
    code(0, 5);  // distance 1
  }
  for (; left > 0; --left) code(kLiteralZero, 8);
  code(0, 7);  // end of block
  if (count > 0) put(0, 8 - count);
  PutBigEndian(out, uint32_t(size % 65521) << 16 | 1);  // Adler-32 of zeros
  return out;
}

// The pixel a test picture has at (x, y), channel k: varied enough that every filter type
// predicts something different.
uint8_t Sample(int x, int y, int k, int channels) {
  const uint8_t v = uint8_t(x * 37 + y * 91 + k * 53 + (x * y) % 17);
  // A few evenly spaced levels, so that the Paeth predictor meets its ties.
  if (k == 2) return uint8_t((x + y * 3 + x * y / 3) % 4 * 20);
  // Transparent and opaque stretches as well as partial alpha.
  if (k == 3 && channels == 4) return x % 7 == 0 ? 0 : x % 7 == 1 ? 255 : v;
  return v;
}

int PaethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The filtered rows of a test picture, row y filtered with filterOf(y).
std::string FilteredRows(int width, int height, int channels,
                         const std::function<int(int)>& filterOf) {
  const size_t stride = size_t(width) * size_t(channels);
  std::vector<uint8_t> prior(stride, 0), row(stride);
  std::string out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int k = 0; k < channels; ++k) {
        row[size_t(x) * size_t(channels) + size_t(k)] = Sample(x, y, k, channels);
      }
    }
    const int type = filterOf(y);
    out += char(type);
    for (size_t i = 0; i < stride; ++i) {
      const int a = i >= size_t(channels) ? row[i - size_t(channels)] : 0;
      const int b = prior[i];
      const int c = i >= size_t(channels) ? prior[i - size_t(channels)] : 0;
      const int predicted = type == 1   ? a
                            : type == 2 ? b
                            : type == 3 ? (a + b) / 2
                            : type == 4 ? PaethPredictor(a, b, c)
                                        : 0;
      out += char(uint8_t(row[i] - predicted));
    }
    prior = row;
  }
  return out;
}

struct PngParts {
  uint32_t width = 24, height = 17;
  int bitDepth = 8, colourType = 6, interlace = 0;
  std::string rows;                 // filtered rows; made from the test picture when empty
  std::string stream;               // the zlib stream; made from the rows when empty
  std::vector<std::string> before;  // chunks between the header and the data
  int dataChunks = 1;               // the stream split into this many chunks
};

std::string Build(PngParts parts) {
  const int channels = parts.colourType == 6 ? 4 : 3;
  if (parts.rows.empty() && parts.stream.empty()) {
    parts.rows =
        FilteredRows(int(parts.width), int(parts.height), channels, [](int y) { return y % 5; });
  }
  if (parts.stream.empty()) parts.stream = Zlib(parts.rows);
  std::string header;
  PutBigEndian(header, parts.width);
  PutBigEndian(header, parts.height);
  header += char(parts.bitDepth);
  header += char(parts.colourType);
  header += std::string(2, '\0');
  header += char(parts.interlace);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += Chunk("IHDR", header);
  for (const std::string& chunk : parts.before) png += chunk;
  const size_t piece = parts.stream.size() / size_t(parts.dataChunks) + 1;
  for (size_t at = 0; at < parts.stream.size(); at += piece) {
    png += Chunk("IDAT", parts.stream.substr(at, piece));
  }
  return png + Chunk("IEND", "");
}

// The test picture's file with some of its parts changed.
std::string Build(const std::function<void(PngParts&)>& edit) {
  PngParts parts;
  edit(parts);
  return Build(parts);
}

QImage QtDecode(const std::string& png) {
  return QImage::fromData(QByteArray::fromStdString(png), "PNG")
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Shrinking draws through the plain decoder straight from the rows; what it draws must match
// what the same drawing of Qt's decode gives, within a level.
int ShrunkDifference(const std::string& png, QSize size) {
  auto draw = [&](const Picture& picture) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    Graphics g(painter, size.width(), size.height());
    g.DrawPicture(picture, 0, 0, size.width(), size.height(), 0, 0, double(picture.Width()),
                  double(picture.Height()));
    return canvas;
  };
  const PicturePtr fast = Picture::FromData(MemoryBlock(png));
  const QImage a = draw(*fast);
  EXPECT_NE(fast->Png(), nullptr);
  const QImage b = draw(*Picture::FromDataWithQt(MemoryBlock(png)));
  int largest = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

// Well-formed files: the plain ones go through the framework's decoder, the others through
// Qt's; either way the pixels are exactly Qt's.
TEST(PlainPngDecoder, WellFormedFilesDecodeToQtsPixels) {
  std::string text;
  text += "Comment";
  text += '\0';
  text += "drawn by a test";
  QImage grey(24, 17, QImage::Format_Grayscale8);
  grey.fill(128);
  QByteArray greyPng;
  {
    QBuffer buffer(&greyPng);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "PNG");
  }
  const struct {
    const char* name;
    std::string png;
    bool plain;
  } cases[] = {
      {"RGBA, all five row filters", Build(PngParts{}), true},
      {"RGB, all five row filters", Build([&](PngParts& p) { p.colourType = 2; }), true},
      {"data split over five chunks", Build([&](PngParts& p) { p.dataChunks = 5; }), true},
      {"one pixel", Build([&](PngParts& p) {
         p.width = 1;
         p.height = 1;
       }),
       true},
      // Its checksum is taken in pieces, the last first.
      {"rows of more than 64 KB", Build([&](PngParts& p) {
         p.width = 211;
         p.height = 97;
       }),
       true},
      {"a text chunk",
       Build([&](PngParts& p) { p.before = std::vector<std::string>{Chunk("tEXt", text)}; }), true},
      {"a gamma chunk", Build([&](PngParts& p) {
         p.before = std::vector<std::string>{Chunk("gAMA", std::string("\0\0\xB1\x8F", 4))};
       }),
       false},
      {"grey levels", greyPng.toStdString(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& png = c.png;
    const PicturePtr picture = Picture::FromData(MemoryBlock(png));
    EXPECT_EQ(picture->Png() != nullptr, c.plain);
    const QImage expected = QtDecode(png);
    EXPECT_EQ(picture->Width(), expected.width());
    EXPECT_EQ(picture->Height(), expected.height());
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(picture->Image() == expected);
  }
}

TEST(PlainPngDecoder, ShrinkingStraightFromTheRowsMatchesQtWithinALevel) {
  const struct {
    const char* name;
    uint32_t width, height;
    int colourType;
    QSize size;
  } cases[] = {
      {"RGBA by thirds", 90, 60, 6, {30, 20}},
      {"RGB by odd factors", 97, 61, 2, {13, 17}},
      {"one way only", 50, 40, 6, {50, 7}},
      {"to one pixel", 33, 29, 6, {1, 1}},
      {"by less than two, rows wholly inside none", 61, 47, 6, {43, 29}},
      {"across only", 64, 23, 2, {9, 23}},
      // Sums of whole rows past 2^15, in opaque RGB and in RGBA.
      {"down by 200", 31, 400, 2, {5, 2}},
      {"RGBA down by 200", 31, 400, 6, {5, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = Build([&](PngParts& p) {
      p.width = c.width;
      p.height = c.height;
      p.colourType = c.colourType;
    });
    EXPECT_LE(ShrunkDifference(png, c.size), 1);
  }
}

// Rows with no filter, each pixel's bytes given by `pixel`.
std::string UnfilteredRows(int width, int height, int channels,
                           const std::function<uint32_t(int, int)>& pixel) {
  std::string out;
  for (int y = 0; y < height; ++y) {
    out += '\0';
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixel(x, y);
      for (int k = 0; k < channels; ++k) out += char(p >> (8 * k) & 0xFF);
    }
  }
  return out;
}

// Made at its own size, a picture is its pixels premultiplied: exactly Qt's, whether a run of
// pixels is wholly clear (colour or not), wholly opaque or mixed, and at a row's ragged end.
TEST(PlainPngDecoder, ShrunkToItsOwnSizeGivesExactlyQtsPixels) {
  // Red, green, blue and alpha in the bytes' order.
  const auto stretches = [](int x, int y) -> uint32_t {
    const uint32_t colour = (uint32_t(x * 29 + y * 7) & 0xFF) | uint32_t(200 - x) << 8 | 0x5A0000u;
    switch (y % 4) {
      case 0:
        return colour;  // clear, with colour left in it
      case 1:
        return colour | 0xFF000000u;
      case 2:
        return colour | uint32_t(x < 16 ? 0 : x < 24 ? 255 : x * 6 + y) << 24;
      default:
        return colour | uint32_t(x % 9 == 0 ? 255 : 0) << 24;
    }
  };
  const struct {
    const char* name;
    std::string png;
  } cases[] = {
      {"RGBA, all five row filters", Build(PngParts{})},
      {"RGB, all five row filters", Build([&](PngParts& p) { p.colourType = 2; })},
      {"RGBA in clear, opaque and mixed stretches", Build([&](PngParts& p) {
         p.width = 37;
         p.height = 12;
         p.rows = UnfilteredRows(37, 12, 4, stretches);
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PngLayout> layout = ReadPngLayout(c.png);
    ASSERT_TRUE(layout && PlainPng::IsPlain(*layout));
    const PlainPng png(c.png, *layout);
    const QRect all(0, 0, png.Width(), png.Height());
    ASSERT_TRUE(PlainPng::CanShrink(all.size(), all.size()));
    EXPECT_TRUE(png.Shrunk(all, all.size()) == QtDecode(c.png));
  }
}

TEST(PlainPngDecoder, ShrinkingAPartOfThePictureReadsOnlyThatPart) {
  const std::string png = Build([&](PngParts& p) {
    p.width = 60;
    p.height = 40;
    p.colourType = 2;
  });
  const PicturePtr picture = Picture::FromData(MemoryBlock(png));
  const QImage whole = QtDecode(png);
  // The right half of rows 10 to 29, shrunk two ways, lands on the canvas's 15 x 10 pixels.
  QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    Graphics g(painter, 20, 20);
    g.DrawPicture(*picture, 0, 0, 15, 10, 30, 10, 30, 20);
  }
  EXPECT_NE(picture->Png(), nullptr);
  const QImage expected =
      whole.copy(30, 10, 30, 20).scaled(15, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (x >= 15 || y >= 10) {
        ASSERT_EQ(qAlpha(canvas.pixel(x, y)), 0) << x << "," << y;
        continue;
      }
      const QRgb p = canvas.pixel(x, y), q = expected.pixel(x, y);
      ASSERT_LE(std::abs(qRed(p) - qRed(q)), 1) << x << "," << y;
      ASSERT_LE(std::abs(qGreen(p) - qGreen(q)), 1) << x << "," << y;
    }
  }
}

// Where its sums would overflow, Shrunk still gives the mean, and it reads nothing outside the
// picture.
TEST(PlainPngDecoder, ShrunkBeyondWhatItsSumsHoldOrOutsideThePicture) {
  const auto white = [](int, int) -> uint32_t { return 0xFFFFFFFFu; };
  const auto tall = [&](int channels) {
    return Build([&](PngParts& p) {
      p.width = 1;
      p.height = 300;
      p.colourType = channels == 4 ? 6 : 2;
      p.rows = UnfilteredRows(1, 300, channels, white);
    });
  };
  const struct {
    const char* name;
    std::string png;
    QRect source;
    QSize target;
    bool null;
  } cases[] = {
      {"RGB down by 300", tall(3), {0, 0, 1, 300}, {1, 1}, false},
      {"RGBA down by 300", tall(4), {0, 0, 1, 300}, {1, 1}, false},
      {"grown across", tall(3), {0, 0, 1, 300}, {3, 2}, false},
      {"a rectangle past the bottom", tall(3), {0, 1, 1, 300}, {1, 1}, true},
      {"a rectangle past the right", tall(4), {0, 0, 2, 300}, {1, 1}, true},
      {"a rectangle left of the picture", tall(4), {-1, 0, 1, 300}, {1, 1}, true},
      {"an empty target", tall(3), {0, 0, 1, 300}, {0, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PngLayout> layout = ReadPngLayout(c.png);
    ASSERT_TRUE(layout && PlainPng::IsPlain(*layout));
    const QImage shrunk = PlainPng(c.png, *layout).Shrunk(c.source, c.target);
    if (c.null) {
      EXPECT_TRUE(shrunk.isNull());
      continue;
    }
    ASSERT_EQ(shrunk.size(), c.target);
    EXPECT_EQ(shrunk.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < c.target.height(); ++y) {
      for (int x = 0; x < c.target.width(); ++x) {
        EXPECT_EQ(shrunk.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
      }
    }
  }
}

// The test programs run a second time with QUORVEL_PLAIN_KERNELS set, to test the loops that a
// processor without AVX2 takes: they must really take them then.
TEST(PlainPngDecoder, TheEnvironmentChoosesThePlainLoops) {
  const char* plain = std::getenv("QUORVEL_PLAIN_KERNELS");
  const bool forced = plain && *plain && std::string_view(plain) != "0";
  EXPECT_EQ(UseAvx2Kernels(), !forced && __builtin_cpu_supports("avx2"));
}

// Sets the most megabytes an image read may take, for the life of the object.
class ScopedAllocationLimit {
 public:
  explicit ScopedAllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
  ~ScopedAllocationLimit() { QImageReader::setAllocationLimit(saved_); }
  ScopedAllocationLimit(const ScopedAllocationLimit&) = delete;
  ScopedAllocationLimit& operator=(const ScopedAllocationLimit&) = delete;

 private:
  int saved_ = QImageReader::allocationLimit();
};

// An image's row must stay under 2^31 bits: a picture 67,108,864 pixels wide, a row of 2^28
// bytes at 32 bits a pixel, is refused with the framework's exception even where the allocation
// limit alone would admit it (256 MB, or no limit); one pixel narrower still decodes.
TEST(PlainPngDecoder, PicturesWiderThanAnImageCanHoldRaiseNilObject) {
  const auto blank = [](uint32_t width) {
    return Build([&](PngParts& p) {
      p.width = width;
      p.height = 1;
      p.stream = ZerosZlib(uint64_t(width) * 4 + 1);
    });
  };
  const std::string tooWide = blank(67108864);
  for (int megabytes : {256, 0}) {
    SCOPED_TRACE(megabytes);
    ScopedAllocationLimit limit(megabytes);
    EXPECT_THROW(Picture::FromData(MemoryBlock(tooWide)), NilObjectException);
    EXPECT_THROW(Picture::FromDataWithQt(MemoryBlock(tooWide)), NilObjectException);
  }
  ScopedAllocationLimit limit(256);
  EXPECT_EQ(Picture::FromData(MemoryBlock(blank(67108863)))->Width(), 67108863);
}

// Replaces the last four bytes of a chunk's data (found by type) and mends its CRC.
std::string WithChunkTail(std::string png, const std::string& type, uint32_t tail) {
  const size_t at = png.find(type) - 4;
  const uint32_t length = uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
                          uint32_t(uint8_t(png[at + 2])) << 8 | uint32_t(uint8_t(png[at + 3]));
  std::string tailBytes;
  PutBigEndian(tailBytes, tail);
  png.replace(at + 8 + length - 4, 4, tailBytes);
  std::string crc;
  PutBigEndian(crc, Crc32(std::string_view(png).substr(at + 4, 4 + length)));
  png.replace(at + 8 + length, 4, crc);
  return png;
}

// Damaged and hostile files raise NilObjectException, whichever decoder they reach, and
// never make the decoder read outside the file or allocate beyond the header's honest size.
TEST(PlainPngDecoder, DamagedOrHostileFilesRaiseNilObject) {
  const std::string good = Build(PngParts{});
  const std::string rows = FilteredRows(24, 17, 4, [](int y) { return y % 5; });
  std::string badDataCrc = good;
  badDataCrc[good.find("IDAT") + 10] ^= 0x40;
  std::string unknownFilter = rows;
  unknownFilter[size_t(3) * (24 * 4 + 1)] = 5;  // row 3
  const std::string tiny = Zlib(std::string(100, '\0'));
  const auto large = [](PngParts& p) {
    p.width = 211;
    p.height = 97;
  };
  // A header asking for a preset dictionary, its check bits mended.
  std::string withDictionary = Zlib(rows);
  withDictionary[1] = char(uint8_t(withDictionary[1]) | 0x20);
  withDictionary[1] = char(uint8_t(withDictionary[1]) & 0xE0);
  withDictionary[1] =
      char(uint8_t(withDictionary[1]) +
           (31 - (uint8_t(withDictionary[0]) * 256 + uint8_t(withDictionary[1])) % 31) % 31);
  std::string notDeflate = Zlib(rows);
  notDeflate[0] = char(0x79);  // method 9; the check bits still hold
  notDeflate[1] = char(31 - 0x7900 % 31);

  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated inside the data", good.substr(0, good.find("IDAT") + 40)},
      {"truncated before the end chunk", good.substr(0, good.size() - 12)},
      {"a data chunk's CRC fails", badDataCrc},
      {"the zlib checksum fails", WithChunkTail(good, "IDAT", 0x12345678)},
      {"the zlib checksum of rows over 64 KB fails", WithChunkTail(Build(large), "IDAT", 1)},
      {"the zlib header asks for a preset dictionary",
       Build([&](PngParts& p) { p.stream = withDictionary; })},
      {"the zlib header names another method", Build([&](PngParts& p) { p.stream = notDeflate; })},
      {"the data inflates short of the rows",
       Build([&](PngParts& p) { p.stream = Zlib(rows.substr(0, rows.size() - 1)); })},
      {"the data inflates beyond the rows",
       Build([&](PngParts& p) { p.stream = Zlib(rows + "x"); })},
      {"a row names filter 5", Build([&](PngParts& p) { p.stream = Zlib(unknownFilter); })},
      {"not deflate at all", Build([&](PngParts& p) { p.stream = std::string(200, '\x55'); })},
      {"zero width", Build([&](PngParts& p) { p.width = 0; })},
      {"larger than a picture may be", Build([&](PngParts& p) {
         p.width = 60000;
         p.height = 60000;
         p.stream = tiny;
       })},
      // Honest-looking size but a stream far too short to fill it: refused before the rows
      // are allocated.
      {"a few bytes promising 40 MB", Build([&](PngParts& p) {
         p.width = 4000;
         p.height = 2500;
         p.stream = tiny;
       })},
      {"an unknown critical chunk",
       Build([&](PngParts& p) { p.before = std::vector<std::string>{Chunk("QUUX", "x")}; })},
      {"width past 2^31", Build([&](PngParts& p) {
         p.width = 0x80000000u;
         p.height = 1;
         p.stream = tiny;
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Picture::FromData(MemoryBlock(c.bytes)), NilObjectException);
  }
  // The good file they were made from decodes.
  EXPECT_EQ(Picture::FromData(MemoryBlock(good))->Width(), 24);
}

}  // namespace
