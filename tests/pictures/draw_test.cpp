#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "framework/Graphics.h"
#include "instruments/EmbeddedPicture.h"
#include "tests/pictures/picture_table.h"

namespace {

struct FillCase {
  const char* name;
  std::string_view text;
  int canvasWidth, canvasHeight;
};

// Paints a picture over a canvas inside a larger transparent surface.
QImage Paint(std::string_view text, int width, int height) {
  QImage surface(width + 20, height + 20, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  QPainter painter(&surface);
  Graphics g(painter, width, height);
  DrawEmbeddedPicture(g, text);
  return surface;
}

// An opaque picture stretched over its canvas covers every pixel of it and nothing beyond:
// across and down are scaled each by its own factor (210/1338 and 210/1323 for a ring face).
TEST(DrawEmbeddedPicture, FillsTheWholeCanvasExactlyWhateverTheProportions) {
  const FillCase cases[] = {{"36-lamp face 0 into 210 x 210", kRing36Face0, 210, 210},
                            {"24-lamp face 25 into 210 x 210", kRing24Face25, 210, 210},
                            {"diagram 1 into 272 x 453", kDiagramPicture1, 272, 453},
                            {"trophy into 91 x 80", kScorePicture9, 91, 80},
                            {"preview 1 into 100 x 100", kDialStylePreview1, 100, 100}};
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage surface = Paint(c.text, c.canvasWidth, c.canvasHeight);
    int uncovered = 0, spilled = 0;
    for (int y = 0; y < surface.height(); ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        const bool inside = x < c.canvasWidth && y < c.canvasHeight;
        const int alpha = qAlpha(surface.pixel(x, y));
        uncovered += inside && alpha != 255;
        spilled += !inside && alpha != 0;
      }
    }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(spilled, 0);
  }
}

bool Greenish(QRgb px) {
  return qGreen(px) > qRed(px) + 60;
}
bool Reddish(QRgb px) {
  return qRed(px) > qGreen(px) + 60;
}

// Lamps land where the two scale factors put them: lamp 18 at the bottom of the 36-lamp
// face sits at y 1137 of 1323, which is 180.5 of 210 (a uniform 210/1338 would give 178.5).
TEST(DrawEmbeddedPicture, LitLampsLandWhereTheTwoScaleFactorsPutThem) {
  const QImage bottom = Paint(kRing36Faces[18], 210, 210);
  EXPECT_TRUE(Greenish(bottom.pixel(104, 180)));
  EXPECT_TRUE(Greenish(bottom.pixel(104, 181)));
  const QImage right = Paint(kRing36Faces[9], 210, 210);
  EXPECT_TRUE(Greenish(right.pixel(178, 105)));
  EXPECT_TRUE(Reddish(right.pixel(29, 105)));  // lamp 27, unlit
  const QImage sync = Paint(kRing36Faces[37], 210, 210);
  EXPECT_TRUE(Greenish(sync.pixel(104, 40)));
}

}  // namespace
