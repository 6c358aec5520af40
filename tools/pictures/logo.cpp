/*
 * Paints the synchroscope logo at 200 by 199 pixels on a transparent background: a dark rounded
 * bezel with four screws, a glass ring round a white dial, a green mark at the top, curved SLOW
 * and FAST arrows, a label and an upright pointer on a hub. Points on the dial come from OnDial,
 * which takes degrees clockwise from the top and a radius. The layers are painted back to front,
 * so each later fill covers what lies under it, and reordering the steps changes what shows.
 */
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/pictures/drawings.h"
#include "tools/pictures/painting.h"

namespace {

constexpr int kWidth = 200, kHeight = 199;
const QPointF kCentre(100, 99.5);
const QColor kRed(214, 18, 18);

// Screen y grows downwards, hence the minus on the cosine: 0 degrees is straight up and 90 is to
// the right, so OnDial(90, 48) is (148, 99.5).
QPointF OnDial(double degreesFromTop, double radius) {
  const double a = degreesFromTop * M_PI / 180;
  return kCentre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

void Screw(QPainter& p, QPointF centre, double slantDegrees) {
  // The gradient's focus sits 2 pixels up and to the left of the head, so the head looks lit from
  // the upper left.
  QRadialGradient head(centre + QPointF(-2, -2), 8);
  head.setColorAt(0, QColor(214, 214, 214));
  head.setColorAt(1, QColor(96, 96, 96));
  QPainterPath disc;
  disc.addEllipse(centre, 6.5, 6.5);
  p.fillPath(disc, head);
  p.strokePath(disc, QPen(QColor(10, 10, 10), 1));
  const double a = slantDegrees * M_PI / 180;
  // The slot is 10 pixels long. Its angle is measured from +x with y downwards, so positive slants
  // turn clockwise on screen.
  const QPointF d(5 * std::cos(a), 5 * std::sin(a));
  p.setPen(QPen(QColor(40, 40, 40), 1.8, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centre - d, centre + d);
}

// A curved arrow along the dial from near the top, its head pointing away from the top.
void SideArrow(QPainter& p, int side) {
  constexpr double radius = 56, from = 16, to = 64;
  QPainterPath arc;
  arc.moveTo(OnDial(side * from, radius));
  // The stroked line stops 9 degrees short of the tip, about 8.8 pixels of arc at radius 56, so
  // the 11-pixel head drawn next covers the line's flat end.
  for (double a = from; a <= to - 9; a += 1) arc.lineTo(OnDial(side * a, radius));
  p.strokePath(arc, QPen(Qt::black, 3.2, Qt::SolidLine, Qt::FlatCap));
  const QPointF tip = OnDial(side * to, radius);
  // The tangent at the tip, pointing away from the top (clockwise on the right).
  const double t = side * to * M_PI / 180;
  // For side 1 this gives 64 degrees, down and to the right. For side -1 it gives 116, down and to
  // the left, in the screen angles that FillArrowHead takes.
  const double direction = std::atan2(side * std::sin(t), side * std::cos(t)) * 180 / M_PI;
  FillArrowHead(p, tip, direction, 11, 10, Qt::black);
}

}  // namespace

QImage DrawLogo() {
  QImage picture = NewPicture(kWidth, kHeight, true);
  QPainter p;
  BeginPainting(p, picture);

  // Square black bezel with rounded corners, a little lighter towards the top.
  QPainterPath bezel;
  bezel.addRoundedRect(QRectF(3, 3, kWidth - 6, kHeight - 6), 16, 16);
  QLinearGradient black(0, 3, 0, kHeight - 3);
  black.setColorAt(0, QColor(46, 46, 48));
  black.setColorAt(1, QColor(8, 8, 8));
  p.fillPath(bezel, black);
  p.strokePath(bezel, QPen(QColor(0, 0, 0), 1.2));
  Screw(p, {17, 17}, 35);
  Screw(p, {kWidth - 17, 17}, -20);
  Screw(p, {17, kHeight - 17.5}, 70);
  Screw(p, {kWidth - 17, kHeight - 17.5}, 10);

  // Glass ring round the dial.
  QConicalGradient glass(kCentre, 45);
  glass.setColorAt(0, QColor(232, 240, 248));
  glass.setColorAt(0.25, QColor(150, 164, 182));
  glass.setColorAt(0.5, QColor(214, 226, 238));
  glass.setColorAt(0.75, QColor(120, 134, 152));
  glass.setColorAt(1, QColor(232, 240, 248));
  QPainterPath ring;
  ring.addEllipse(kCentre, 84, 84);
  // The white dial drawn next covers the middle, so only an 8-pixel band of glass, from radius 84
  // down to 76, stays visible.
  p.fillPath(ring, glass);
  QPainterPath dial;
  dial.addEllipse(kCentre, 76, 76);
  p.fillPath(dial, Qt::white);
  p.strokePath(dial, QPen(QColor(60, 60, 60), 1));

  // Green mark at the top: in phase.
  QPainterPath mark;
  mark.addRoundedRect(QRectF(kCentre.x() - 4, kCentre.y() - 73, 8, 10), 1.5, 1.5);
  p.fillPath(mark, QColor(20, 170, 40));

  SideArrow(p, -1);
  SideArrow(p, 1);
  FillTextCentred(p, "SLOW", 10, OnDial(-90, 48) + QPointF(-2, -7), kRed);
  FillTextCentred(p, "FAST", 10, OnDial(90, 48) + QPointF(2, -7), kRed);
  FillTextCentred(p, "SYNCHROSCOPE", 8.5, kCentre + QPointF(0, 34), Qt::black);

  // Short wedge pointer straight up, on a grey hub with a slotted screw.
  QPainterPath pointer;
  // The base of the wedge lies on the centre row and is hidden by the 12-pixel hub painted after
  // it.
  pointer.moveTo(kCentre + QPointF(0, -58));
  pointer.lineTo(kCentre + QPointF(7, 0));
  pointer.lineTo(kCentre + QPointF(-7, 0));
  pointer.closeSubpath();
  p.fillPath(pointer, Qt::black);
  QRadialGradient hubShade(kCentre + QPointF(-4, -4), 16);
  hubShade.setColorAt(0, QColor(200, 200, 200));
  hubShade.setColorAt(1, QColor(110, 110, 110));
  QPainterPath hub;
  hub.addEllipse(kCentre, 12, 12);
  p.fillPath(hub, hubShade);
  p.strokePath(hub, QPen(QColor(50, 50, 50), 1));
  Screw(p, kCentre, 0);
  p.end();
  return picture;
}
