#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <string>

#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

namespace {

std::string EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "PNG"));
  return bytes.toStdString();
}

// Base64 broken by a line feed after every 76th character, as the embedded pictures are.
std::string Base64Lines(const std::string& bytes, bool lineFeedAtEnd) {
  const std::string flat = QByteArray::fromStdString(bytes).toBase64().toStdString();
  std::string out;
  for (size_t i = 0; i < flat.size(); i += 76) {
    out += flat.substr(i, 76);
    if (i + 76 < flat.size() || lineFeedAtEnd) out += '\n';
  }
  return out;
}

int PngColourType(const std::string& png) {
  return static_cast<unsigned char>(png.at(25));
}

const QColor kTopLeft(255, 0, 0), kTopRight(0, 255, 0), kBottomLeft(0, 0, 255),
    kBottomRight(255, 255, 255);

// A picture in four coloured quadrants, split at the middle of each axis.
QImage Quadrants(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  const int midX = width / 2, midY = height / 2;
  p.fillRect(0, 0, midX, midY, kTopLeft);
  p.fillRect(midX, 0, width - midX, midY, kTopRight);
  p.fillRect(0, midY, midX, height - midY, kBottomLeft);
  p.fillRect(midX, midY, width - midX, height - midY, kBottomRight);
  return image;
}

QImage TransparentCanvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  return canvas;
}

bool Near(QRgb pixel, const QColor& colour, int tolerance = 8) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
         std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance && qAlpha(pixel) == 255;
}

TEST(DecodeBase64Test, Cases) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {"", ""},
      {"\n\n", ""},
      {"TWFu", "Man"},
      {"TWE=", "Ma"},
      {"TQ==", "M"},
      {"TWE", "Ma"},  // unpadded tail
      {"TQ", "M"},
      {"T", ""},  // a lone character carries no whole byte
      {"TWFu\n", "Man"},
      {"TW\nFu\n", "Man"},
      {"TW Fu\r\n\t", "Man"},
      {"TWFu=ignored", "Man"},
      {"TW!u", ""},  // a character outside the alphabet spoils the whole text
      {"TWFu\xc3\xa9", ""},
      {std::string("TW\0u", 4), ""},
      {"////", "\xff\xff\xff"},
      {"++++", "\xfb\xef\xbe"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeBase64(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DecodeBase64Test, EveryByteValueWithAndWithoutTrailingLineFeed) {
  std::string bytes;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) bytes += char(b);
  }
  // 57 bytes make exactly one 76-character line: cover lengths that fill the last line and
  // lengths that do not, and every padding length.
  for (size_t length : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(57), size_t(114),
                        size_t(115), size_t(116), bytes.size()}) {
    const std::string part = bytes.substr(0, length);
    EXPECT_EQ(DecodeBase64(Base64Lines(part, true)), part) << length;
    EXPECT_EQ(DecodeBase64(Base64Lines(part, false)), part) << length;
  }
}

// Long runs of the alphabet are decoded many characters at a time: what stops or spoils a
// short text does the same anywhere inside a long one.
TEST(DecodeBase64Test, LongRunsAsShortOnes) {
  std::string bytes;
  for (int b = 0; b < 300; ++b) bytes += char(b * 7 + 3);
  const std::string flat = QByteArray::fromStdString(bytes).toBase64().toStdString();
  ASSERT_EQ(flat.size(), 400u);
  EXPECT_EQ(DecodeBase64(flat), bytes);
  for (size_t at : {size_t(0), size_t(31), size_t(32), size_t(100), size_t(399)}) {
    std::string spoiled = flat;
    spoiled[at] = '!';
    EXPECT_EQ(DecodeBase64(spoiled), "") << at;
    std::string spaced = flat;
    spaced.insert(at, " \n");
    EXPECT_EQ(DecodeBase64(spaced), bytes) << at;
  }
  std::string padded = flat;
  padded[200] = '=';
  EXPECT_EQ(DecodeBase64(padded), bytes.substr(0, 150));
}

