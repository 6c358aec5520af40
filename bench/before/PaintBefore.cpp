// Frozen from chart/Paint.cpp as commit 99886d4 left it.
#include "bench/before/PaintBefore.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "bench/before/ChartBefore.h"

namespace before {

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

void PaintBevel(QPainter& painter, const Outline& outline, int64_t raisedEffect) {
  if (raisedEffect == 0) return;
  const double width = double(std::min<int64_t>(std::abs(raisedEffect), 64));
  // Opaque shades: see-through ones would cost a blend over the whole frame.
  const QColor light(248, 248, 248);
  const QColor dark(112, 112, 112);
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

void PaintEdge(QPainter& painter, const Outline& outline, int64_t edgeColor) {
  if (IsInvisible(edgeColor)) return;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(
      QPen(BrushOf(edgeColor, outline.rect), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(outline.Path(0.5));
}

}  // namespace chart

}  // namespace before
