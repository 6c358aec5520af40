#include <QPainterPath>
#include <QTransform>

#include "tools/pictures/drawings.h"
#include "tools/pictures/painting.h"

namespace {

constexpr int kWidth = 460, kHeight = 769;
const QColor kLit(252, 49, 7), kUnlit(16, 16, 16);

// The upright layout; the shear below slants it to the right.
constexpr double kLeftColumn = 104, kRightColumn = 353, kColumnWidth = 90;
constexpr double kTopRow = 90, kMiddleRow = 384, kBottomRow = 681, kRowHeight = 76;
constexpr double kGap = 9;       // between the tips of two segments
constexpr double kSlant = 0.04;  // pixels to the right per pixel up
const QPointF kPointCentre(427.5, 685);
constexpr double kPointDiameter = 62;

QPainterPath HorizontalSegment(double y) {
  const double left = kLeftColumn + kGap, right = kRightColumn - kGap, half = kRowHeight / 2;
  QPainterPath s;
  s.moveTo(left, y);
  s.lineTo(left + half, y - half);
  s.lineTo(right - half, y - half);
  s.lineTo(right, y);
  s.lineTo(right - half, y + half);
  s.lineTo(left + half, y + half);
  s.closeSubpath();
  return s;
}

QPainterPath VerticalSegment(double x, double top, double bottom) {
  top += kGap;
  bottom -= kGap;
  const double half = kColumnWidth / 2;
  QPainterPath s;
  s.moveTo(x, top);
  s.lineTo(x + half, top + half);
  s.lineTo(x + half, bottom - half);
  s.lineTo(x, bottom);
  s.lineTo(x - half, bottom - half);
  s.lineTo(x - half, top + half);
  s.closeSubpath();
  return s;
}

// Segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
QPainterPath Segment(int index) {
  switch (index) {
    case 0:
      return HorizontalSegment(kTopRow);
    case 1:
      return VerticalSegment(kRightColumn, kTopRow, kMiddleRow);
    case 2:
      return VerticalSegment(kRightColumn, kMiddleRow, kBottomRow);
    case 3:
      return HorizontalSegment(kBottomRow);
    case 4:
      return VerticalSegment(kLeftColumn, kMiddleRow, kBottomRow);
    case 5:
      return VerticalSegment(kLeftColumn, kTopRow, kMiddleRow);
    default:
      return HorizontalSegment(kMiddleRow);
  }
}

// Which of a to g are lit for the digits 0 to 9 (bit 0 = a).
constexpr int kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr int kMinusSegments = 0x40;

}  // namespace

QImage DrawDigit(int number) {
  int lit = 0;
  if (number == 1 || number == 12) lit = kMinusSegments;
  if (number >= 2 && number <= 11) lit = kDigitSegments[number - 2];
  if (number >= 13) lit = kDigitSegments[number - 13];
  const bool point = number >= 12;

  QImage picture = NewPicture(kWidth, kHeight, true);
  QPainter p;
  BeginPainting(p, picture);
  const QTransform slant(1, 0, -kSlant, 1, kSlant * kMiddleRow, 0);
  for (int index = 0; index < 7; ++index)
    p.fillPath(slant.map(Segment(index)), (lit >> index) & 1 ? kLit : kUnlit);
  if (point) FillDisc(p, kPointCentre, kPointDiameter, kLit);
  p.end();
  return picture;
}