TEST(PictureFromDataTest, DecodesRgbAndRgbaPngs) {
  // Opaque: colour type 2.
  const QImage rgb = Quadrants(40, 30);
  const std::string rgbPng = EncodePng(rgb);
  ASSERT_EQ(PngColourType(rgbPng), 2);

  // With alpha: colour type 6, one fully transparent and one half transparent pixel.
  QImage rgba(20, 10, QImage::Format_ARGB32);
  rgba.fill(QColor(10, 20, 30, 255));
  rgba.setPixelColor(0, 0, QColor(0, 0, 0, 0));
  rgba.setPixelColor(1, 0, QColor(200, 100, 50, 128));
  const std::string rgbaPng = EncodePng(rgba);
  ASSERT_EQ(PngColourType(rgbaPng), 6);

  for (bool lineFeedAtEnd : {true, false}) {
    SCOPED_TRACE(lineFeedAtEnd);
    const PicturePtr a =
        Picture::FromData(MemoryBlock(DecodeBase64(Base64Lines(rgbPng, lineFeedAtEnd))));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Width(), 40);
    EXPECT_EQ(a->Height(), 30);
    EXPECT_EQ(a->Image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(Near(a->Image().pixel(5, 5), kTopLeft, 0));
    EXPECT_TRUE(Near(a->Image().pixel(35, 25), kBottomRight, 0));

    const PicturePtr b =
        Picture::FromData(MemoryBlock(DecodeBase64(Base64Lines(rgbaPng, lineFeedAtEnd))));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Width(), 20);
    EXPECT_EQ(b->Height(), 10);
    EXPECT_EQ(b->Image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(b->Image().pixel(0, 0)), 0);
    const QColor half = b->Image().pixelColor(1, 0);
    EXPECT_EQ(half.alpha(), 128);
    EXPECT_NEAR(half.red(), 200, 2);
    EXPECT_NEAR(half.green(), 100, 2);
    EXPECT_NEAR(half.blue(), 50, 2);
    EXPECT_TRUE(Near(b->Image().pixel(10, 5), QColor(10, 20, 30)));
  }
}

TEST(PictureFromDataTest, DataThatIsNotAWholePngRaisesNilObject) {
  const std::string png = EncodePng(Quadrants(64, 48));
  std::string damagedPixels = png;
  damagedPixels[damagedPixels.size() - 20] ^= 0x55;  // inside the image data
  std::string damagedHeader = png;
  damagedHeader[17] ^= 0x01;  // the width, so the header's checksum fails
  QByteArray bmp;
  {
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    Quadrants(8, 8).save(&buffer, "BMP");
  }
  std::vector<std::string> bad = {
      "",
      "not a picture",
      png.substr(0, 8),  // the signature alone
      damagedPixels,
      damagedHeader,
      bmp.toStdString(),
      DecodeBase64("TW!u"),
  };
  // Truncated anywhere: inside the signature, a chunk header, the data or the end chunk.
  for (size_t length = 1; length < png.size(); length += 7) bad.push_back(png.substr(0, length));
  bad.push_back(png.substr(0, png.size() - 1));

  for (const auto& bytes : bad) {
    EXPECT_THROW(Picture::FromData(MemoryBlock(bytes)), NilObjectException) << bytes.size();
  }
  // Bytes after the end chunk do not matter.
  EXPECT_EQ(Picture::FromData(MemoryBlock(png + "trailing"))->Width(), 64);
}

