#include "chart/Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "chart/Chart.h"

namespace chart {

namespace {

QColor Mix(const QColor& c, const QColor& with, double t) {
  return QColor::fromRgbF(float(c.redF() + (with.redF() - c.redF()) * t),
                          float(c.greenF() + (with.greenF() - c.greenF()) * t),
                          float(c.blueF() + (with.blueF() - c.blueF()) * t), c.alphaF());
}

QColor PaletteColor(int64_t code) {
  switch (code) {
    case kBackgroundColor:
      return QColor(255, 255, 255);
    default:  // lines and text
      return QColor(0, 0, 0);
  }
}

bool IsPalette(int64_t code) {
  return code >= kBackgroundColor && code <= 0xFFFF00FF;
}

}  // namespace

bool IsShading(int64_t code) {
  return code > 0 && (code & kShadingTag) != 0;
}

bool IsInvisible(int64_t code) {
  if (code < 0 || IsShading(code) || IsPalette(code)) return false;
  return ((code >> 24) & 0xFF) == 0xFF;
}

QColor ColorOf(int64_t code) {
  if (IsPalette(code)) return PaletteColor(code);
  const uint32_t argb = uint32_t(code & 0xFFFFFFFF);
  return QColor(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF),
                255 - int(argb >> 24));
}

QBrush BrushOf(int64_t code, const QRectF& area) {
  if (!IsShading(code)) return QBrush(ColorOf(code));
  const QColor base = ColorOf(code);
  const int degrees = int((code >> 32) & 0x1FF);
  const double angle = double(degrees) * std::numbers::pi / 180.0;
  // Exact for the four main directions: an upright shading takes the painter's fast path.
  const double dx = degrees % 180 == 90 ? 0.0 : std::cos(angle);
  const double dy = degrees % 180 == 0 ? 0.0 : -std::sin(angle);
  const double reach = std::abs(dx) * area.width() / 2 + std::abs(dy) * area.height() / 2;
  const QPointF c = area.center();
  QLinearGradient gradient(c + QPointF(dx, dy) * reach, c - QPointF(dx, dy) * reach);
  // Brushed metal: a bright sheen near the light, the body colour, a soft glint on the far side.
  const QColor white(255, 255, 255, base.alpha());
  const QColor black(0, 0, 0, base.alpha());
  gradient.setColorAt(0.0, Mix(base, white, 0.55));
  gradient.setColorAt(0.22, Mix(base, white, 0.85));
  gradient.setColorAt(0.5, base);
  gradient.setColorAt(0.78, Mix(base, black, 0.12));
  gradient.setColorAt(1.0, Mix(base, white, 0.3));
  return QBrush(gradient);
}

QPainterPath Outline::Path(double inset) const {
  const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
  QPainterPath path;
  if (r.width() <= 0 || r.height() <= 0) return path;
  const double limit = std::min(r.width(), r.height()) / 2;
  double k[4];
  for (int i = 0; i < 4; ++i) k[i] = std::clamp(radii[i] - inset, 0.0, limit);
  if (k[0] == 0 && k[1] == 0 && k[2] == 0 && k[3] == 0) {
    path.addRect(r);
    return path;
  }
  path.moveTo(r.left() + k[0], r.top());
  path.lineTo(r.right() - k[1], r.top());
  path.arcTo(r.right() - 2 * k[1], r.top(), 2 * k[1], 2 * k[1], 90, -90);
  path.lineTo(r.right(), r.bottom() - k[2]);
  path.arcTo(r.right() - 2 * k[2], r.bottom() - 2 * k[2], 2 * k[2], 2 * k[2], 0, -90);
  path.lineTo(r.left() + k[3], r.bottom());
  path.arcTo(r.left(), r.bottom() - 2 * k[3], 2 * k[3], 2 * k[3], 270, -90);
  path.lineTo(r.left(), r.top() + k[0]);
  path.arcTo(r.left(), r.top(), 2 * k[0], 2 * k[0], 180, -90);
  path.closeSubpath();
  return path;
}

