/*
 * Draws the single-line diagram in one of three breaker states: 0 leaves both breakers open, 1
 * closes the field breaker 41E, and 2 also closes the generator breaker 52G. The busbar, lines,
 * transformer circles, generator and field winding are drawn first, in black on a grey ground. The
 * two breakers are drawn last, so their coloured blades and discs lie over the lines they
 * interrupt.
 */
#include <QPainterPath>
#include <cmath>

#include "tools/pictures/drawings.h"
#include "tools/pictures/painting.h"

namespace {

constexpr int kWidth = 807, kHeight = 1303;
const QColor kBackground(230, 230, 230);
const QColor kOpen(35, 246, 31), kClosed(235, 0, 14);
constexpr double kStroke = 8;
constexpr double kMainX = 568.5, kBranchX = 192;
constexpr double kJunctionY = 528, kBottomY = 1228;
constexpr double kLabelHeight = 36;

// Square caps carry a line half its width past each end, so lines that meet at a corner close
// without a notch.
QPen LinePen(const QColor& colour = Qt::black, double width = kStroke) {
  return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void Line(QPainter& p, QPointF from, QPointF to) {
  p.setPen(LinePen());
  p.drawLine(from, to);
}

void Circle(QPainter& p, QPointF centre, double diameter) {
  p.setPen(LinePen());
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, diameter / 2, diameter / 2);
}

void Cross(QPainter& p, QPointF centre, double arm, const QColor& colour) {
  p.setPen(LinePen(colour, kStroke + 1));
  p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
  p.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

// Three strokes meeting at the centre: a star (wye) winding.
void Star(QPainter& p, QPointF centre, double length) {
  p.setPen(LinePen());
  for (double a : {60.0, 180.0, 300.0}) {
    // Angles run clockwise from straight up (x from the sine, y from minus the cosine), so 180
    // points down while 60 and 300 point up to the right and up to the left.
    const double r = a * M_PI / 180;
    p.drawLine(centre, centre + QPointF(length * std::sin(r), -length * std::cos(r)));
  }
}

// A triangle: a delta winding.
void Delta(QPainter& p, QPointF centre, double radius) {
  QPolygonF triangle;
  for (double a : {0.0, 120.0, 240.0}) {
    const double r = a * M_PI / 180;
    // Each vertex is shifted down by 0.15 of the radius, e.g. 6.6 pixels for radius 44.
    triangle << centre + QPointF(radius * std::sin(r), -radius * std::cos(r) + radius * 0.15);
  }
  p.setPen(LinePen());
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(triangle);
}

// A breaker: the fixed contact marked "x", the moving contact a dot with the blade hinged on
// it. Closed, the blade lies in line; open, it swings 21 degrees aside (side -1 left, +1 right).
void Breaker(QPainter& p, QPointF cross, QPointF hinge, bool closed, double side) {
  const QColor colour = closed ? kClosed : kOpen;
  QPointF tip = cross;
  if (!closed) {
    const QPointF d = cross - hinge;
    const double length = std::hypot(d.x(), d.y()) + 6;
    const double dir = std::atan2(d.y(), d.x());
    // Of the two 21-degree swings, the one whose tip lands on the requested side wins. For 52G the
    // hinge sits 98 below the cross, so the blade points up, and side -1 picks the left tip at
    // length 104. For 41E the blade points down, and side +1 picks the right tip.
    for (double turn : {21.0, -21.0}) {
      const double a = dir + turn * M_PI / 180;
      const QPointF candidate = hinge + QPointF(length * std::cos(a), length * std::sin(a));
      if ((candidate.x() - hinge.x()) * side > 0) tip = candidate;
    }
  }
  p.setPen(LinePen(colour, kStroke + 2));
  p.drawLine(hinge, tip);
  Cross(p, cross, 14, colour);
  FillDisc(p, hinge, 27, colour);
}

}  // namespace

QImage DrawDiagram(int number) {
  const bool fieldClosed = number >= 1, generatorClosed = number >= 2;
  QImage picture = NewPicture(kWidth, kHeight, false);
  QPainter p;
  BeginPainting(p, picture);
  p.fillRect(picture.rect(), kBackground);

  // Busbar and the main line down to the generator breaker 52G.
  p.fillRect(QRectF(428, 53, 280, 28), Qt::black);
  const QPointF g52Cross(kMainX, 357), g52Hinge(kMainX, 455);
  Line(p, {kMainX, 81}, g52Cross);
  FillTextAt(p, "52G", kLabelHeight, 598, 423, Qt::black);

  // Main transformer with its tap changer, then the generator.
  const QPointF upper(kMainX, 691), lower(kMainX, 818), generator(kMainX, 1153);
  // Runs from the hinge to the top of the upper circle (radius 95) and passes the junction disc at
  // 528, where the excitation branch leaves.
  Line(p, g52Hinge, {kMainX, upper.y() - 95});
  FillDisc(p, {kMainX, kJunctionY}, 22, Qt::black);
  Circle(p, upper, 190);
  Circle(p, lower, 190);
  Star(p, upper, 42);
  Delta(p, lower, 44);
  p.setPen(LinePen(Qt::black, 7));
  const QPointF arrowTail = lower + QPointF(104, 104), arrowTip = lower + QPointF(-104, -104);
  // The shaft stops 20 pixels short on each axis of the tip, where the arrow head is drawn.
  p.drawLine(arrowTail, arrowTip + QPointF(20, 20));
  FillArrowHead(p, arrowTip, 225, 44, 34, Qt::black);
  Line(p, {kMainX, lower.y() + 95}, {kMainX, generator.y() - 95});
  Circle(p, generator, 190);
  FillTextCentred(p, "G", 88, generator + QPointF(-1, 0.5), Qt::black);

  // Excitation branch: excitation transformer, field breaker 41E, field winding.
  const QPointF smallUpper(kBranchX, 712), smallLower(kBranchX, 776);
  const QPointF e41Hinge(kBranchX, 962), e41Cross(kBranchX, 1058);
  Line(p, {kMainX, kJunctionY}, {kBranchX, kJunctionY});
  Line(p, {kBranchX, kJunctionY}, {kBranchX, smallUpper.y() - 47.5});
  Circle(p, smallUpper, 95);
  Circle(p, smallLower, 95);
  Star(p, smallUpper, 21);
  Delta(p, smallLower, 22);
  Line(p, {kBranchX, smallLower.y() + 47.5}, e41Hinge);
  FillTextAt(p, "41E", kLabelHeight, 66, 1021, Qt::black);
  Line(p, e41Cross, {kBranchX, kBottomY});

  constexpr double windingX = 438, amplitude = 22, windingTop = 1088, windingBottom = 1210;
  Line(p, {kBranchX, kBottomY}, {windingX, kBottomY});
  QPainterPath winding;
  winding.moveTo(windingX, kBottomY);
  winding.lineTo(windingX, windingBottom);
  constexpr int zigs = 7;
  for (int i = 0; i < zigs; ++i) {
    // Each zig is 122/7 pixels high, and the points sit at the middle of each step, alternating
    // right and left: the first is at y ≈ 1201.3, x = 460.
    const double y = windingBottom - (i + 0.5) * (windingBottom - windingTop) / zigs;
    winding.lineTo(windingX + (i % 2 ? -amplitude : amplitude), y);
  }
  winding.lineTo(windingX, windingTop);
  winding.lineTo(windingX, windingTop - 14);
  p.strokePath(winding, QPen(Qt::black, kStroke, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));

  Breaker(p, g52Cross, g52Hinge, generatorClosed, -1);
  Breaker(p, e41Cross, e41Hinge, fieldClosed, 1);
  p.end();
  return picture;
}
