#pragma once

// Painting helpers shared by the charts.

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>

class QPainter;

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

// Paints a bevel of |raisedEffect| pixels inside the edge of `shape`: light on the top and left
// and dark on the bottom and right when raised (> 0), the other way round when sunken (< 0).
void PaintBevel(QPainter& painter, const QPainterPath& shape, int64_t raisedEffect);

// Strokes the edge of `shape` one pixel wide just inside it, unless the code is invisible.
void PaintEdge(QPainter& painter, const QPainterPath& shape, int64_t edgeColor);

}  // namespace chart
