#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cmath>
#include <string>

#include "tests/pictures/picture_table.h"

namespace {

const QRgb kLit = qRgba(252, 49, 7, 255), kUnlit = qRgba(16, 16, 16, 255);

// A point well inside each segment, a to g (top, upper right, lower right, bottom, lower
// left, upper left, middle).
const QPoint kSegmentCentres[7] = {{240, 90}, {359, 237}, {347, 532}, {217, 681},
                                   {98, 532}, {110, 237}, {228, 384}};
const char kSegmentNames[] = "abcdefg";

// The lit segments of pictures 0 to 11; 12 to 22 light the same as 1 to 11, and the point.
const char* const kLitSegments[12] = {"",     "g",     "abcdef", "bc",  "abdeg",   "abcdg",
                                      "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

const char* LitSegments(int picture) {
  return kLitSegments[picture <= 11 ? picture : picture - 11];
}

TEST(DigitPictures, EverySegmentIsDrawnLitOrUnlitAsTheTableSays) {
  ASSERT_EQ(kDigitPictures.size(), 23u);
  for (int n = 0; n < 23; ++n) {
    SCOPED_TRACE("digit picture " + std::to_string(n));
    const QImage pixels = PixelsOf(kDigitPictures[size_t(n)]);
    const std::string lit = LitSegments(n);
    for (int s = 0; s < 7; ++s) {
      const bool on = lit.find(kSegmentNames[s]) != std::string::npos;
      EXPECT_EQ(pixels.pixel(kSegmentCentres[s]), on ? kLit : kUnlit)
          << "segment " << kSegmentNames[s];
    }
    // Between the segments the cell is clear, so the bezel's black window shows through.
    EXPECT_EQ(qAlpha(pixels.pixel(228, 237)), 0);
    EXPECT_EQ(qAlpha(pixels.pixel(228, 532)), 0);
    EXPECT_EQ(qAlpha(pixels.pixel(5, 5)), 0);
  }
}

TEST(DigitPictures, TheDecimalPointIsClearOnZeroToElevenAndLitOnTwelveToTwentyTwo) {
  for (int n = 0; n < 23; ++n) {
    SCOPED_TRACE("digit picture " + std::to_string(n));
    const QImage pixels = PixelsOf(kDigitPictures[size_t(n)]);
    if (n >= 12) {
      EXPECT_EQ(pixels.pixel(427, 685), kLit);
      continue;
    }
    // The whole place of the point is fully transparent, not an unlit dot.
    for (int y = 654; y <= 716; ++y)
      for (int x = 396; x <= 459; ++x)
        ASSERT_EQ(qAlpha(pixels.pixel(x, y)), 0) << "at " << x << ", " << y;
  }
}

}  // namespace
