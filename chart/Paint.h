#pragma once

// Painting helpers shared by the charts.

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTextLayout>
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

// A rectangle with rounded corners, radii clockwise from the top left.
struct Outline {
  QRectF rect;
  double radii[4] = {0, 0, 0, 0};

  // The outline moved `inset` pixels inwards.
  QPainterPath Path(double inset = 0) const;
  Outline Inset(double inset) const;
  // What lies inside `rect` but outside the outline: the area beyond each round corner's arc.
  QPainterPath Corners() const;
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

// One line of plain text, laid out once and drawn from its top left corner: the glyphs a
// QStaticText would place, without the recording painter that QStaticText lays them out with.
class TextLine {
 public:
  TextLine(const QString& text, const QFont& font);
  TextLine(const TextLine&) = delete;
  TextLine& operator=(const TextLine&) = delete;

  double Width() const { return width_; }
  void Draw(QPainter& painter, QPointF topLeft) const;

 private:
  QTextLayout layout_;
  double width_ = 0;
};

// Strokes the one-pixel edge just inside `rect` as a one-pixel pen along its middle does, where
// `rect` lies on whole pixels and the brush is one opaque colour; otherwise paints nothing and
// returns false.
bool PaintEdgeOnPixels(QPainter& painter, const QRectF& rect, const QBrush& brush);

// Strokes a one-pixel edge just inside `outline`, unless the code is invisible.
void PaintEdge(QPainter& painter, const Outline& outline, int64_t edgeColor);

}  // namespace chart
