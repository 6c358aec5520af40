#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "instruments/MeterRender.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every meter kind, numbered from 1 without a gap, with the size of its chart.
constexpr struct {
  int64_t kind;
  int width, height;
} kKinds[] = {{1, 210, 210}, {2, 50, 150},  {3, 50, 150}, {4, 165, 60},
              {5, 50, 165},  {6, 125, 110}, {7, 50, 160}};

QImage Render(int64_t kind, double value) {
  PicturePtr picture = RenderMeter(kind, value);
  EXPECT_NE(picture, nullptr) << "kind " << kind << " value " << value;
  return picture ? picture->Image() : QImage();
}

struct Centroid {
  double x = 0;
  double y = 0;
  double weight = 0;
};

// Where two pictures differ inside `area`, weighted by how much each pixel differs. The meter
// at NaN has no pointer, so the difference from it is the pointer alone.
Centroid DifferenceCentroid(const QImage& a, const QImage& b, QRect area) {
  Centroid c;
  area = area.intersected(a.rect()).intersected(b.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const double w = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                       std::abs(qBlue(p) - qBlue(q));
      c.x += (x + 0.5) * w;
      c.y += (y + 0.5) * w;
      c.weight += w;
    }
  }
  if (c.weight > 0) {
    c.x /= c.weight;
    c.y /= c.weight;
  }
  return c;
}

// The direction (degrees, 0 up, clockwise) in which the pointer leaves the dial's centre.
double PointerAngle(int64_t kind, double value, double cx, double cy) {
  const QImage with = Render(kind, value);
  const QImage without = Render(kind, kNaN);
  const Centroid c = DifferenceCentroid(with, without, with.rect());
  EXPECT_GT(c.weight, 0) << "no pointer drawn for " << value;
  return std::atan2(c.x - cx, cy - c.y) * 180 / std::numbers::pi;
}

double AngleBetween(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360 - d);
}

