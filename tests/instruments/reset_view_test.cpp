/*
 * Checks that Initialise brings the panel back to its resting look. The test sets every field the
 * paints read, runs the reset and then paints each canvas over a surface of its size, comparing
 * the result with the dark or open picture.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/instruments/instrument_fixture.h"
#include "tests/instruments/paint_recorder.h"
#include "tests/pictures/picture_table.h"

namespace {

using ResetViewTest = InstrumentTest;

// Whatever an attempt left on the panel, the reset brings back dark rings, a display reading
// 35.0 after two dark cells and the diagram with both breakers open.
TEST_F(ResetViewTest, AfterAResetTheRingsAreDarkTheDisplayReads35AndBothBreakersAreOpen) {
  // Each value differs from the reset's, so a field that Initialise leaves alone shows up as a
  // wrong picture.
  window->PV = 2950.5;
  AppInstance()->dial1POS = 50;
  AppInstance()->dial2POS = 9;
  AppInstance()->Schematic = 2;
  window->Initialise();
  // The timer is disabled again, as in the fixture, so no tick moves the fields before the paints.
  window->UpdateTimer()->SetEnabled(false);

  EXPECT_TRUE(DrewExactly(
      RecordPaint(210, 210, [&](Graphics& g) { window->Canvas1_Paint(window->Canvas1(), g, {}); }),
      kRing36Faces[0], 210, 210));
  EXPECT_TRUE(DrewExactly(
      RecordPaint(210, 210, [&](Graphics& g) { window->Canvas3_Paint(window->Canvas3(), g, {}); }),
      kRing24Faces[0], 210, 210));
  EXPECT_TRUE(DrewExactly(
      RecordPaint(272, 453, [&](Graphics& g) { window->Canvas2_Paint(window->Canvas2(), g, {}); }),
      kDiagramPictures[0], 272, 453));
  // These are digit picture indexes for 35.0: 0 and 0 are dark, 5 = 2 + 3 is digit 3, 18 = 13 + 5
  // is digit 5 with the point, and 2 is digit 0.
  const std::array<size_t, 5> cells = {0, 0, 5, 18, 2};
  for (int64_t cell = 0; cell < 5; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    auto member = window->Digit(cell);
    const PaintRecord record =
        RecordPaint(38, 62, [&](Graphics& g) { window->Digit_Paint(member, g, {}); });
    EXPECT_TRUE(DrewExactly(record, kDigitPictures[cells[size_t(cell)]], 38, 62));
  }
}

}  // namespace
