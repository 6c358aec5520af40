#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "framework/Exceptions.h"
#include "tests/instruments/instrument_fixture.h"
#include "tests/instruments/paint_recorder.h"
#include "tests/pictures/picture_table.h"

namespace {

using SpeedDisplayTest = InstrumentTest;

// Paints one cell as the framework would, through the member's own handler call.
PaintRecord PaintCell(MainWindow& window, const std::shared_ptr<Canvas>& member) {
  return RecordPaint(int(member->Width()), int(member->Height()),
                     [&](Graphics& g) { window.Digit_Paint(member, g, {}); });
}

struct SpeedCase {
  double pv;
  std::array<size_t, 5> pictures;  // digit picture of cells 0 to 4
};

// The operator reads PV with one decimal: 0 is dark, 1 minus, 2 + d the digit d, and cell 3
// carries the point (12 minus, 13 + d digits).
TEST_F(SpeedDisplayTest, EachCellDrawsTheDigitPictureOfItsPlaceInTheSpeed) {
  const SpeedCase cases[] = {
      {3000, {5, 2, 2, 13, 2}},     // 3000.0
      {2950.5, {4, 11, 7, 13, 7}},  // 2950.5
      {35, {0, 0, 5, 18, 2}},       // 35.0 after two dark cells
      {0, {0, 0, 2, 13, 2}},        // 00.0
      {5.04, {0, 0, 2, 18, 2}},     // 05.0
      {99.96, {0, 3, 2, 13, 2}},    // rounds up to 100.0
      {2999.96, {5, 2, 2, 13, 2}},  // rounds up to 3000.0
      {-12.3, {0, 1, 3, 15, 5}},    // -12.3
      {-5, {0, 1, 2, 18, 2}},       // -05.0
      {-250, {1, 4, 7, 13, 2}},     // -250.0
      {-1000, {3, 2, 2, 13, 2}},    // the minus falls off the left: 1000.0
      {12345.6, {4, 5, 6, 18, 8}},  // the last four integer digits: 2345.6
      {1234.5, {3, 4, 5, 17, 7}},
  };
  for (const SpeedCase& c : cases) {
    window->PV = c.pv;
    for (int64_t cell = 0; cell < 5; ++cell) {
      SCOPED_TRACE("PV " + std::to_string(c.pv) + ", cell " + std::to_string(cell));
      const PaintRecord record = PaintCell(*window, window->Digit(cell));
      EXPECT_TRUE(DrewExactly(record, kDigitPictures[c.pictures[size_t(cell)]], 38, 62));
    }
  }
}

// A speed that is no number has no digits to show; its cells stay dark.
TEST_F(SpeedDisplayTest, ASpeedThatIsNoNumberLeavesTheCellsDark) {
  for (double pv :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    window->PV = pv;
    for (int64_t cell = 0; cell < 5; ++cell) {
      SCOPED_TRACE("PV " + std::to_string(pv) + ", cell " + std::to_string(cell));
      EXPECT_TRUE(DrewExactly(PaintCell(*window, window->Digit(cell)), kDigitPicture0, 38, 62));
    }
  }
}

// A member of the array whose index names no cell paints nothing at all.
TEST_F(SpeedDisplayTest, AMemberOutsideTheFiveCellsDrawsNothing) {
  window->PV = 2950.5;
  for (int64_t index : {int64_t(-1), int64_t(5), int64_t(6), Control::kNoIndex, INT64_MAX}) {
    SCOPED_TRACE("index " + std::to_string(index));
    auto member = std::make_shared<class MainWindow::Digit>();
    member->SetIndex(index);
    member->SetWidth(38);
    member->SetHeight(62);
    const PaintRecord record = PaintCell(*window, member);
    EXPECT_TRUE(record.images.empty());
    EXPECT_EQ(record.otherDrawings, 0);
  }
}

// Only members of the cell class are cells: any other canvas is refused as the framework's
// class test refuses it.
TEST_F(SpeedDisplayTest, APaintOfAnotherCanvasIsRefused) {
  EXPECT_THROW(PaintCell(*window, window->Canvas2()), IllegalCastException);
}

// The cell is stretched over the member's own size, whatever the drawing surface measures.
TEST_F(SpeedDisplayTest, ACellCoversTheMemberAtItsOwnSize) {
  window->PV = 3000;
  auto member = window->Digit(2);
  member->SetWidth(20);
  member->SetHeight(31);
  const PaintRecord record =
      RecordPaint(38, 62, [&](Graphics& g) { window->Digit_Paint(member, g, {}); });
  ASSERT_EQ(record.images.size(), 1u);
  EXPECT_EQ(record.images.front().target, QRectF(0, 0, 20, 31));
}

TEST_F(SpeedDisplayTest, TheBezelCoversTheWholeDisplayCanvas) {
  const PaintRecord record = RecordPaint(
      270, 161, [&](Graphics& g) { window->CanvasGauge_Paint(window->CanvasGauge(), g, {}); });
  EXPECT_TRUE(DrewExactly(record, kBezelPicture, 270, 161));
}

// The tick asks for one refresh of the display's canvas; the five cells on it must follow.
TEST_F(SpeedDisplayTest, ARefreshOfTheDisplayRepaintsTheBezelAndAllFiveCells) {
  ExposeWindow();
  const auto bezel = CountPaints(*window->CanvasGauge());
  std::array<std::shared_ptr<int>, 5> cells;
  for (int64_t cell = 0; cell < 5; ++cell) cells[size_t(cell)] = CountPaints(*window->Digit(cell));

  window->PV = 2950.5;
  window->CanvasGauge()->Refresh(true);
  EXPECT_EQ(*bezel, 1);
  for (int64_t cell = 0; cell < 5; ++cell) EXPECT_EQ(*cells[size_t(cell)], 1) << "cell " << cell;
}

}  // namespace
