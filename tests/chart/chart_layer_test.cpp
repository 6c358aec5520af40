#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "chart/Chart.h"

namespace {

TEST(FormatValue, BareDigitIsTheNumberOfDecimals) {
  const CDAngularMeterMBS chart(10, 10);
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {230.456, "2", "230.46"},   {0, "2", "0.00"},         {20, "1", "20.0"},
      {125, "1", "125.0"},        {-3.14159, "2", "-3.14"}, {49.87, "2", "49.87"},
      {-0.001, "2", "0.00"},      {-0.0, "1", "0.0"},       {1234567.891, "2", "1234567.89"},
      {std::nan(""), "2", "NaN"}, {inf, "2", "Inf"},        {-inf, "1", "-Inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart.formatValue(c.value, c.format), c.text) << c.value << " with " << c.format;
  }
  // The largest Double is written out in full, not cut short.
  EXPECT_EQ(chart.formatValue(std::numeric_limits<double>::max(), "2").size(), 309u + 3u);
}

TEST(ChartFonts, ArialFilesMapToAMetricCompatibleFace) {
  const QFont bold = chart::FontFor("arialbd.ttf", 8);
  const QFont regular = chart::FontFor("arial.ttf", 8);
  EXPECT_EQ(QFontInfo(bold).family(), "Liberation Sans");
  EXPECT_TRUE(QFontInfo(bold).bold());
  EXPECT_EQ(QFontInfo(regular).family(), "Liberation Sans");
  EXPECT_FALSE(QFontInfo(regular).bold());
  EXPECT_EQ(bold.pixelSize(), 11);  // 8 points at 96 dpi
}

// A white 100 x 100 chart with nothing but one text box on a black background.
QRect BlackBox(int64_t alignment, int64_t background = 0x000000) {
  CDAngularMeterMBS chart(100, 100, 0xFFFFFF, 0xFF000000, 0);
  chart.addText(50, 50, "MWM", "arial.ttf", 10, 0xFFFFFF, alignment, 0, false)
      ->setBackground(background, -1, 0);
  const QImage image = chart.makeChartPicture()->Image();
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(TextBox, AnchoredAtItsAlignmentPoint) {
  // Numeric keypad: 7 8 9 top, 4 5 6 middle, 1 2 3 bottom; left, centre, right in each row.
  for (int64_t alignment = 1; alignment <= 9; ++alignment) {
    const QRect box = BlackBox(alignment);
    ASSERT_FALSE(box.isEmpty()) << alignment;
    const double left = box.left();
    const double right = box.right() + 1;
    const double top = box.top();
    const double bottom = box.bottom() + 1;
    const int column = int((alignment - 1) % 3);
    const double x = column == 0 ? left : column == 1 ? (left + right) / 2 : right;
    const double y = alignment >= 7 ? top : alignment >= 4 ? (top + bottom) / 2 : bottom;
    EXPECT_NEAR(x, 50, 1) << "alignment " << alignment;
    EXPECT_NEAR(y, 50, 1) << "alignment " << alignment;
  }
}

TEST(ChartColors, TopByteIsTransparency) {
  EXPECT_FALSE(BlackBox(5, 0x000000).isEmpty());               // opaque black
  EXPECT_TRUE(BlackBox(5, 0xFF000000).isEmpty());              // invisible
  CDAngularMeterMBS chart(20, 20, 0x80000000, 0xFF000000, 0);  // half-transparent black
  const QRgb pixel = chart.makeChartPicture()->Image().pixel(10, 10);
  EXPECT_NEAR(qAlpha(pixel), 127, 2);
}

}  // namespace

// ---- Bevels ----

// A grey chart with a bevel and no edge line; the bevel's shades stand out from the grey.
QImage BevelledChart(int64_t raisedEffect, int64_t radius) {
  CDLinearMeterMBS chart(120, 80, 0x808080, 0xFF000000, raisedEffect);
  if (radius > 0) chart.setRoundedFrame(0x808080, radius);
  return chart.makeChartPicture()->Image();
}

TEST(Bevel, LightAndDarkSidesOfSquareAndRoundFrames) {
  const struct {
    int64_t raisedEffect;
    int64_t radius;
  } cases[] = {{-2, 0}, {2, 0}, {-1, 0}, {-2, 12}, {3, 12}};
  for (const auto& c : cases) {
    const QImage image = BevelledChart(c.raisedEffect, c.radius);
    // Halfway along each side, inside the bevel's width.
    const int left = qGray(image.pixel(0, 40));
    const int top = qGray(image.pixel(60, 0));
    const int right = qGray(image.pixel(119, 40));
    const int bottom = qGray(image.pixel(60, 79));
    const bool raised = c.raisedEffect > 0;
    const std::string what =
        "raisedEffect " + std::to_string(c.raisedEffect) + ", radius " + std::to_string(c.radius);
    // A flat frame leaves all four sides grey (128).
    EXPECT_EQ(left > 200, raised) << what << ": left " << left;
    EXPECT_EQ(top > 200, raised) << what << ": top " << top;
    EXPECT_EQ(right < 128, raised) << what << ": right " << right;
    EXPECT_EQ(bottom < 128, raised) << what << ": bottom " << bottom;
    EXPECT_NE(left, 128) << what;
    EXPECT_NE(right, 128) << what;
    // The middle stays the background.
    EXPECT_EQ(qGray(image.pixel(60, 40)), 128) << what;
  }
}

TEST(Bevel, ASunkenReadOutBoxIsDarkAboveAndLightBelow) {
  CDLinearMeterMBS chart(100, 60, 0xFFFFFF, 0xFF000000, 0);
  // A box of grey text on grey: only the bevel differs from the box's fill.
  chart.addText(50, 30, "00.00", "arial.ttf", 8, 0x808080, 5, 0, false)
      ->setBackground(0x808080, 0xFF000000, -1);
  const QImage image = chart.makeChartPicture()->Image();
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  ASSERT_FALSE(box.isEmpty());
  // The box lies between pixels, so each one-pixel side is spread over two rows or columns.
  const QPoint mid = box.center();
  const auto gray = [&](int x, int y) { return qGray(image.pixel(x, y)); };
  EXPECT_LT(std::min(gray(mid.x(), box.top()), gray(mid.x(), box.top() + 1)), 128);
  EXPECT_LT(std::min(gray(box.left(), mid.y()), gray(box.left() + 1, mid.y())), 128);
  EXPECT_GT(std::max(gray(mid.x(), box.bottom()), gray(mid.x(), box.bottom() - 1)), 200);
  EXPECT_GT(std::max(gray(box.right(), mid.y()), gray(box.right() - 1, mid.y())), 200);
}
