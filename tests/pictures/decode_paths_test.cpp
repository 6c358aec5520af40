#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/PngDecoder.h"
#include "instruments/EmbeddedPicture.h"
#include "tests/pictures/picture_table.h"

namespace {

// Draws the picture over the whole canvas, on a painter that scales by `deviceScale`.
QImage Draw(const Picture& picture, QSize canvas, int deviceScale) {
  QImage surface(canvas * deviceScale, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  QPainter painter(&surface);
  painter.scale(deviceScale, deviceScale);
  Graphics g(painter, canvas.width(), canvas.height());
  DrawWholePicture(g, picture, canvas.width(), canvas.height());
  return surface;
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      largest = std::max(
          {largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
           std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
    }
  }
  return largest;
}

// Draws every embedded picture over its canvas through both decoders: the framework's own,
// which the paint handlers use for these plain files, straight from the rows to the drawn
// size, and Qt's with its scaling. Returns the largest difference of a channel.
void ExpectBothPathsDrawAlike(const std::vector<CatalogueRow>& rows, int deviceScale,
                              int tolerance) {
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.name);
    const MemoryBlock png(PngBytes(row.text));
    const PicturePtr fast = Picture::FromData(png);
    ASSERT_NE(fast->Png(), nullptr) << "not read by the plain decoder";
    const PicturePtr general = Picture::FromDataWithQt(png);
    ASSERT_EQ(general->Png(), nullptr);
    const QImage expected = Draw(*general, row.canvas, deviceScale);
    const QImage drawn = Draw(*fast, row.canvas, deviceScale);
    ASSERT_EQ(drawn.size(), expected.size());
    EXPECT_LE(LargestChannelDifference(drawn, expected), tolerance);
    if (deviceScale == 1) {
      // A picture its canvas shrinks, one way at least, is made straight at the drawn size and
      // never decoded whole; one drawn at its own size is decoded whole.
      const bool shrunk = row.canvas.width() < row.width || row.canvas.height() < row.height;
      EXPECT_EQ(fast->Png() != nullptr, shrunk);
    }
  }
}

TEST(PictureDecodePaths, EveryEmbeddedPictureDrawsAsQtsPathWithinOneLevel) {
  ExpectBothPathsDrawAlike(CatalogueRows(), 1, 1);
}

// On a screen scaled by two the canvas has twice the pixels: every picture within a level of
// Qt's path, but the diagram, which then shrinks by less than two and whose edges Qt's scaling
// rounds a level further from the mean in a few pixels.
TEST(PictureDecodePaths, OnAScreenScaledByTwoEveryPictureDrawsAsQtsPath) {
  std::vector<CatalogueRow> diagrams, others;
  for (const CatalogueRow& row : CatalogueRows()) {
    (row.name.rfind("diagram", 0) == 0 ? diagrams : others).push_back(row);
  }
  ExpectBothPathsDrawAlike(others, 2, 1);
  ExpectBothPathsDrawAlike(diagrams, 2, 2);
}

// The shrunk pixels must not move, whichever copy of the decoder's loops makes them: the same
// hashes hold on a processor with AVX2 and on one without (the tests run a second time on the
// plain loops). Each is the SHA-1 of every picture shrunk to its canvas, in the catalogue's
// order, on a plain screen and on one scaled by two; when the shrink is changed on purpose, the
// failure gives the new hash.
TEST(PictureDecodePaths, EveryPictureShrinksToTheSamePixelsOnEveryProcessor) {
  const struct {
    int deviceScale;
    const char* hash;
  } cases[] = {{1, "b36993ff47033b4dbc61a576bc7a773f5fcf4757"},
               {2, "b6735eec115a61d3903dab7bff8f0f630740b403"}};
  for (const auto& c : cases) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const CatalogueRow& row : CatalogueRows()) {
      SCOPED_TRACE(row.name);
      const PicturePtr picture = Picture::FromData(MemoryBlock(PngBytes(row.text)));
      ASSERT_NE(picture->Png(), nullptr);
      const PlainPng& png = *picture->Png();
      const QSize size = (row.canvas * c.deviceScale).boundedTo({png.Width(), png.Height()});
      const QImage shrunk = png.Shrunk(QRect(0, 0, png.Width(), png.Height()), size);
      ASSERT_EQ(shrunk.size(), size);
      hash.addData(
          QByteArrayView(reinterpret_cast<const char*>(shrunk.constBits()), shrunk.sizeInBytes()));
    }
    EXPECT_EQ(hash.result().toHex().toStdString(), c.hash) << "screen scaled by " << c.deviceScale;
  }
}

// A picture of each family in each colour type it has (the family's last of that type), so
// that a new family or type is covered without an edit here.
std::vector<CatalogueRow> OneOfEachFamily() {
  std::map<std::pair<std::string, ColourType>, CatalogueRow> last;
  for (const CatalogueRow& row : CatalogueRows())
    last.insert_or_assign({row.family, row.colourType}, row);
  std::vector<CatalogueRow> rows;
  for (auto& [key, row] : last) rows.push_back(std::move(row));
  return rows;
}

// Full-size pixels, where something asks for them, are exactly Qt's.
TEST(PictureDecodePaths, FullSizePixelsAreExactlyQts) {
  for (const CatalogueRow& row : OneOfEachFamily()) {
    SCOPED_TRACE(row.name);
    const MemoryBlock png(PngBytes(row.text));
    const PicturePtr fast = Picture::FromData(png);
    const QImage& image = fast->Image();
    EXPECT_EQ(fast->Png(), nullptr);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(image == Picture::FromDataWithQt(png)->Image());
  }
}

}  // namespace
