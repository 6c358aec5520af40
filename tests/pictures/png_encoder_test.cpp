/*
 * Checks the picture tool's PNG encoder by round-tripping images through EncodePng and Qt's PNG
 * reader. A premultiplied image holding every channel and alpha pair must decode to straight
 * colours rounded from the exact quotient. Unpremultiply is checked directly on chosen cases, and
 * an opaque image must keep colour type RGB and its colours.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "tools/pictures/png_encoder.h"

namespace {

// Every premultiplied (channel, alpha) pair: channel across, alpha down.
QImage EveryPremultipliedPair() {
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  for (int alpha = 0; alpha < 256; ++alpha) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(alpha));
    for (int channel = 0; channel < 256; ++channel) {
      // A premultiplied channel cannot exceed its alpha, so it is clamped to it; red c, green c/2
      // and blue alpha - c give three different quotients per pixel, e.g. alpha 100 and channel
      // 150 give 100, 50, 0.
      const int c = std::min(channel, alpha);
      line[channel] = qRgba(c, c / 2, alpha - c, alpha);
    }
  }
  return image;
}

QImage Decode(const QByteArray& png) {
  QImage decoded;
  decoded.loadFromData(png, "PNG");
  return decoded.convertToFormat(QImage::Format_ARGB32);
}

// The straight colour of a premultiplied channel, by exact rational rounding.
int Nearest(int channel, int alpha) {
  // A fully transparent pixel has no colour to recover, so its expected straight value is 0.
  if (alpha == 0) return 0;
  const double exact = double(channel) * 255.0 / double(alpha);
  // Channel 1 at alpha 2 gives 127.5, which rounds up to 128; the clamp only matters when the
  // channel exceeds the alpha.
  return std::min(255, int(exact + 0.5));
}

TEST(PictureToolEncoder, StraightColoursAreTheNearestToTheExactQuotient) {
  const QImage image = EveryPremultipliedPair();
  const QImage decoded = Decode(EncodePng(image, true));
  ASSERT_EQ(decoded.size(), image.size());
  int wrong = 0;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int channel = 0; channel < 256; ++channel) {
      const QRgb in = image.pixel(channel, alpha);
      const QRgb out = decoded.pixel(channel, alpha);
      const int r = qRed(in), g = qGreen(in), b = qBlue(in);
      const bool right = qAlpha(out) == alpha && qRed(out) == Nearest(r, alpha) &&
                         qGreen(out) == Nearest(g, alpha) && qBlue(out) == Nearest(b, alpha);
      if (!right && ++wrong <= 5)
        ADD_FAILURE() << "alpha " << alpha << " rgb " << r << "," << g << "," << b << " gave "
                      << qRed(out) << "," << qGreen(out) << "," << qBlue(out);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(PictureToolEncoder, UnpremultiplyRoundsHalvesUpAndClearsTransparentPixels) {
  const struct {
    int channel, alpha, straight;
  } cases[] = {{0, 0, 0},  {7, 0, 0},   {255, 255, 255}, {1, 2, 128},
               {1, 3, 85}, {2, 3, 170}, {128, 255, 128}, {3, 2, 255}};
  for (const auto& c : cases)
    EXPECT_EQ(Unpremultiply(c.channel, c.alpha), c.straight) << c.channel << "/" << c.alpha;
}

TEST(PictureToolEncoder, OpaquePicturesKeepTheirColoursAsRgb) {
  QImage image(3, 1, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(1, 2, 3));
  image.setPixel(1, 0, qRgb(254, 128, 0));
  image.setPixel(2, 0, qRgb(255, 255, 255));
  const QByteArray png = EncodePng(image, false);
  // Byte 25 is the IHDR colour-type field: 8 signature bytes, 8 of chunk length and type, 8 of
  // width and height, then the bit depth at 24.
  EXPECT_EQ(uint8_t(png[25]), 2);  // colour type RGB in the header
  const QImage decoded = Decode(png);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(decoded.pixel(x, 0), image.pixel(x, 0)) << x;
}

}  // namespace
