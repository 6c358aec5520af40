#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "framework/Controls.h"

namespace {

struct SizeCase {
  FontUnit unit;
  float size;
  int pixelSize;     // -1: sized in points
  double pointSize;  // -1: sized in pixels
};

// The layouts give their large labels 18 units on 20-pixel lines: the default unit must be the
// logical pixel, or such a text no longer fits its label.
TEST(TextSize, DefaultUnitIsTheLogicalPixel) {
  const SizeCase cases[] = {
      {FontUnit::Default, 18.0f, 18, -1},
      {FontUnit::Default, 8.0f, 8, -1},
      {FontUnit::Pixel, 18.0f, 18, -1},
      {FontUnit::Point, 18.0f, -1, 18.0},
  };
  for (const SizeCase& c : cases) {
    Label label;
    label.SetFontUnit(c.unit);
    label.SetFontSize(c.size);
    const QFont font = label.Widget()->font();
    EXPECT_EQ(font.pixelSize(), c.pixelSize) << int(c.unit) << " " << c.size;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.pointSize) << int(c.unit) << " " << c.size;
  }
}

TEST(TextSize, TheTripTextFitsItsLabel) {
  Label label;
  label.SetBold(false);
  label.SetFontSize(18.0f);
  const QFontMetrics metrics(label.Widget()->font());
  EXPECT_LE(metrics.horizontalAdvance("Turbine Overspeed TRIP - try again"), 300);
  EXPECT_LE(metrics.height(), 32);
}

TEST(TextSize, SizeZeroIsTheSystemFace) {
  Label label;
  label.SetFontSize(0.0f);
  EXPECT_EQ(label.Widget()->font().pixelSize(), 12);
}

}  // namespace
