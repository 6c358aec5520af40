/*
 * Draws the score pictures. Numbers 1 to 5 are cartoon faces on transparent canvases of their own
 * sizes, and 9 is an opaque trophy on white. For a face, SetFaceUnits sets the transform, FaceBase
 * paints the shaded disc, and one expression is then drawn on top. All of this is in face units,
 * where the face is the unit circle, and pen widths use the same units so they scale with it.
 * Numbers 1 to 4 choose their own expression, and 5 takes the default branch, Weary.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/pictures/drawings.h"
#include "tools/pictures/painting.h"

namespace {

const QColor kFeature(102, 69, 0);  // eyes, brows and mouths
const QColor kTeeth(255, 255, 255);

// Draws in face units: the face is the unit circle centred on the origin, y downwards. The
// result window stretches every score picture over a 91 x 80 canvas, so the face is drawn
// as the ellipse that this stretch turns into a circle.
void SetFaceUnits(QPainter& p, QSize size) {
  // Worked example for 198 x 180: squeeze = (198/91)/(180/80) ≈ 0.967 and radius = min(90,
  // 99/0.967 ≈ 102.4) - 3 = 87. The face then spans about 168 by 174 pixels, and both half-axes
  // become about 38.7 pixels once stretched to 91 x 80. The 3-pixel margin keeps the outline
  // stroke on the canvas.
  const double squeeze = (size.width() / 91.0) / (size.height() / 80.0);
  const double radius = std::min(size.height() / 2.0, size.width() / 2.0 / squeeze) - 3;
  p.translate(size.width() / 2.0, size.height() / 2.0);
  p.scale(radius * squeeze, radius);
}

QPen FeaturePen(double width) {
  return QPen(kFeature, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void FaceBase(QPainter& p) {
  // The gradient runs from y -1 to y 1 in face units, the top and bottom of the face, shading from
  // yellow at the top to orange at the bottom.
  QLinearGradient fill(0, -1, 0, 1);
  fill.setColorAt(0, QColor(255, 226, 74));
  fill.setColorAt(0.55, QColor(253, 196, 44));
  fill.setColorAt(1, QColor(244, 136, 24));
  QPainterPath face;
  face.addEllipse(QPointF(0, 0), 1, 1);
  p.fillPath(face, fill);
  // A soft highlight at the upper left gives the face some roundness.
  QRadialGradient shine(QPointF(-0.35, -0.45), 0.8);
  shine.setColorAt(0, QColor(255, 255, 210, 110));
  shine.setColorAt(1, QColor(255, 255, 210, 0));
  p.fillPath(face, shine);
  p.strokePath(face, QPen(QColor(206, 118, 10), 0.035));
}

// A closed eye drawn as an upward arc, as when laughing.
void HappyEye(QPainter& p, double x) {
  QPainterPath arc;
  arc.moveTo(x - 0.17, -0.12);
  // y grows downwards, so control points at -0.36 lift the middle of the arc above its ends at
  // -0.12.
  arc.cubicTo(x - 0.12, -0.36, x + 0.12, -0.36, x + 0.17, -0.12);
  p.strokePath(arc, FeaturePen(0.1));
}

// Fills an open mouth with its teeth: `upper` and `lower` give how far the teeth reach into the
// mouth from its top and bottom edges (face units).
void OpenMouth(QPainter& p, const QPainterPath& mouth, double upper, double lower) {
  const QRectF box = mouth.boundingRect();
  p.save();
  // Clipping to the mouth lets plain rectangles fill its inside and gives the teeth bands its
  // shape. The clip is removed before the outline is stroked, or half of the stroke would be cut
  // away.
  p.setClipPath(mouth);
  p.fillRect(box, QColor(70, 34, 8));
  if (upper > 0) p.fillRect(QRectF(box.left(), box.top(), box.width(), upper), kTeeth);
  if (lower > 0) p.fillRect(QRectF(box.left(), box.bottom() - lower, box.width(), lower), kTeeth);
  p.restore();
  p.strokePath(mouth, FeaturePen(0.06));
}

void Grinning(QPainter& p) {
  HappyEye(p, -0.36);
  HappyEye(p, 0.36);
  QPainterPath mouth;
  // The top edge sags between its ends at y 0.1 and the bottom reaches 0.74, so the box runs from
  // 0.1 to 0.74. The upper teeth then cover 0.1 to 0.29 and the lower teeth 0.61 to 0.74.
  mouth.moveTo(-0.64, 0.1);
  mouth.cubicTo(-0.3, 0.16, 0.3, 0.16, 0.64, 0.1);
  mouth.cubicTo(0.58, 0.58, 0.3, 0.74, 0, 0.74);
  mouth.cubicTo(-0.3, 0.74, -0.58, 0.58, -0.64, 0.1);
  OpenMouth(p, mouth, 0.19, 0.13);
}

void Smiling(QPainter& p) {
  for (double x : {-0.58, 0.58}) {
    QRadialGradient cheek(QPointF(x, 0.22), 0.22);
    cheek.setColorAt(0, QColor(255, 110, 120, 190));
    cheek.setColorAt(0.6, QColor(255, 110, 120, 120));
    cheek.setColorAt(1, QColor(255, 110, 120, 0));
    // The pen is off so the ellipse is only filled. The gradient is fully transparent from radius
    // 0.22 outwards, so the blush has no hard edge.
    p.setPen(Qt::NoPen);
    p.setBrush(cheek);
    p.drawEllipse(QPointF(x, 0.22), 0.24, 0.17);
  }
  HappyEye(p, -0.36);
  HappyEye(p, 0.36);
  QPainterPath smile;
  smile.moveTo(-0.48, 0.24);
  smile.cubicTo(-0.3, 0.58, 0.3, 0.58, 0.48, 0.24);
  p.strokePath(smile, FeaturePen(0.1));
}

void RollingEyes(QPainter& p) {
  for (double x : {-0.33, 0.33}) {
    QPainterPath eye;
    eye.addEllipse(QPointF(x, -0.18), 0.25, 0.31);
    p.fillPath(eye, Qt::white);
    p.strokePath(eye, FeaturePen(0.05));
    QPainterPath pupil;
    // The pupils sit high in the whites, centred at -0.35 in eyes centred at -0.18, so the eyes
    // look upwards.
    pupil.addEllipse(QPointF(x, -0.35), 0.13, 0.12);
    p.fillPath(pupil, kFeature);
  }
  QPainterPath mouth;
  mouth.moveTo(-0.22, 0.48);
  mouth.lineTo(0.22, 0.48);
  p.strokePath(mouth, FeaturePen(0.1));
}

void SlightlyFrowning(QPainter& p) {
  for (double x : {-0.32, 0.32}) {
    QPainterPath eye;
    eye.addEllipse(QPointF(x, -0.2), 0.095, 0.15);
    p.fillPath(eye, kFeature);
  }
  QPainterPath mouth;
  mouth.moveTo(-0.36, 0.52);
  // Control points above the ends (y 0.3 against 0.52) bow the line upwards into a frown.
  mouth.cubicTo(-0.2, 0.3, 0.2, 0.3, 0.36, 0.52);
  p.strokePath(mouth, FeaturePen(0.1));
}

void Weary(QPainter& p) {
  for (int side : {-1, 1}) {
    QPainterPath brow;
    // Each brow rises from its outer end at y -0.38 to its inner end at -0.56, and side mirrors it
    // for the left eye.
    brow.moveTo(side * 0.64, -0.38);
    brow.lineTo(side * 0.22, -0.56);
    p.strokePath(brow, FeaturePen(0.09));
    // Squeezed shut: an arrow-head pointing towards the nose.
    QPainterPath eye;
    eye.moveTo(side * 0.58, -0.3);
    eye.lineTo(side * 0.26, -0.16);
    eye.lineTo(side * 0.58, -0.02);
    p.strokePath(eye, FeaturePen(0.1));
  }
  QPainterPath mouth;
  mouth.moveTo(-0.5, 0.64);
  mouth.cubicTo(-0.46, 0.2, -0.22, 0.12, 0, 0.12);
  mouth.cubicTo(0.22, 0.12, 0.46, 0.2, 0.5, 0.64);
  mouth.cubicTo(0.3, 0.56, -0.3, 0.56, -0.5, 0.64);
  OpenMouth(p, mouth, 0.14, 0);
}

QImage Trophy() {
  constexpr int width = 196, height = 199;
  QImage picture = NewPicture(width, height, false);
  QPainter p;
  BeginPainting(p, picture);
  p.fillRect(picture.rect(), Qt::white);
  const double cx = width / 2.0;

  // The horizontal gradient spans the part's own left and right edges, so each gold piece is
  // shaded across its own width.
  auto gold = [](double left, double right) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(176, 122, 8));
    g.setColorAt(0.3, QColor(255, 226, 110));
    g.setColorAt(0.55, QColor(240, 190, 40));
    g.setColorAt(1, QColor(166, 112, 6));
    return g;
  };
  const QColor goldEdge(140, 94, 4);

  // Handles behind the bowl.
  for (int side : {-1, 1}) {
    QPainterPath handle;
    handle.moveTo(cx + side * 40, 34);
    handle.cubicTo(cx + side * 86, 30, cx + side * 84, 88, cx + side * 30, 96);
    // Each handle is stroked twice, a wide dark pen under a narrower light one, which gives it a
    // dark edge. The cup painted next covers the handle ends.
    p.strokePath(handle, QPen(goldEdge, 13, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(handle, QPen(QColor(236, 184, 36), 8, Qt::SolidLine, Qt::RoundCap));
  }
  // Bowl, stem and foot.
  QPainterPath cup;
  cup.moveTo(cx - 52, 18);
  cup.lineTo(cx + 52, 18);
  cup.cubicTo(cx + 52, 78, cx + 34, 104, cx + 8, 112);
  cup.lineTo(cx + 8, 128);
  cup.cubicTo(cx + 12, 136, cx + 30, 140, cx + 34, 148);
  cup.lineTo(cx - 34, 148);
  cup.cubicTo(cx - 30, 140, cx - 12, 136, cx - 8, 128);
  cup.lineTo(cx - 8, 112);
  cup.cubicTo(cx - 34, 104, cx - 52, 78, cx - 52, 18);
  cup.closeSubpath();
  p.fillPath(cup, gold(cx - 52, cx + 52));
  p.strokePath(cup, QPen(goldEdge, 2));
  // The rim, seen slightly from above.
  QPainterPath rim;
  // Painted over the flat top edge of the bowl at y 18, the dark ellipse looks like the inside of
  // the rim.
  rim.addEllipse(QPointF(cx, 18), 52, 8);
  p.fillPath(rim, QColor(150, 100, 6));
  p.strokePath(rim, QPen(goldEdge, 2));
  // A knot on the stem.
  QPainterPath knot;
  knot.addRoundedRect(QRectF(cx - 14, 116, 28, 9), 4, 4);
  p.fillPath(knot, gold(cx - 14, cx + 14));
  p.strokePath(knot, QPen(goldEdge, 1.5));

  // Plinth with its plate.
  QLinearGradient wood(0, 148, 0, 192);
  wood.setColorAt(0, QColor(104, 58, 26));
  wood.setColorAt(1, QColor(62, 32, 12));
  QPainterPath plinth;
  plinth.addRoundedRect(QRectF(cx - 56, 148, 112, 44), 4, 4);
  p.fillPath(plinth, wood);
  p.strokePath(plinth, QPen(QColor(44, 22, 6), 2));
  QPainterPath plate;
  plate.addRoundedRect(QRectF(cx - 32, 158, 64, 24), 3, 3);
  p.fillPath(plate, gold(cx - 32, cx + 32));
  p.strokePath(plate, QPen(goldEdge, 1.5));
  // A star on the bowl.
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart alternate between radius 19 and radius 8, starting at the top,
    // which makes a five-pointed star centred at (cx, 58).
    const double r = i % 2 ? 8 : 19, a = i * M_PI / 5;
    const QPointF pt(cx + r * std::sin(a), 58 - r * std::cos(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.fillPath(star, QColor(255, 240, 170));
  p.strokePath(star, QPen(goldEdge, 1.5));
  p.end();
  return picture;
}

}  // namespace

QImage DrawScorePicture(int number) {
  // The trophy is handled before the size table, which holds only the five faces and is indexed by
  // number - 1.
  if (number == 9) return Trophy();
  static const QSize sizes[] = {{198, 180}, {200, 188}, {196, 182}, {188, 180}, {208, 182}};
  const QSize size = sizes[number - 1];
  QImage picture = NewPicture(size.width(), size.height(), true);
  QPainter p;
  BeginPainting(p, picture);
  SetFaceUnits(p, size);
  FaceBase(p);
  switch (number) {
    case 1:
      Grinning(p);
      break;
    case 2:
      Smiling(p);
      break;
    case 3:
      RollingEyes(p);
      break;
    case 4:
      SlightlyFrowning(p);
      break;
    default:
      Weary(p);
      break;
  }
  p.end();
  return picture;
}