QPainterPath Outline::Corners() const {
  // The same arcs as Path()'s, each closed through its corner of `rect`: no more than the
  // corners to fill, where the rectangle less the whole outline would have the fill run along
  // every side for nothing.
  const QRectF& r = rect;
  QPainterPath path;
  if (r.width() <= 0 || r.height() <= 0) return path;
  const double limit = std::min(r.width(), r.height()) / 2;
  double k[4];
  for (int i = 0; i < 4; ++i) k[i] = std::clamp(radii[i], 0.0, limit);
  if (k[1] > 0) {
    path.moveTo(r.right() - k[1], r.top());
    path.arcTo(r.right() - 2 * k[1], r.top(), 2 * k[1], 2 * k[1], 90, -90);
    path.lineTo(r.topRight());
    path.closeSubpath();
  }
  if (k[2] > 0) {
    path.moveTo(r.right(), r.bottom() - k[2]);
    path.arcTo(r.right() - 2 * k[2], r.bottom() - 2 * k[2], 2 * k[2], 2 * k[2], 0, -90);
    path.lineTo(r.bottomRight());
    path.closeSubpath();
  }
  if (k[3] > 0) {
    path.moveTo(r.left() + k[3], r.bottom());
    path.arcTo(r.left(), r.bottom() - 2 * k[3], 2 * k[3], 2 * k[3], 270, -90);
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
  }
  if (k[0] > 0) {
    path.moveTo(r.left(), r.top() + k[0]);
    path.arcTo(r.left(), r.top(), 2 * k[0], 2 * k[0], 180, -90);
    path.lineTo(r.topLeft());
    path.closeSubpath();
  }
  path.setFillRule(Qt::OddEvenFill);
  return path;
}

Outline Outline::Inset(double inset) const {
  Outline o{rect.adjusted(inset, inset, -inset, -inset), {}};
  for (int i = 0; i < 4; ++i) o.radii[i] = std::max(0.0, radii[i] - inset);
  return o;
}

namespace {

// Starts a path at the point of a corner's arc at `angle`, or at the corner itself when the
// corner is square: Qt drops arcs on an empty rectangle, and the sides with them.
void MoveToCorner(QPainterPath& path, const QRectF& arc, QPointF corner, double angle) {
  if (arc.isEmpty())
    path.moveTo(corner);
  else
    path.arcMoveTo(arc, angle);
}

// Runs along a corner's arc, or to the corner itself when it is square.
void AlongCorner(QPainterPath& path, const QRectF& arc, QPointF corner, double start,
                 double sweep) {
  if (arc.isEmpty())
    path.lineTo(corner);
  else
    path.arcTo(arc, start, sweep);
}

}  // namespace

// The outline `inset` pixels inwards as two open halves split at the top-right and bottom-left
// corners: the top and left sides, then the right and bottom sides.
std::pair<QPainterPath, QPainterPath> Halves(const Outline& outline, double inset) {
  const QRectF r = outline.rect.adjusted(inset, inset, -inset, -inset);
  const double limit = std::max(0.0, std::min(r.width(), r.height()) / 2);
  double k[4];
  for (int i = 0; i < 4; ++i) k[i] = std::clamp(outline.radii[i] - inset, 0.0, limit);
  const QRectF tl(r.left(), r.top(), 2 * k[0], 2 * k[0]);
  const QRectF tr(r.right() - 2 * k[1], r.top(), 2 * k[1], 2 * k[1]);
  const QRectF br(r.right() - 2 * k[2], r.bottom() - 2 * k[2], 2 * k[2], 2 * k[2]);
  const QRectF bl(r.left(), r.bottom() - 2 * k[3], 2 * k[3], 2 * k[3]);
  QPainterPath first;
  MoveToCorner(first, bl, r.bottomLeft(), 225);
  AlongCorner(first, bl, r.bottomLeft(), 225, -45);
  AlongCorner(first, tl, r.topLeft(), 180, -90);
  AlongCorner(first, tr, r.topRight(), 90, -45);
  QPainterPath second;
  MoveToCorner(second, tr, r.topRight(), 45);
  AlongCorner(second, tr, r.topRight(), 45, -45);
  AlongCorner(second, br, r.bottomRight(), 0, -90);
  AlongCorner(second, bl, r.bottomLeft(), 270, -45);
  return {first, second};
}