uint32_t Crc32(const std::string& bytes, size_t offset, size_t length) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = offset; i < offset + length; ++i) {
    c ^= static_cast<unsigned char>(bytes[i]);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// The PNG of an 8 x 8 picture with another size written into its header (checksum fixed).
std::string WithDeclaredSize(uint32_t width, uint32_t height) {
  std::string png = EncodePng(Quadrants(8, 8));
  for (const auto& [offset, value] : {std::pair{16, width}, std::pair{20, height}}) {
    for (int i = 0; i < 4; ++i) png[size_t(offset + i)] = char(value >> (24 - 8 * i));
  }
  const uint32_t crc = Crc32(png, 12, 17);  // type and data of IHDR
  for (int i = 0; i < 4; ++i) png[size_t(29 + i)] = char(crc >> (24 - 8 * i));
  return png;
}

TEST(PictureFromDataTest, HugeDeclaredSizeRaisesNilObject) {
  // The rewritten file is well formed: with its true size it decodes.
  EXPECT_EQ(Picture::FromData(MemoryBlock(WithDeclaredSize(8, 8)))->Width(), 8);
  // 60000 x 60000 pixels would take 14 GB once decoded.
  EXPECT_THROW(Picture::FromData(MemoryBlock(WithDeclaredSize(60000, 60000))), NilObjectException);
}

TEST(PictureTest, SizedPicturesAreTransparent) {
  const Picture picture(30, 20);
  EXPECT_EQ(picture.Width(), 30);
  EXPECT_EQ(picture.Height(), 20);
  EXPECT_EQ(qAlpha(picture.Image().pixel(29, 19)), 0);
  EXPECT_EQ(Picture(0, 5).Width(), 0);
  EXPECT_THROW(Picture(-1, 5), InvalidArgumentException);
  EXPECT_THROW(Picture(5, int64_t(1) << 40), InvalidArgumentException);
}

struct ScaleCase {
  int pictureWidth, pictureHeight, canvasWidth, canvasHeight;
};

// The sizes the program stretches its pictures between.
class DrawPictureScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(DrawPictureScaleTest, WholePictureLandsOnTheWholeDestination) {
  const ScaleCase c = GetParam();
  const Picture picture(Quadrants(c.pictureWidth, c.pictureHeight));
  // A margin around the destination shows that nothing is drawn outside it.
  const int offsetX = 7, offsetY = 5;
  QImage canvas = TransparentCanvas(c.canvasWidth + 20, c.canvasHeight + 20);
  {
    QPainter painter(&canvas);
    Graphics g(painter, canvas.width(), canvas.height());
    g.DrawPicture(picture, offsetX, offsetY, c.canvasWidth, c.canvasHeight, 0, 0, c.pictureWidth,
                  c.pictureHeight);
  }
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const bool inside = x >= offsetX && x < offsetX + c.canvasWidth && y >= offsetY &&
                          y < offsetY + c.canvasHeight;
      ASSERT_EQ(qAlpha(canvas.pixel(x, y)), inside ? 255 : 0) << x << "," << y;
    }
  }
  // Each quadrant fills its own quarter of the destination: the two axes scale independently.
  const int qx = c.canvasWidth / 4, qy = c.canvasHeight / 4;
  EXPECT_TRUE(Near(canvas.pixel(offsetX + qx, offsetY + qy), kTopLeft));
  EXPECT_TRUE(Near(canvas.pixel(offsetX + 3 * qx, offsetY + qy), kTopRight));
  EXPECT_TRUE(Near(canvas.pixel(offsetX + qx, offsetY + 3 * qy), kBottomLeft));
  EXPECT_TRUE(Near(canvas.pixel(offsetX + 3 * qx, offsetY + 3 * qy), kBottomRight));
  // The split lies at the middle of the destination, within a pixel.
  const int midX = offsetX + c.canvasWidth / 2, midY = offsetY + c.canvasHeight / 2;
  EXPECT_TRUE(Near(canvas.pixel(midX - 2, offsetY + qy), kTopLeft));
  EXPECT_TRUE(Near(canvas.pixel(midX + 1, offsetY + qy), kTopRight));
  EXPECT_TRUE(Near(canvas.pixel(offsetX + qx, midY - 2), kTopLeft));
  EXPECT_TRUE(Near(canvas.pixel(offsetX + qx, midY + 1), kBottomLeft));
}

INSTANTIATE_TEST_SUITE_P(ProgramSizes, DrawPictureScaleTest,
                         testing::Values(ScaleCase{1338, 1323, 210, 210},
                                         ScaleCase{807, 1303, 272, 453},
                                         ScaleCase{460, 769, 38, 62}, ScaleCase{330, 212, 270, 161},
                                         ScaleCase{200, 199, 205, 194},
                                         ScaleCase{213, 214, 100, 100}));

TEST(DrawPictureTest, ShrinkingAveragesThinLines) {
  // Black and white stripes two pixels wide shrunk six times must turn grey (each target pixel
  // averages six columns: a third or two thirds white). Sampling a few source pixels per
  // target pixel would land inside one stripe and give black and white columns instead.
  QImage stripes(1338, 60, QImage::Format_RGB32);
  for (int x = 0; x < stripes.width(); ++x) {
    const QRgb colour = x / 2 % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, colour);
  }
  const Picture picture(stripes);
  QImage canvas = TransparentCanvas(223, 10);
  {
    QPainter painter(&canvas);
    Graphics g(painter, 223, 10);
    g.DrawPicture(picture, 0, 0, 223, 10, 0, 0, 1338, 60);
  }
  for (int x = 1; x < 222; ++x) {
    const int grey = qGreen(canvas.pixel(x, 5));
    ASSERT_GT(grey, 60) << x;
    ASSERT_LT(grey, 195) << x;
  }
}

