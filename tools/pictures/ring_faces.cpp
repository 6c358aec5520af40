#include <QPainterPath>
#include <cmath>

#include "tools/pictures/drawings.h"
#include "tools/pictures/painting.h"

namespace {

constexpr int kWidth = 1338, kHeight = 1323;
const QColor kCornerGrey(193, 193, 193), kPanelGrey(164, 164, 164), kDiscGrey(230, 230, 230);
const QColor kLampDark(175, 44, 49), kLampLit(35, 246, 31);
const QPointF kDiscCentre(662, 660);
constexpr double kDiscDiameter = 1087, kLampDiameter = 46;

// The double-headed arrow between "GEN SLOW" and "GEN FAST", following the top of the disc.
void DrawSpeedArrow(QPainter& p) {
  constexpr double radius = 595, span = 33.5;  // degrees either side of the top
  constexpr double head = 52, stroke = 12;
  // Stop the line where the heads begin so that their tips stay sharp.
  const double trim = (head - 4) / radius * 180 / M_PI;
  QPainterPath arc;
  const QRectF box(kDiscCentre.x() - radius, kDiscCentre.y() - radius, 2 * radius, 2 * radius);
  arc.arcMoveTo(box, 90 + span - trim);
  arc.arcTo(box, 90 + span - trim, -2 * (span - trim));
  p.strokePath(arc, QPen(Qt::black, stroke, Qt::SolidLine, Qt::FlatCap));
  for (int side : {-1, 1}) {
    const double a = (90 + side * span) * M_PI / 180;  // counter-clockwise from +x
    const QPointF tip(kDiscCentre.x() + radius * std::cos(a),
                      kDiscCentre.y() - radius * std::sin(a));
    // The tangent there, pointing away from the top.
    const double direction = side < 0 ? span : 180 - span;
    FillArrowHead(p, tip, direction, head, 44, Qt::black);
  }
}

// A lamp sits in a dark socket, which keeps it round and distinct when shrunk.
void DrawLamp(QPainter& p, QPointF centre, bool lit) {
  FillDisc(p, centre, kLampDiameter + 8, QColor(72, 72, 72));
  FillDisc(p, centre, kLampDiameter, lit ? kLampLit : kLampDark);
}

}  // namespace

double LampAngle(int lampCount, int lamp) {
  if (lampCount == 36) return 10.0 * lamp;
  if (lamp <= 4) return 9.0 * lamp;
  if (lamp <= 20) return 18.0 * lamp - 36;
  return 9.0 * lamp + 144;
}

QPointF LampCentre(int lampCount, int lamp) {
  const QPointF centre = lampCount == 36 ? QPointF(661, 662) : QPointF(663, 662);
  const double radius = lampCount == 36 ? 475 : 472;
  const double a = LampAngle(lampCount, lamp) * M_PI / 180;
  // Whole-pixel centres give every lamp the same edge pixels, which compress well.
  return QPointF(std::round(centre.x() + radius * std::sin(a)),
                 std::round(centre.y() - radius * std::cos(a)));
}

QPointF SyncLampCentre() {
  return QPointF(661, 254);
}

QImage DrawRingFace(int lampCount, int face) {
  QImage picture = NewPicture(kWidth, kHeight, false);
  QPainter p;
  BeginPainting(p, picture);
  p.fillRect(picture.rect(), kCornerGrey);

  QPainterPath panel;
  panel.addRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 55, 55);
  p.fillPath(panel, kPanelGrey);
  p.strokePath(panel, QPen(Qt::black, 1));

  FillDisc(p, kDiscCentre, kDiscDiameter + 8, QColor(120, 120, 120));
  FillDisc(p, kDiscCentre, kDiscDiameter, kDiscGrey);

  for (int lamp = 1; lamp <= lampCount; ++lamp) {
    const bool lit = face == lamp || (face == lampCount + 1 && lamp == lampCount);
    DrawLamp(p, LampCentre(lampCount, lamp), lit);
  }
  DrawLamp(p, SyncLampCentre(), face == lampCount + 1);
  FillTextCentred(p, "SYNC", 48, QPointF(662.5, 323), Qt::black);

  FillTextCentred(p, "GEN", 48, QPointF(232.5, 132), Qt::black);
  FillTextCentred(p, "SLOW", 48, QPointF(232.5, 203), Qt::black);
  FillTextCentred(p, "GEN", 48, QPointF(1070, 123), Qt::black);
  FillTextCentred(p, "FAST", 48, QPointF(1070, 194), Qt::black);
  DrawSpeedArrow(p);

  FillTextCentred(p, "LAMP", 91, QPointF(662, 706.5), Qt::black);
  FillTextCentred(p, "SYNCHRO", 47, QPointF(658.5, 794.5), Qt::black);
  p.end();
  return picture;
}