bool Near(QRgb pixel, QRgb expected, int tolerance = 8) {
  return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
         std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
         std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

TEST(RenderMeter, EachKindHasItsChartSize) {
  for (const auto& c : kKinds) {
    PicturePtr picture = RenderMeter(c.kind, 0);
    ASSERT_NE(picture, nullptr) << "kind " << c.kind;
    EXPECT_EQ(picture->Width(), c.width) << "kind " << c.kind;
    EXPECT_EQ(picture->Height(), c.height) << "kind " << c.kind;
  }
}

TEST(RenderMeter, KindsOutsideTheTableGiveNil) {
  const int64_t past = int64_t(std::size(kKinds)) + 1;
  for (int64_t kind : {int64_t(0), past, int64_t(-1), std::numeric_limits<int64_t>::min(),
                       std::numeric_limits<int64_t>::max()}) {
    EXPECT_EQ(RenderMeter(kind, 230), nullptr) << "kind " << kind;
  }
}

TEST(RenderMeter, TwoCallsGiveTwoSeparatePictures) {
  for (const auto& k : kKinds) {
    const int64_t kind = k.kind;
    PicturePtr first = RenderMeter(kind, 5);
    PicturePtr second = RenderMeter(kind, 5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->Image(), second->Image()) << "same arguments, same drawing; kind " << kind;
    // Painting over one leaves the other as it was.
    const QImage before = second->Image();
    first->Image().fill(Qt::red);
    EXPECT_EQ(second->Image(), before) << "kind " << kind;
  }
}

TEST(RenderMeter, OffScaleAndNonFiniteValuesStillGiveAPicture) {
  const double values[] = {kNaN,
                           kInf,
                           -kInf,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::denorm_min(),
                           -1e6,
                           1e6};
  for (const auto& k : kKinds) {
    const int64_t kind = k.kind;
    const PicturePtr reference = RenderMeter(kind, 0);
    for (double value : values) {
      PicturePtr picture = RenderMeter(kind, value);
      ASSERT_NE(picture, nullptr) << "kind " << kind << " value " << value;
      EXPECT_EQ(picture->Width(), reference->Width());
      EXPECT_EQ(picture->Height(), reference->Height());
    }
  }
}

// The bars: scale from 30 (upper limit) down to 130 (lower limit), bar from x 25 to 40.
struct BarCase {
  int64_t kind;
  double value;
  double row;  // where the pointer's line must lie; NaN: nowhere on the bar
};

void PrintTo(const BarCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " value " << c.value << " row " << c.row;
}

class BarPointer : public testing::TestWithParam<BarCase> {};

TEST_P(BarPointer, LiesOnTheRowItsValueMapsTo) {
  const BarCase c = GetParam();
  const QImage with = Render(c.kind, c.value);
  const QImage without = Render(c.kind, kNaN);
  // Columns inside the bar clear of the ticks, rows between the caption and the read-out (whose
  // text differs from the one at NaN).
  const Centroid line = DifferenceCentroid(with, without, QRect(30, 18, 9, 114));
  if (std::isnan(c.row)) {
    EXPECT_EQ(line.weight, 0) << "a value far off the scale is not pinned to the bar's end";
    return;
  }
  ASSERT_GT(line.weight, 0);
  EXPECT_NEAR(line.y, c.row, 0.75);
  if (c.row > 1 && c.row < with.height() - 1) {
    EXPECT_TRUE(Near(with.pixel(35, int(std::floor(c.row))), qRgb(0, 0, 0x80)))
        << "navy pointer expected at row " << c.row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BarPointer,
    testing::Values(BarCase{2, 215, 130}, BarCase{2, 245, 30}, BarCase{2, 230, 80},
                    BarCase{2, 221.3, 130 - 6.3 / 30 * 100}, BarCase{3, 49, 130},
                    BarCase{3, 51, 30}, BarCase{3, 50, 80}, BarCase{7, 59, 130}, BarCase{7, 61, 30},
                    BarCase{7, 60, 80},
                    // Above the scale: drawn above the bar, not held at its top.
                    BarCase{2, 246, 30 - 100.0 / 30}, BarCase{3, 51.1, 25}, BarCase{7, 61.1, 25},
                    // The generator's bars at 0 while it is not excited: far below the picture.
                    BarCase{2, 0, kNaN}, BarCase{3, 0, kNaN}, BarCase{7, 0, kNaN},
                    BarCase{3, -kInf, kNaN}, BarCase{3, kInf, kNaN}),
    [](const testing::TestParamInfo<BarCase>& info) {
      return "Kind" + std::to_string(info.param.kind) + "_Case" + std::to_string(info.index);
    });

TEST(RenderMeter, SynchroscopePointsStraightUpAtZeroAnd360) {
  EXPECT_EQ(Render(1, 0), Render(1, 360));
  const struct {
    double value, angle;
  } cases[] = {{0, 0}, {360, 0}, {90, 90}, {180, 180}, {270, 270}, {45, 45}, {720, 0}};
  for (const auto& c : cases) {
    EXPECT_LT(AngleBetween(PointerAngle(1, c.value, 105, 105), c.angle), 1.5)
        << "value " << c.value;
  }
}

TEST(RenderMeter, TapDialEndsAtTheTwoEndsOfItsArc) {
  // Scale 1 to 13 over -120 to 120 degrees: 20 degrees a tap, and no stop past either end.
  const struct {
    double tap, angle;
  } cases[] = {{1, -120}, {13, 120}, {7, 0}, {4, -60}, {0, -140}, {14, 140}};
  for (const auto& c : cases) {
    EXPECT_LT(AngleBetween(PointerAngle(6, c.tap, 60, 60), c.angle), 2) << "tap " << c.tap;
  }
}

TEST(RenderMeter, AmpZonesSplitAtFiveTimesTheValue) {
  const QRgb green = qRgb(0x99, 0xFF, 0x99);
  const QRgb yellow = qRgb(0xFF, 0xFF, 0x66);
  // Rows of 10 % and 50 % on the 0 to 100 scale from 130 up to 30.
  const int row10 = 120;
  const int row50 = 80;
  const struct {
    double value;
    QRgb at10, at50;
  } cases[] = {{4, green, yellow},
               {20, green, green},
               {25, green, green},
               {-1, yellow, yellow},
               {1, yellow, yellow}};
  for (const auto& c : cases) {
    const QImage image = Render(5, c.value);
    EXPECT_TRUE(Near(image.pixel(35, row10), c.at10, 2)) << "value " << c.value;
    EXPECT_TRUE(Near(image.pixel(35, row50), c.at50, 2)) << "value " << c.value;
  }
  // P = 20: the navy pointer sits on the split, at row 110.
  EXPECT_TRUE(Near(Render(5, 4).pixel(35, 109), qRgb(0, 0, 0x80)));
}

}  // namespace
