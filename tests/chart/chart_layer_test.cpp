#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QRect>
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
