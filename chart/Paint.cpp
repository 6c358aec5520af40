#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

#include "Chart.h"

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
  const double angle = double((code >> 32) & 0x1FF) * std::numbers::pi / 180.0;
  const double dx = std::cos(angle);
  const double dy = -std::sin(angle);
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

void PaintBevel(QPainter& painter, const QPainterPath& shape, int64_t raisedEffect) {
  if (raisedEffect == 0) return;
  const double width = double(std::min<int64_t>(std::abs(raisedEffect), 64));
  const QColor light(255, 255, 255, 190);
  const QColor dark(0, 0, 0, 110);
  const QColor first = raisedEffect > 0 ? light : dark;
  const QColor second = raisedEffect > 0 ? dark : light;
  // Split along the diagonal from the top-right to the bottom-left corner.
  QLinearGradient gradient(0, 0, 1, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0.0, first);
  gradient.setColorAt(0.4999, first);
  gradient.setColorAt(0.5, second);
  gradient.setColorAt(1.0, second);
  painter.save();
  painter.setClipPath(shape, Qt::IntersectClip);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(gradient), 2 * width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(shape);
  painter.restore();
}

void PaintEdge(QPainter& painter, const QPainterPath& shape, int64_t edgeColor) {
  if (IsInvisible(edgeColor)) return;
  painter.save();
  painter.setClipPath(shape, Qt::IntersectClip);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(BrushOf(edgeColor, shape.boundingRect()), 2.0));
  painter.drawPath(shape);
  painter.restore();
}

}  // namespace chart
