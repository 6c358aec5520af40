#include <gtest/gtest.h>

#include <string>

#include "tests/instruments/instrument_fixture.h"
#include "tests/instruments/paint_recorder.h"
#include "tests/pictures/picture_table.h"

namespace {

struct Band {
  int64_t from, to, position;
};

// The lit lamp for every angle, as the operator's reference lists it, band by band.
constexpr Band kRing36Bands[] = {
    {1, 4, 36},     {5, 14, 1},     {15, 24, 2},    {25, 34, 3},    {35, 44, 4},    {45, 54, 5},
    {55, 64, 6},    {65, 74, 7},    {75, 84, 8},    {85, 94, 9},    {95, 104, 10},  {105, 114, 11},
    {115, 124, 12}, {125, 134, 13}, {135, 144, 14}, {145, 154, 15}, {155, 164, 16}, {165, 174, 17},
    {175, 184, 18}, {185, 194, 19}, {195, 204, 20}, {205, 214, 21}, {215, 224, 22}, {225, 234, 23},
    {235, 244, 24}, {245, 254, 25}, {255, 264, 26}, {265, 274, 27}, {275, 284, 28}, {285, 294, 29},
    {295, 304, 30}, {305, 314, 31}, {315, 324, 32}, {325, 334, 33}, {335, 344, 34}, {345, 354, 35},
    {355, 359, 36}};

constexpr Band kRing24Bands[] = {
    {1, 4, 24},     {5, 13, 1},     {14, 22, 2},    {23, 31, 3},    {32, 44, 4},
    {45, 62, 5},    {63, 80, 6},    {81, 98, 7},    {99, 116, 8},   {117, 134, 9},
    {135, 152, 10}, {153, 170, 11}, {171, 188, 12}, {189, 206, 13}, {207, 224, 14},
    {225, 242, 15}, {243, 260, 16}, {261, 278, 17}, {279, 296, 18}, {297, 314, 19},
    {315, 328, 20}, {329, 337, 21}, {338, 346, 22}, {347, 355, 23}, {356, 359, 24}};

// The banded position, or `unchanged` where no band holds the angle.
template <size_t N>
int64_t Expected(const Band (&bands)[N], int64_t angle, int64_t unchanged) {
  for (const Band& band : bands)
    if (angle >= band.from && angle <= band.to) return band.position;
  return unchanged;
}

using LampRingTest = InstrumentTest;

// Every whole angle from -1 to 361 against the bands; outside 1 to 359 (0 among them) the stored
// position stays, whatever it was. Each operation leaves the other ring's position alone.
TEST_F(LampRingTest, EveryWholeAngleLightsTheLampOfItsBandOrLeavesThePosition) {
  auto app = AppInstance();
  for (int64_t before : {17, 50, 100}) {
    for (int64_t angle = -1; angle <= 361; ++angle) {
      SCOPED_TRACE("angle " + std::to_string(angle) + ", before " + std::to_string(before));
      app->dial1POS = before;
      app->dial2POS = -7;
      window->RenderDial1(angle);
      EXPECT_EQ(app->dial1POS, Expected(kRing36Bands, angle, before));
      EXPECT_EQ(app->dial2POS, -7);

      app->dial2POS = before;
      app->dial1POS = -7;
      window->RenderDial2(angle);
      EXPECT_EQ(app->dial2POS, Expected(kRing24Bands, angle, before));
      EXPECT_EQ(app->dial1POS, -7);
    }
  }
}

// A call repaints its ring's canvas also when the position does not move.
TEST_F(LampRingTest, EveryCallRepaintsItsCanvas) {
  struct Case {
    int page;
    void (MainWindow::*render)(int64_t);
    std::shared_ptr<Canvas> (MainWindow::*canvas)();
  };
  const Case cases[] = {{1, &MainWindow::RenderDial1, &MainWindow::Canvas1},
                        {2, &MainWindow::RenderDial2, &MainWindow::Canvas3}};
  ExposeWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    window->PagePanelScope()->SetSelectedPanelIndex(c.page);
    const auto paints = CountPaints(*((*window).*c.canvas)());
    int expected = 0;
    for (int64_t angle : {0, 45, 45, -1, 360, 359}) {
      ((*window).*c.render)(angle);
      EXPECT_EQ(*paints, ++expected) << "angle " << angle;
    }
  }
}

struct FaceCase {
  int64_t position;
  size_t face36, face24;
};

// Positions 1 to the lamp count name their lamp, 50 the top and SYNC lamps; everything else,
// the reset's 100 among them, is the dark face 0.
TEST_F(LampRingTest, EachRingPositionPaintsItsFaceOnceOverTheWholeCanvas) {
  const FaceCase cases[] = {{0, 0, 0},    {100, 0, 0}, {-1, 0, 0},  {37, 0, 0},  {49, 0, 0},
                            {50, 37, 25}, {51, 0, 0},  {25, 25, 0}, {1, 1, 1},   {24, 24, 24},
                            {36, 36, 0},  {9, 9, 9},   {26, 26, 0}, {-50, 0, 0}, {INT64_MIN, 0, 0}};
  auto app = AppInstance();
  for (const FaceCase& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    app->dial1POS = c.position;
    app->dial2POS = c.position;
    const PaintRecord ring36 = RecordPaint(
        210, 210, [&](Graphics& g) { window->Canvas1_Paint(window->Canvas1(), g, {}); });
    EXPECT_TRUE(DrewExactly(ring36, kRing36Faces[c.face36], 210, 210));
    const PaintRecord ring24 = RecordPaint(
        210, 210, [&](Graphics& g) { window->Canvas3_Paint(window->Canvas3(), g, {}); });
    EXPECT_TRUE(DrewExactly(ring24, kRing24Faces[c.face24], 210, 210));
  }
}

// The face covers the canvas at its size of the moment, not the size of the drawing surface.
TEST_F(LampRingTest, TheFaceIsScaledToTheCanvasAsItIsNow) {
  AppInstance()->dial1POS = 50;
  window->Canvas1()->SetWidth(150);
  window->Canvas1()->SetHeight(120);
  const PaintRecord record =
      RecordPaint(210, 210, [&](Graphics& g) { window->Canvas1_Paint(window->Canvas1(), g, {}); });
  ASSERT_EQ(record.images.size(), 1u);
  EXPECT_EQ(record.images.front().target, QRectF(0, 0, 150, 120));
}

}  // namespace
