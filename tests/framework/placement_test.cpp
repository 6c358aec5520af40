#include <gtest/gtest.h>

#include <ostream>

#include "framework/Placement.h"

// Found by argument lookup, where QPoint lives.
void PrintTo(const QPoint& p, std::ostream* os) {
  *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace {

// The panel is 1236 x 633 with its menu bar; openbox frames it with a 20-pixel title bar and
// 1-pixel borders.
constexpr QSize kPanel(1236, 633);
constexpr QSize kSettings(579, 489);
const QMargins kOpenbox(1, 20, 1, 1);

TEST(PlaceFrame, CentresWhereTheFrameFitsAndKeepsTheTopLeftOnTheScreenWhereItDoesNot) {
  struct Case {
    const char* what;
    QRect available;
    QRect over;  // empty: centred on the screen
    QSize size;
    QMargins frame;
    QPoint expected;
  };
  const Case cases[] = {
      {"panel fits: centred, frame and all", {0, 0, 1400, 800}, {}, kPanel, kOpenbox, {81, 73}},
      {"panel fits with no frame known yet", {0, 0, 1400, 800}, {}, kPanel, {}, {82, 83}},
      {"800x600: too wide and too tall", {0, 0, 800, 600}, {}, kPanel, kOpenbox, {0, 0}},
      {"1600x1000 at 150 %: too wide only", {0, 0, 1066, 666}, {}, kPanel, {1, 14, 1, 1}, {0, 9}},
      {"1366x768 at 125 % below a top bar", {0, 22, 1093, 592}, {}, kPanel, kOpenbox, {0, 22}},
      {"exactly as large as the screen", {0, 0, 1238, 654}, {}, kPanel, kOpenbox, {0, 0}},
      {"a second screen to the right", {1920, 0, 1280, 1024}, {}, kPanel, kOpenbox, {1941, 185}},
      {"settings centred over the panel",
       {0, 0, 1400, 800},
       {81, 73, 1238, 654},
       kSettings,
       kOpenbox,
       {409, 145}},
      {"panel wider than the screen: back off the right edge",
       {0, 0, 900, 700},
       {0, 23, 1238, 654},
       kSettings,
       kOpenbox,
       {319, 95}},
      {"panel dragged half off the left edge",
       {0, 0, 1400, 800},
       {-900, 73, 1238, 654},
       kSettings,
       kOpenbox,
       {0, 145}},
      {"panel dragged below the bottom edge",
       {0, 0, 1400, 800},
       {81, 500, 1238, 654},
       kSettings,
       kOpenbox,
       {409, 290}},
      {"settings taller than the screen: top edge",
       {0, 0, 800, 400},
       {0, 0, 1238, 654},
       kSettings,
       kOpenbox,
       {219, 0}},
  };
  for (const Case& c : cases) {
    const QRect over = c.over.isEmpty() ? c.available : c.over;
    EXPECT_EQ(PlaceFrame(c.available, over, c.size, c.frame), c.expected) << c.what;
  }
}

}  // namespace
