// Frozen from chart/Paint.h as commit 99886d4 left it.
#pragma once

// Painting helpers shared by the charts.

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>

namespace before {

namespace chart {

// Shading codes: a tag bit above the colour, the light's angle (0 to 359) in the bits above
// the 32 colour bits.
inline constexpr int64_t kShadingTag = int64_t(1) << 44;

bool IsShading(int64_t code);
// A code that paints nothing: a transparency of 0xFF (palette codes excepted).
bool IsInvisible(int64_t code);
// The flat colour of a code; a shading gives its base colour.
QColor ColorOf(int64_t code);
// The brush for a code filling `area`; shadings spread over `area`.
QBrush BrushOf(int64_t code, const QRectF& area);

// A rectangle with rounded corners, radii clockwise from the top left.
struct Outline {
  QRectF rect;
  double radii[4] = {0, 0, 0, 0};

  // The outline moved `inset` pixels inwards.
  QPainterPath Path(double inset = 0) const;
  Outline Inset(double inset) const;
};

// Paints a bevel of |raisedEffect| pixels just inside `outline`: light on the top and left and
// dark on the bottom and right when raised (> 0), the other way round when sunken (< 0).
void PaintBevel(QPainter& painter, const Outline& outline, int64_t raisedEffect);

// Saves the painter's state and restores it when the scope ends, on every way out.
class SavedPainter {
 public:
  explicit SavedPainter(QPainter& painter);
  ~SavedPainter();
  SavedPainter(const SavedPainter&) = delete;
  SavedPainter& operator=(const SavedPainter&) = delete;

 private:
  QPainter& painter_;
};

// Strokes a one-pixel edge just inside `outline`, unless the code is invisible.
void PaintEdge(QPainter& painter, const Outline& outline, int64_t edgeColor);

}  // namespace chart

}  // namespace before
