/*
 * Table-driven tests of window placement. PlaceFrame returns the outer top-left of a window's
 * frame (client size plus frame margins), centred on the available area or over another rectangle
 * and kept on screen. FitWindow picks the client size that fits, with scroll bars where needed.
 * FrameInside checks that the whole frame lies in the area. Each case carries its own description,
 * which is streamed into the failure message.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/Placement.h"

// Found by argument lookup, where QPoint lives.
void PrintTo(const QPoint& p, std::ostream* os) {
  *os << "(" << p.x() << ", " << p.y() << ")";
}

// Prints a fitted size such as "1235x633 scrolling", so a failed EXPECT_EQ shows both sizes
// readably.
void PrintTo(const FittedSize& f, std::ostream* os) {
  *os << f.size.width() << "x" << f.size.height() << (f.scrolls ? " scrolling" : "");
}

namespace {

// The panel is 1236 x 633 with its menu bar; openbox frames it with a 20-pixel title bar and
// 1-pixel borders.
constexpr QSize kPanel(1236, 633);
// Framed with kOpenbox this becomes 581 x 510, which the placement cases below centre.
constexpr QSize kSettings(579, 489);
// QMargins order is left, top, right, bottom, so kPanel framed is 1238 x 654.
const QMargins kOpenbox(1, 20, 1, 1);

// Each axis is centred or pinned on its own. In the first case, (1400-1238)/2 = 81 and (800-654)/2
// = 73. In the 150 % case only x is pinned to 0, while y is still (666-648)/2 = 9. Over the panel,
// x is 81 + (1238-581)/2, rounded down to 409.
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
    // An empty rectangle in a case means it is centred over the available area itself.
    const QRect over = c.over.isEmpty() ? c.available : c.over;
    EXPECT_EQ(PlaceFrame(c.available, over, c.size, c.frame), c.expected) << c.what;
  }
}

// In "one pixel too wide" the client gets 1237-2 = 1235 pixels across. The horizontal bar would
// need a height of 633+16 = 649, but only 654-21 = 633 is left, so the height stays at 633 and the
// window scrolls.
TEST(FitWindow, KeepsTheSizeThatFitsAndOtherwiseTheLargestThatFitsWithBarsWhereNeeded) {
  struct Case {
    const char* what;
    QRect available;
    QSize natural;
    QMargins frame;
    FittedSize expected;
  };
  // Bar thickness. On a tiny screen the result still reserves 3*kBar in each direction.
  constexpr int kBar = 16;
  const Case cases[] = {
      {"fits", {0, 0, 1400, 800}, kPanel, kOpenbox, {kPanel, false}},
      {"fits exactly, frame and all", {0, 0, 1238, 654}, kPanel, kOpenbox, {kPanel, false}},
      {"one pixel too wide", {0, 0, 1237, 654}, kPanel, kOpenbox, {{1235, 633}, true}},
      {"1024x768: too wide, and the bar across still fits below",
       {0, 0, 1024, 768},
       kPanel,
       kOpenbox,
       {{1022, 649}, true}},
      {"too wide, and the bar across makes it too tall",
       {0, 0, 1024, 660},
       kPanel,
       kOpenbox,
       {{1022, 639}, true}},
      {"1366x768 at 125 % below a top bar: both",
       {0, 22, 1093, 592},
       kPanel,
       kOpenbox,
       {{1091, 571}, true}},
      {"too tall only: a bar down the side, if that fits across",
       {0, 0, 1400, 500},
       kSettings,
       kOpenbox,
       {{595, 479}, true}},
      {"too tall, and the bar down makes it too wide",
       {0, 0, 590, 400},
       kSettings,
       kOpenbox,
       {{588, 379}, true}},
      {"no frame known yet", {0, 0, 1024, 768}, kPanel, {}, {{1024, 649}, true}},
      {"a screen too small for anything keeps room for the bars",
       {0, 0, 30, 30},
       kPanel,
       kOpenbox,
       {{3 * kBar, 3 * kBar}, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitWindow(c.available, c.natural, c.frame, kBar), c.expected) << c.what;
}

// The client rectangle {1,20,798,579} with kOpenbox makes a frame of exactly {0,0,800,600}. One
// pixel wider, or one higher, pushes the frame outside.
TEST(FrameInside, TheWholeFrameMustLieInsideTheAvailableArea) {
  const QRect available(0, 0, 800, 600);
  EXPECT_TRUE(FrameInside(available, {1, 20, 798, 579}, kOpenbox));
  EXPECT_FALSE(FrameInside(available, {1, 20, 799, 579}, kOpenbox)) << "right border off";
  EXPECT_FALSE(FrameInside(available, {1, 19, 798, 579}, kOpenbox)) << "title bar off";
  EXPECT_TRUE(FrameInside(available, {0, 0, 800, 600}, {})) << "no frame";
}

}  // namespace