TEST(DrawPictureTest, ScaledPainterStillFillsTheDestination) {
  const Picture picture(Quadrants(1338, 1323));
  QImage canvas = TransparentCanvas(420, 420);
  {
    QPainter painter(&canvas);
    painter.scale(2, 2);
    Graphics g(painter, 210, 210);
    g.DrawPicture(picture, 0, 0, 210, 210, 0, 0, 1338, 1323);
  }
  EXPECT_EQ(qAlpha(canvas.pixel(0, 0)), 255);
  EXPECT_EQ(qAlpha(canvas.pixel(419, 419)), 255);
  EXPECT_TRUE(Near(canvas.pixel(100, 100), kTopLeft));
  EXPECT_TRUE(Near(canvas.pixel(320, 320), kBottomRight));
}

TEST(DrawPictureTest, SourceRectanglesAndOddArguments) {
  const Picture picture(Quadrants(100, 100));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double x, y, w, h, sx, sy, sw, sh;
    bool drawsAnything;
  } cases[] = {
      {"right half", 0, 0, 40, 40, 50, 0, 50, 100, true},
      {"source partly outside", 0, 0, 40, 40, -100, 0, 200, 100, true},
      {"source wholly outside", 0, 0, 40, 40, 200, 200, 50, 50, false},
      {"zero width", 0, 0, 0, 40, 0, 0, 100, 100, false},
      {"negative height", 0, 0, 40, -40, 0, 0, 100, 100, false},
      {"zero source", 0, 0, 40, 40, 0, 0, 0, 100, false},
      {"NaN position", nan, 0, 40, 40, 0, 0, 100, 100, false},
      {"infinite size", 0, 0, inf, 40, 0, 0, 100, 100, false},
      {"NaN source", 0, 0, 40, 40, 0, nan, 100, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage canvas = TransparentCanvas(40, 40);
    {
      QPainter painter(&canvas);
      Graphics g(painter, 40, 40);
      g.DrawPicture(picture, c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    }
    bool any = false;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) any |= qAlpha(canvas.pixel(x, y)) != 0;
    }
    EXPECT_EQ(any, c.drawsAnything);
    if (std::string(c.name) == "right half") {
      EXPECT_TRUE(Near(canvas.pixel(20, 10), kTopRight));
      EXPECT_TRUE(Near(canvas.pixel(20, 30), kBottomRight));
    }
    if (std::string(c.name) == "source partly outside") {
      // Source x from -100 to 100 maps to 0 to 40: the picture lands on the right half only.
      EXPECT_EQ(qAlpha(canvas.pixel(10, 20)), 0);
      EXPECT_TRUE(Near(canvas.pixel(25, 10), kTopLeft));
      EXPECT_TRUE(Near(canvas.pixel(35, 30), kBottomRight));
    }
  }
}

TEST(DrawPictureTest, UnscaledDrawAndEmptyPicture) {
  const Picture picture(Quadrants(10, 10));
  QImage canvas = TransparentCanvas(30, 30);
  {
    QPainter painter(&canvas);
    Graphics g(painter, 30, 30);
    g.DrawPicture(picture, 5, 5);
    g.DrawPicture(Picture(0, 0), 0, 0);
    g.DrawPicture(Picture(0, 0), 0, 0, 30, 30, 0, 0, 10, 10);
    g.DrawPicture(picture, std::numeric_limits<double>::quiet_NaN(), 0);
  }
  EXPECT_EQ(qAlpha(canvas.pixel(4, 4)), 0);
  EXPECT_TRUE(Near(canvas.pixel(5, 5), kTopLeft, 0));
  EXPECT_TRUE(Near(canvas.pixel(14, 14), kBottomRight, 0));
  EXPECT_EQ(qAlpha(canvas.pixel(15, 15)), 0);
}

}  // namespace