namespace {

bool Whole(double v) {
  return std::isfinite(v) && v == std::floor(v);
}

// Whether the band `width` pixels wide just inside `outline` covers whole pixels only: a square
// outline on the pixel grid, a whole width, and a painter moved by whole pixels if at all. Such a
// band is painted as rectangles, the very pixels the stroker gives at a fraction of its cost.
bool OnPixelGrid(const QPainter& painter, const Outline& outline, double width) {
  const QTransform& transform = painter.transform();
  if (transform.type() > QTransform::TxTranslate) return false;
  if (!Whole(transform.dx()) || !Whole(transform.dy())) return false;
  const QRectF& r = outline.rect;
  if (!Whole(r.x()) || !Whole(r.y()) || !Whole(r.width()) || !Whole(r.height())) return false;
  if (!Whole(width) || r.width() < 2 * width || r.height() < 2 * width) return false;
  // Corners the inset makes square.
  return std::all_of(std::begin(outline.radii), std::end(outline.radii),
                     [&](double radius) { return radius <= width / 2; });
}

}  // namespace

namespace {

// PaintBevel's two strokes of an outline whose corners are all round, with whole radii larger
// than half the width, on whole pixels. Each side's straight part lies on whole pixels and is
// painted as a rectangle; each stroke's corners are stroked alone with the same pen, from a
// pixel along the side before the corner to a pixel after it. Those pixels of the sides are
// covered whole either way, and a pen fills one path as one shape, so the corners come out as
// the whole stroke paints them.
bool PaintRoundedBevelOnPixels(QPainter& painter, const Outline& outline, double width,
                               const QColor& first, const QColor& second) {
  if (width < 2 || !Whole(width / 2)) return false;
  const QTransform& transform = painter.transform();
  if (transform.type() > QTransform::TxTranslate) return false;
  if (!Whole(transform.dx()) || !Whole(transform.dy())) return false;
  const QRectF& o = outline.rect;
  if (!Whole(o.x()) || !Whole(o.y()) || !Whole(o.width()) || !Whole(o.height())) return false;
  const double half = width / 2;
  const QRectF r = o.adjusted(half, half, -half, -half);
  if (r.width() <= 0 || r.height() <= 0) return false;
  const double limit = std::min(r.width(), r.height()) / 2;
  const double* radii = outline.radii;
  double k[4];
  for (int i = 0; i < 4; ++i) {
    if (!Whole(radii[i]) || radii[i] - half <= 0 || radii[i] - half > limit) return false;
    k[i] = radii[i] - half;
  }
  // Room on each side for a pixel before and after the corners, and the square cap beyond.
  constexpr double kStep = 1;
  if (o.width() - radii[0] - radii[1] < 2 * (kStep + width) ||
      o.width() - radii[3] - radii[2] < 2 * (kStep + width) ||
      o.height() - radii[0] - radii[3] < 2 * (kStep + width) ||
      o.height() - radii[1] - radii[2] < 2 * (kStep + width)) {
    return false;
  }
  const QRectF tl(r.left(), r.top(), 2 * k[0], 2 * k[0]);
  const QRectF tr(r.right() - 2 * k[1], r.top(), 2 * k[1], 2 * k[1]);
  const QRectF br(r.right() - 2 * k[2], r.bottom() - 2 * k[2], 2 * k[2], 2 * k[2]);
  const QRectF bl(r.left(), r.bottom() - 2 * k[3], 2 * k[3], 2 * k[3]);
  // Where the straight part of each side begins and ends along it.
  const double topFrom = o.left() + radii[0], topTo = o.right() - radii[1];
  const double rightFrom = o.top() + radii[1], rightTo = o.bottom() - radii[2];
  const double bottomFrom = o.left() + radii[3], bottomTo = o.right() - radii[2];
  const double leftFrom = o.top() + radii[0], leftTo = o.bottom() - radii[3];

  painter.setBrush(Qt::NoBrush);
  painter.fillRect(QRectF(o.left(), leftFrom, width, leftTo - leftFrom), first);
  painter.fillRect(QRectF(topFrom, o.top(), topTo - topFrom, width), first);
  QPainterPath firstCorners;
  firstCorners.arcMoveTo(bl, 225);
  firstCorners.arcTo(bl, 225, -45);
  firstCorners.lineTo(r.left(), leftTo - kStep);
  firstCorners.moveTo(r.left(), leftFrom + kStep);
  firstCorners.arcTo(tl, 180, -90);
  firstCorners.lineTo(topFrom + kStep, r.top());
  firstCorners.moveTo(topTo - kStep, r.top());
  firstCorners.arcTo(tr, 90, -45);
  painter.setPen(QPen(first, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPath(firstCorners);

  painter.fillRect(QRectF(o.right() - width, rightFrom, width, rightTo - rightFrom), second);
  painter.fillRect(QRectF(bottomFrom, o.bottom() - width, bottomTo - bottomFrom, width), second);
  QPainterPath secondCorners;
  secondCorners.arcMoveTo(tr, 45);
  secondCorners.arcTo(tr, 45, -45);
  secondCorners.lineTo(r.right(), rightFrom + kStep);
  secondCorners.moveTo(r.right(), rightTo - kStep);
  secondCorners.arcTo(br, 0, -90);
  secondCorners.lineTo(bottomTo - kStep, r.bottom());
  secondCorners.moveTo(bottomFrom + kStep, r.bottom());
  secondCorners.arcTo(bl, 270, -45);
  painter.setPen(QPen(second, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(secondCorners);
  return true;
}

}  // namespace

void PaintBevel(QPainter& painter, const Outline& outline, int64_t raisedEffect) {
  if (raisedEffect == 0) return;
  const double width = double(std::min<int64_t>(std::abs(raisedEffect), 64));
  // Opaque shades: see-through ones would cost a blend over the whole frame.
  const QColor light(248, 248, 248);
  const QColor dark(112, 112, 112);
  if (Whole(width / 2) && OnPixelGrid(painter, outline, width)) {
    // The strokes below on whole pixels: the top and left sides whole, square caps and all;
    // the right and bottom sides from the middle of the first half's ends, over it.
    const QRectF& r = outline.rect;
    const QColor first = raisedEffect > 0 ? light : dark;
    const QColor second = raisedEffect > 0 ? dark : light;
    painter.fillRect(QRectF(r.left(), r.top(), width, r.height()), first);
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), width), first);
    painter.fillRect(QRectF(r.right() - width, r.top() + width / 2, width, r.height() - width / 2),
                     second);
    painter.fillRect(QRectF(r.left() + width / 2, r.bottom() - width, r.width() - width / 2, width),
                     second);
    return;
  }
  if (PaintRoundedBevelOnPixels(painter, outline, width, raisedEffect > 0 ? light : dark,
                                raisedEffect > 0 ? dark : light)) {
    return;
  }
  const auto [topLeft, bottomRight] = Halves(outline, width / 2);
  painter.setBrush(Qt::NoBrush);
  // The square cap closes the corners where the two halves meet.
  painter.setPen(
      QPen(raisedEffect > 0 ? light : dark, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPath(topLeft);
  painter.setPen(
      QPen(raisedEffect > 0 ? dark : light, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(bottomRight);
}

SavedPainter::SavedPainter(QPainter& painter) : painter_(painter) {
  painter_.save();
}

SavedPainter::~SavedPainter() {
  painter_.restore();
}

TextLine::TextLine(const QString& text, const QFont& font) : layout_(text, font) {
  layout_.setCacheEnabled(true);
  layout_.beginLayout();
  QTextLine line = layout_.createLine();
  if (line.isValid()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(1e9);
    line.setPosition(QPointF(0, 0));
  }
  layout_.endLayout();
  width_ = layout_.boundingRect().width();
}

void TextLine::Draw(QPainter& painter, QPointF topLeft) const {
  // Moved by the painter, as QStaticText is: glyphs at a fraction of a pixel round as they do
  // there.
  const QTransform transform = painter.transform();
  painter.translate(topLeft);
  layout_.draw(&painter, QPointF(0, 0));
  painter.setTransform(transform);
}

bool PaintEdgeOnPixels(QPainter& painter, const QRectF& rect, const QBrush& brush) {
  if (brush.style() != Qt::SolidPattern || !brush.isOpaque() ||
      !OnPixelGrid(painter, Outline{rect, {}}, 1)) {
    return false;
  }
  // The sides between the corners lie on whole pixels; the corner pixels get what the stroke
  // gives them, from a short stroke along each side (its far end lands on pixels already of the
  // same opaque colour, which it leaves as they are).
  const QRectF& r = rect;
  painter.fillRect(QRectF(r.left() + 1, r.top(), r.width() - 2, 1), brush);
  painter.fillRect(QRectF(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), brush);
  painter.fillRect(QRectF(r.left(), r.top() + 1, 1, r.height() - 2), brush);
  painter.fillRect(QRectF(r.right() - 1, r.top() + 1, 1, r.height() - 2), brush);
  const QRectF c = r.adjusted(0.5, 0.5, -0.5, -0.5);
  const QLineF ends[8] = {
      {c.topLeft(), c.topLeft() + QPointF(1, 0)},
      {c.topLeft(), c.topLeft() + QPointF(0, 1)},
      {c.topRight(), c.topRight() - QPointF(1, 0)},
      {c.topRight(), c.topRight() + QPointF(0, 1)},
      {c.bottomRight(), c.bottomRight() - QPointF(1, 0)},
      {c.bottomRight(), c.bottomRight() - QPointF(0, 1)},
      {c.bottomLeft(), c.bottomLeft() + QPointF(1, 0)},
      {c.bottomLeft(), c.bottomLeft() - QPointF(0, 1)},
  };
  painter.setBrush(Qt::NoBrush);
  // Flat ends: a closed outline has no caps at its corners.
  painter.setPen(QPen(brush, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawLines(ends, 8);
  return true;
}

namespace {

// PaintEdge's stroke of an outline whose corners are all round, with whole radii, on whole
// pixels and in one opaque colour: the straight sides lie on whole pixels, between corners that
// are stroked alone, each as an open arc. A one-pixel pen draws every piece of a path for itself
// and a flat end adds nothing, so the corners get the pixels the whole outline gives them (and a
// corner's last pixels land on a side's, already of the same opaque colour).
bool PaintRoundedEdgeOnPixels(QPainter& painter, const Outline& outline, const QBrush& brush) {
  if (brush.style() != Qt::SolidPattern || !brush.isOpaque()) return false;
  const QTransform& transform = painter.transform();
  if (transform.type() > QTransform::TxTranslate) return false;
  if (!Whole(transform.dx()) || !Whole(transform.dy())) return false;
  const QRectF& o = outline.rect;
  if (!Whole(o.x()) || !Whole(o.y()) || !Whole(o.width()) || !Whole(o.height())) return false;
  const QRectF r = o.adjusted(0.5, 0.5, -0.5, -0.5);
  if (r.width() <= 0 || r.height() <= 0) return false;
  const double limit = std::min(r.width(), r.height()) / 2;
  double k[4];
  for (int i = 0; i < 4; ++i) {
    const double radius = outline.radii[i];
    if (!Whole(radius) || radius < 1 || radius - 0.5 > limit) return false;
    k[i] = radius - 0.5;
  }
  painter.fillRect(QRectF(o.left() + outline.radii[0], o.top(),
                          o.width() - outline.radii[0] - outline.radii[1], 1),
                   brush);
  painter.fillRect(QRectF(o.right() - 1, o.top() + outline.radii[1], 1,
                          o.height() - outline.radii[1] - outline.radii[2]),
                   brush);
  painter.fillRect(QRectF(o.left() + outline.radii[3], o.bottom() - 1,
                          o.width() - outline.radii[3] - outline.radii[2], 1),
                   brush);
  painter.fillRect(QRectF(o.left(), o.top() + outline.radii[0], 1,
                          o.height() - outline.radii[0] - outline.radii[3]),
                   brush);
  const QRectF arcs[4] = {
      QRectF(r.left(), r.top(), 2 * k[0], 2 * k[0]),
      QRectF(r.right() - 2 * k[1], r.top(), 2 * k[1], 2 * k[1]),
      QRectF(r.right() - 2 * k[2], r.bottom() - 2 * k[2], 2 * k[2], 2 * k[2]),
      QRectF(r.left(), r.bottom() - 2 * k[3], 2 * k[3], 2 * k[3]),
  };
  // The outline runs clockwise from the top left; each corner the same way.
  const double starts[4] = {180, 90, 0, 270};
  QPainterPath corners;
  for (int i = 0; i < 4; ++i) {
    corners.arcMoveTo(arcs[i], starts[i]);
    corners.arcTo(arcs[i], starts[i], -90);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(brush, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(corners);
  return true;
}

}  // namespace

void PaintEdge(QPainter& painter, const Outline& outline, int64_t edgeColor) {
  if (IsInvisible(edgeColor)) return;
  const QBrush brush = BrushOf(edgeColor, outline.rect);
  const bool square = std::all_of(std::begin(outline.radii), std::end(outline.radii),
                                  [](double radius) { return radius <= 0.5; });
  if (square && PaintEdgeOnPixels(painter, outline.rect, brush)) return;
  if (!square && PaintRoundedEdgeOnPixels(painter, outline, brush)) return;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(brush, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(outline.Path(0.5));
}

}  // namespace chart
