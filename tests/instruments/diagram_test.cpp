/*
 * Checks that MainWindow's Canvas2 paint handler draws the schematic picture chosen by the app's
 * Schematic value. PaintDiagram records one paint at 272x453. States 0 to 2 must each draw exactly
 * their picture from kDiagramPictures over the canvas, any other value must draw nothing, and the
 * picture's target must follow the canvas's size at paint time.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/instruments/instrument_fixture.h"
#include "tests/instruments/paint_recorder.h"
#include "tests/pictures/picture_table.h"

namespace {

using DiagramTest = InstrumentTest;

PaintRecord PaintDiagram(MainWindow& window) {
  return RecordPaint(272, 453, [&](Graphics& g) { window.Canvas2_Paint(window.Canvas2(), g, {}); });
}

// 0 both breakers open, 1 the field breaker closed, 2 both closed.
TEST_F(DiagramTest, EachStateDrawsItsDiagramOnceOverTheWholeCanvas) {
  // States 1 and 0 are revisited, so stepping back is checked as well as each first visit.
  for (int64_t state : {0, 1, 2, 1, 0}) {
    SCOPED_TRACE("state " + std::to_string(state));
    AppInstance()->Schematic = state;
    EXPECT_TRUE(DrewExactly(PaintDiagram(*window), kDiagramPictures[size_t(state)], 272, 453));
  }
}

TEST_F(DiagramTest, AStateWithoutADiagramLeavesTheCanvasUndrawn) {
  // The values lie on both sides of the valid range, down to INT64_MIN.
  for (int64_t state : {int64_t(3), int64_t(-1), int64_t(100), INT64_MIN}) {
    SCOPED_TRACE("state " + std::to_string(state));
    AppInstance()->Schematic = state;
    const PaintRecord record = PaintDiagram(*window);
    EXPECT_TRUE(record.images.empty());
    EXPECT_EQ(record.otherDrawings, 0);
  }
}

// The size is the canvas's own at the moment of painting.
TEST_F(DiagramTest, TheDiagramFollowsTheCanvasSize) {
  AppInstance()->Schematic = 2;
  window->Canvas2()->SetWidth(136);
  window->Canvas2()->SetHeight(200);
  const PaintRecord record = PaintDiagram(*window);
  ASSERT_EQ(record.images.size(), 1u);
  // The target is the 136x200 set on the canvas, not the 272x453 passed to RecordPaint.
  EXPECT_EQ(record.images.front().target, QRectF(0, 0, 136, 200));
}

}  // namespace
