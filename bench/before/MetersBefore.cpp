// Frozen from chart/Meters.cpp as commit 99886d4 left it.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "bench/before/ChartBefore.h"
#include "bench/before/PaintBefore.h"

namespace before {

using namespace chart;

namespace {

// A scale never gets more ticks than this, whatever its steps.
constexpr double kMaxTicks = 5000;
// Pixel coordinates beyond this are far off any picture; such a pointer is not painted.
constexpr double kFarAway = 1e6;

constexpr const char* kScaleFont = "arial.ttf";

// Line widths beyond any picture's size are drawn at that size.
double PenWidth(int64_t width) {
  // Negative widths become 0 and wider ones are capped, so a width of 1500 paints with a
  // 1000-pixel pen.
  return double(std::clamp<int64_t>(width, 0, 1000));
}

// True when offset lies within a millionth of a step of a whole multiple: offset 30 with step 10
// gives n = 3, true; offset 25 gives 2.5, false. A zero, negative or NaN step never matches.
bool NearMultiple(double offset, double step) {
  if (!(step > 0)) return false;
  const double n = offset / step;
  return std::abs(n - std::round(n)) < 1e-6;
}

// Angle 0 points straight up and grows clockwise on screen, since y runs downwards: radius 10 at
// 90 degrees lands 10 pixels right of the centre, at 0 degrees 10 pixels above it.
QPointF Polar(QPointF center, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return center + QPointF(std::sin(a), -std::cos(a)) * radius;
}

QRectF Circle(QPointF center, double radius) {
  return QRectF(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
}

// A band between two radii from angle a1 to a2 (0 up, clockwise).
QPainterPath Sector(QPointF center, double inner, double outer, double a1, double a2) {
  QPainterPath path;
  // A full turn cannot be closed by arcs, so the ring is two ellipses whose odd-even fill leaves
  // the inner disc as a hole.
  if (std::abs(a2 - a1) >= 360) {
    path.addEllipse(Circle(center, outer));
    if (inner > 0) path.addEllipse(Circle(center, inner));
    path.setFillRule(Qt::OddEvenFill);
    return path;
  }
  // Qt counts arc angles counter-clockwise from three o'clock, so 90 - a turns the meter's angle
  // into Qt's, and the sweep is negated to run clockwise; a1 = 0 starts at Qt's 90, the top.
  path.arcMoveTo(Circle(center, outer), 90 - a1);
  path.arcTo(Circle(center, outer), 90 - a1, -(a2 - a1));
  if (inner > 0) {
    // The arc back along the inner circle runs from a2 to a1; arcTo first draws a straight line
    // from the outer arc's end to this arc's start, closing that side of the band.
    path.arcTo(Circle(center, inner), 90 - a2, a2 - a1);
  } else {
    // With no inner radius the band becomes a wedge that meets at the centre.
    path.lineTo(center);
  }
  path.closeSubpath();
  return path;
}

// Qt blends a tall see-through fill on a pool of threads, whose hand-over costs far more than
// painting a shape as small as a needle. So the shape is painted opaque on a layer of its own,
// which is laid over the picture at the colour's opacity in strips of a few rows.
void FillSeeThrough(QPainter& painter, const QPainterPath& shape, QColor color) {
  const QRect device(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height()));
  // One pixel of padding keeps antialiased edges, and clipping to the device keeps the layer no
  // larger than the picture.
  const QRect bounds = shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & device;
  // A shape wholly off the picture paints nothing.
  if (bounds.isEmpty()) return;
  QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  const double opacity = color.alphaF();
  {
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    layerPainter.translate(-bounds.topLeft());
    color.setAlpha(255);
    layerPainter.fillPath(shape, color);
  }
  const SavedPainter saved(painter);
  painter.setOpacity(painter.opacity() * opacity);
  constexpr int kStrip = 48;
  // Strips of 48 rows: a 100-row layer is laid down as 48, 48 and 4 rows.
  for (int y = 0; y < bounds.height(); y += kStrip) {
    painter.drawImage(QPoint(bounds.left(), bounds.top() + y), layer,
                      QRect(0, y, bounds.width(), std::min(kStrip, bounds.height() - y)));
  }
}

void FillShape(QPainter& painter, const QPainterPath& shape, int64_t fill, int64_t edge) {
  const QRectF area = shape.boundingRect();
  if (!IsInvisible(fill)) {
    const QBrush brush = BrushOf(fill, area);
    // The layer path is taken only for a solid see-through brush under an identity transform,
    // because the layer is placed at the shape's untransformed pixel bounds; gradients and opaque
    // colours are filled directly.
    if (brush.style() == Qt::SolidPattern && !brush.isOpaque() &&
        painter.transform().isIdentity()) {
      FillSeeThrough(painter, shape, brush.color());
    } else {
      painter.fillPath(shape, brush);
    }
  }
  // An edge equal to kSameAsFill draws no outline; any other visible edge is stroked one pixel
  // wide.
  if (edge != kSameAsFill && !IsInvisible(edge)) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(BrushOf(edge, area), 1.0));
    painter.drawPath(shape);
  }
}

// A scale label, laid out once however often it is drawn.
struct Label {
  // Laid out beforehand by MeasureLabel; DrawLabel only places it.
  QStaticText text;
  // The height comes from the font's ascent plus descent rather than the laid-out text.
  QSizeF size;
};

Label MeasureLabel(const QFont& font, const QFontMetricsF& metrics, const std::string& text) {
  QStaticText prepared(QString::fromStdString(text));
  prepared.setTextFormat(Qt::PlainText);
  prepared.prepare(QTransform(), font);
  return Label{prepared, QSizeF(prepared.size().width(), metrics.ascent() + metrics.descent())};
}

void DrawLabel(QPainter& painter, const Label& label, QPointF topLeft) {
  // The text takes the painter's current pen, so callers set the colour first.
  painter.drawStaticText(topLeft, label.text);
}

}  // namespace

// ---- CDBaseMeterMBS ----

void CDBaseMeterMBS::setScale(double lowerLimit, double upperLimit, double majorTickInc,
                              double minorTickInc, double microTickInc) {
  // Nothing is checked here: a lower limit above the upper one makes the scale run downwards, and
  // Ticks handles that case.
  hasScale_ = true;
  lower_ = lowerLimit;
  upper_ = upperLimit;
  majorInc_ = majorTickInc;
  minorInc_ = minorTickInc;
  microInc_ = microTickInc;
}

void CDBaseMeterMBS::setLineWidth(int64_t axisWidth, int64_t majorTickWidth, int64_t minorTickWidth,
                                  int64_t microTickWidth) {
  // A width of zero or less leaves that line out: PaintScale skips such axes and tick levels.
  axisWidth_ = axisWidth;
  majorWidth_ = majorTickWidth;
  minorWidth_ = minorTickWidth;
  microWidth_ = microTickWidth;
}

std::shared_ptr<CDMeterPointerMBS> CDBaseMeterMBS::addPointer(double value, int64_t fillColor,
                                                              int64_t edgeColor) {
  // The pointer is kept as a layer of the meter and also handed back, so the caller can change it
  // later.
  auto pointer = std::make_shared<CDMeterPointerMBS>(value, fillColor, edgeColor, 6);
  AddLayer(nullptr, pointer);
  return pointer;
}

std::vector<CDBaseMeterMBS::Tick> CDBaseMeterMBS::Ticks() const {
  std::vector<Tick> ticks;
  const double span = upper_ - lower_;
  // Without a scale, or with a zero or non-finite span, there are no ticks.
  if (!hasScale_ || !std::isfinite(span) || span == 0) return ticks;
  const double steps[3] = {majorInc_, minorInc_, microInc_};
  const TickLevel levels[3] = {TickLevel::kMajor, TickLevel::kMinor, TickLevel::kMicro};
  for (int level = 0; level < 3; ++level) {
    const double step = steps[level];
    if (!(step > 0) || !std::isfinite(step)) continue;
    // The 1e-9 slack keeps the last tick when span / step should be whole but rounds just below
    // it. With lower 0, upper 100, major 20 and minor 10: six majors at 0 to 100, and minors only
    // at 10, 30, 50, 70 and 90, since the rest coincide with majors.
    const double count = std::floor(std::abs(span) / step + 1e-9);
    // A level that would exceed the limit is left out entirely rather than cut short.
    if (count > kMaxTicks) continue;
    for (int i = 0; i <= int(count); ++i) {
      const double offset = i * step;
      bool coarser = false;
      // Coincidence is judged on the offset from the lower limit, not on the value itself.
      for (int c = 0; c < level; ++c) coarser = coarser || NearMultiple(offset, steps[c]);
      if (coarser) continue;
      // A negative span walks down from the lower limit.
      ticks.push_back(Tick{span > 0 ? lower_ + offset : lower_ - offset, levels[level]});
    }
  }
  return ticks;
}

std::string CDBaseMeterMBS::ScaleLabel(double value) {
  char text[32];
  // Ten significant digits hide rounding noise, so 0.1 + 0.2 prints 0.3; a negative zero is
  // replaced by 0.0 so it prints "0", not "-0".
  std::snprintf(text, sizeof text, "%.10g", value == 0 ? 0.0 : value);
  return text;
}

double CDBaseMeterMBS::Fraction(double value) const {
  // Gives 0 at the lower limit and 1 at the upper, and values past them fall outside 0 to 1; a
  // zero span gives infinity or NaN, which callers screen with isfinite or isnan.
  return (value - lower_) / (upper_ - lower_);
}

int64_t CDBaseMeterMBS::TickWidth(TickLevel level) const {
  switch (level) {
    case TickLevel::kMajor:
      return majorWidth_;
    case TickLevel::kMinor:
      return minorWidth_;
    default:
      return microWidth_;
  }
}

// ---- CDAngularMeterMBS ----

CDAngularMeterMBS::CDAngularMeterMBS(int64_t width, int64_t height, int64_t bgColor,
                                     int64_t edgeColor, int64_t raisedEffect)
    : CDBaseMeterMBS(width, height, bgColor, edgeColor, raisedEffect) {}

// Angles are in degrees with 0 up and clockwise growth, as in Polar.
void CDAngularMeterMBS::setMeter(int64_t cx, int64_t cy, int64_t radius, double startAngle,
                                 double endAngle) {
  cx_ = cx;
  cy_ = cy;
  radius_ = radius;
  startAngle_ = startAngle;
  endAngle_ = endAngle;
}

void CDAngularMeterMBS::addRing(int64_t startRadius, int64_t endRadius, int64_t fillColor,
                                int64_t edgeColor) {
  // The two radii may come in either order; PaintFace sorts them.
  rings_.push_back(Ring{startRadius, endRadius, fillColor, edgeColor});
}

void CDAngularMeterMBS::addZone(double startValue, double endValue, int64_t fillColor,
                                int64_t edgeColor) {
  zones_.push_back(Zone{startValue, endValue, fillColor, edgeColor});
}

std::shared_ptr<CDMeterPointerMBS> CDAngularMeterMBS::addPointer(double value, int64_t fillColor,
                                                                 int64_t edgeColor,
                                                                 int64_t pointerType) {
  auto pointer = std::make_shared<CDMeterPointerMBS>(value, fillColor, edgeColor, pointerType);
  AddLayer(nullptr, pointer);
  return pointer;
}

double CDAngularMeterMBS::AngleOf(double value) const {
  // Scale from 0 to 100 on -135 to 135 degrees: value 25 gives fraction 0.25, so -135 + 0.25 × 270
  // = -67.5 degrees.
  return startAngle_ + Fraction(value) * (endAngle_ - startAngle_);
}

void CDAngularMeterMBS::PaintFace(QPainter& painter) const {
  const QPointF center = Center();
  for (const Ring& ring : rings_) {
    const double inner = double(std::min(ring.startRadius, ring.endRadius));
    const double outer = double(std::max(ring.startRadius, ring.endRadius));
    // A ring whose outer radius is not positive is skipped; a negative inner radius is raised to
    // 0, filling a whole disc.
    if (outer <= 0) continue;
    FillShape(painter, Sector(center, std::max(inner, 0.0), outer, 0, 360), ring.fillColor,
              ring.edgeColor);
  }
  // Zones are a band just inside the scale, under the ticks.
  const double r = double(radius_);
  const double zoneInner = r * 0.78;
  const double lo = std::min(startAngle_, endAngle_);
  const double hi = std::max(startAngle_, endAngle_);
  for (const Zone& zone : zones_) {
    double a1 = AngleOf(zone.startValue);
    double a2 = AngleOf(zone.endValue);
    if (!std::isfinite(a1) || !std::isfinite(a2)) continue;
    if (a1 > a2) std::swap(a1, a2);
    // Zones are clipped to the meter's sweep, whichever way it runs, so a zone past the upper
    // limit stops at the scale's end and one wholly outside it draws nothing.
    a1 = std::max(a1, lo);
    a2 = std::min(a2, hi);
    if (a2 <= a1) continue;
    FillShape(painter, Sector(center, zoneInner, r, a1, a2), zone.fillColor, zone.edgeColor);
  }
  // The scale is painted last, over the rings and zones.
  PaintScale(painter);
}

CDAngularMeterMBS::TickLengths CDAngularMeterMBS::Lengths() const {
  const double r = double(radius_);
  // Major, minor and micro tick lengths grow with the radius but keep a floor: radius 100 gives
  // 13, 10 and 4.2; radius 20 gives 5, 3.5 and 2.
  return TickLengths{std::max(5.0, r * 0.13), std::max(3.5, r * 0.1), std::max(2.0, r * 0.042)};
}

std::vector<CDBaseMeterMBS::Tick> CDAngularMeterMBS::DialTicks() const {
  std::vector<Tick> ticks = Ticks();
  // On a full circle the last tick falls on the first: keep it, and its label, once.
  if (std::abs(endAngle_ - startAngle_) >= 360 - 1e-9) {
    std::erase_if(ticks, [this](const Tick& tick) {
      // On a 0 to 360 scale over a full turn with majors every 90, the tick at 360 is dropped
      // while the one at the lower limit stays.
      return tick.value != lower_ && NearMultiple(AngleOf(tick.value) - startAngle_, 360);
    });
  }
  return ticks;
}

void CDAngularMeterMBS::PaintScale(QPainter& painter) const {
  const QPointF center = Center();
  const double r = double(radius_);
  // PaintOverlay returns for the same cases.
  if (r <= 0 || !hasScale_) return;
  const QColor line = ColorOf(kLineColor);
  if (axisWidth_ > 0) {
    QPainterPath arc;
    // Same angle conversion as Sector.
    arc.arcMoveTo(Circle(center, r), 90 - startAngle_);
    arc.arcTo(Circle(center, r), 90 - startAngle_, -(endAngle_ - startAngle_));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, PenWidth(axisWidth_), Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
  }
  const TickLengths lengths = Lengths();
  const std::vector<Tick> ticks = DialTicks();
  // Finer levels are drawn first, so major ticks end up on top.
  for (const TickLevel level : {TickLevel::kMicro, TickLevel::kMinor, TickLevel::kMajor}) {
    const int64_t width = TickWidth(level);
    if (width <= 0) continue;
    const double length = level == TickLevel::kMajor   ? lengths.major
                          : level == TickLevel::kMinor ? lengths.minor
                                                       : lengths.micro;
    // An odd width on whole pixels, so that upright and level ticks stay sharp.
    const QPointF snap = width % 2 == 1 ? QPointF(0.5, 0.5) : QPointF(0, 0);
    // All ticks of one level go out in one drawLines call with one pen.
    QVector<QLineF> lines;
    for (const Tick& tick : ticks) {
      if (tick.level != level) continue;
      const double a = AngleOf(tick.value);
      lines << QLineF(Polar(center, r, a) + snap, Polar(center, r - length, a) + snap);
    }
    painter.setPen(QPen(line, PenWidth(width), Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines);
  }
}

void CDAngularMeterMBS::PaintOverlay(QPainter& painter) const {
  const QPointF center = Center();
  const double r = double(radius_);
  if (r <= 0 || !hasScale_) return;
  const double majorLength = Lengths().major;
  // Meters of radius 70 or more get 8.5-point labels, smaller ones 7.5.
  const QFont font = FontFor(kScaleFont, r >= 70 ? 8.5 : 7.5);
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  // The numbers stay readable where a needle passes under them: each sits on a light halo.
  const QColor halo(255, 255, 255, 150);
  const QColor text = ColorOf(kTextColor);
  // Only major ticks are labelled, and DialTicks keeps a full circle from getting its first label
  // twice.
  for (const Tick& tick : DialTicks()) {
    if (tick.level != TickLevel::kMajor) continue;
    const double a = AngleOf(tick.value);
    const Label label = MeasureLabel(font, metrics, ScaleLabel(tick.value));
    const double rad = a * std::numbers::pi / 180.0;
    // The label's half-extent along the radius: at 0 degrees it is half the height, at 90 half the
    // width, so the near edge stays 1.5 pixels inside the tick's end in every direction.
    const double reach = std::abs(std::sin(rad)) * label.size.width() / 2 +
                         std::abs(std::cos(rad)) * label.size.height() / 2;
    const QPointF mid = Polar(center, r - majorLength - 1.5 - reach, a);
    const QPointF topLeft = mid - QPointF(label.size.width() / 2, label.size.height() / 2);
    painter.setPen(halo);
    // Four copies shifted one pixel each way form the halo before the text goes on top.
    for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
      DrawLabel(painter, label, topLeft + offset);
    }
    painter.setPen(text);
    DrawLabel(painter, label, topLeft);
  }
}

void CDAngularMeterMBS::PaintPointer(QPainter& painter, const CDMeterPointerMBS& pointer) const {
  const double a = AngleOf(pointer.Value());
  // A zero span gives no angle and no pointer.
  if (!std::isfinite(a)) return;
  const double r = double(radius_);
  const QPointF c = Center();
  const double rad = a * std::numbers::pi / 180.0;
  // along points to the value and across is along turned a quarter clockwise.
  const QPointF along(std::sin(rad), -std::cos(rad));
  const QPointF across(std::cos(rad), std::sin(rad));
  const double reach = r * 0.96;
  const double tail = r * 0.2;
  const double half = std::max(1.6, r * 0.035);
  QPolygonF needle;
  // For radius 100 the tip sits at 96, the widest points 3.5 either side of the centre, and the
  // tail 20 behind it, narrowed to 70 percent of that width.
  needle << c + along * reach << c + across * half << c - along * tail + across * half * 0.7
         << c - along * tail - across * half * 0.7 << c - across * half << c + along * reach;
  // Needle and hub are filled as one shape, so a see-through colour is not doubled where they
  // overlap.
  QPainterPath shape;
  // Winding fill keeps the overlap of needle and hub filled rather than punched out as odd-even
  // would.
  shape.setFillRule(Qt::WindingFill);
  shape.addPolygon(needle);
  // The hub's radius is 7.5 percent of the meter's, at least 3 pixels.
  shape.addEllipse(Circle(c, std::max(3.0, r * 0.075)));
  FillShape(painter, shape, pointer.FillColor(), pointer.EdgeColor());
}

// ---- CDLinearMeterMBS ----

CDLinearMeterMBS::CDLinearMeterMBS(int64_t width, int64_t height, int64_t bgColor,
                                   int64_t edgeColor, int64_t raisedEffect)
    : CDBaseMeterMBS(width, height, bgColor, edgeColor, raisedEffect) {}

void CDLinearMeterMBS::setMeter(int64_t leftX, int64_t topY, int64_t width, int64_t height,
                                int64_t axisPos, bool isReversed) {
  leftX_ = leftX;
  topY_ = topY;
  barWidth_ = width;
  barHeight_ = height;
  axisPos_ = axisPos;
  isReversed_ = isReversed;
}

std::shared_ptr<CDTextBoxMBS> CDLinearMeterMBS::addZone(double startValue, double endValue,
                                                        int64_t colorvalue,
                                                        const std::string& label) {
  // The zone's text box is handed back so the caller can change it; PaintFace draws it at the
  // zone's centre.
  auto box = std::make_shared<CDTextBoxMBS>(0, 0, label, "", 8, kTextColor, 5, 0, false);
  zones_.push_back(Zone{startValue, endValue, colorvalue, box});
  return box;
}

QRectF CDLinearMeterMBS::BarRect() const {
  return QRectF(double(leftX_), double(topY_), double(barWidth_), double(barHeight_));
}

// The lower limit sits at the bottom of a vertical bar and the left of a horizontal one unless
// reversed. Top 10, height 200, scale 0 to 100, value 25: 10 + 200 × 0.75 = 160.
double CDLinearMeterMBS::PositionOf(double value) const {
  const double f = Fraction(value);
  if (Vertical()) {
    return double(topY_) + double(barHeight_) * (isReversed_ ? f : 1 - f);
  }
  return double(leftX_) + double(barWidth_) * (isReversed_ ? 1 - f : f);
}

void CDLinearMeterMBS::PaintFace(QPainter& painter) const {
  const QRectF bar = BarRect();
  // Zones colour the bar only; whatever lies beyond the scale is not shown.
  const double lo = Vertical() ? bar.top() : bar.left();
  const double hi = Vertical() ? bar.bottom() : bar.right();
  for (const Zone& zone : zones_) {
    double p1 = PositionOf(zone.startValue);
    double p2 = PositionOf(zone.endValue);
    // Only NaN is dropped; infinite positions are clipped to the bar's ends below.
    if (std::isnan(p1) || std::isnan(p2)) continue;
    if (p1 > p2) std::swap(p1, p2);
    p1 = std::max(p1, lo);
    p2 = std::min(p2, hi);
    if (p2 <= p1) continue;
    const QRectF area = Vertical() ? QRectF(bar.left(), p1, bar.width(), p2 - p1)
                                   : QRectF(p1, bar.top(), p2 - p1, bar.height());
    if (!IsInvisible(zone.colorvalue)) painter.fillRect(area, BrushOf(zone.colorvalue, area));
    // The label is drawn even when the zone's colour is invisible, provided it has text.
    if (!zone.label->Text().empty()) zone.label->PaintAt(painter, area.center(), 5);
  }
  PaintScale(painter);
}

CDLinearMeterMBS::AxisFrame CDLinearMeterMBS::Frame() const {
  const QRectF bar = BarRect();
  // Only 6, 8 and 2 are told apart; any other value takes the default layout.
  switch (axisPos_) {
    case 6:
      return {bar.topRight(), QPointF(0, 1), QPointF(1, 0), QPointF(-bar.width(), 0)};
    case 8:
      return {bar.topLeft(), QPointF(1, 0), QPointF(0, -1), QPointF(0, bar.height())};
    case 2:
      return {bar.bottomLeft(), QPointF(1, 0), QPointF(0, 1), QPointF(0, -bar.height())};
    default:
      return {bar.topLeft(), QPointF(0, 1), QPointF(-1, 0), QPointF(bar.width(), 0)};
  }
}

bool CDLinearMeterMBS::Vertical() const {
  // Orientation follows the axis position alone, not the bar's proportions.
  return Frame().along.y() != 0;
}

QPointF CDLinearMeterMBS::AxisFrame::At(double position) const {
  // `position` is a pixel coordinate along the scale; the frame keeps the other one.
  return along.x() != 0 ? QPointF(position, origin.y()) : QPointF(origin.x(), position);
}

void CDLinearMeterMBS::PaintScale(QPainter& painter) const {
  if (!hasScale_) return;
  const QRectF bar = BarRect();
  const AxisFrame frame = Frame();
  const QColor line = ColorOf(kLineColor);
  painter.setBrush(Qt::NoBrush);
  // The bar's outline, heavier on the scale's side.
  painter.setPen(QPen(QColor(128, 128, 128), 1.0));
  // Inset by half a pixel so the one-pixel outline falls on whole pixels inside the bar.
  painter.drawRect(bar.adjusted(0.5, 0.5, -0.5, -0.5));
  if (axisWidth_ > 0) {
    const double length = frame.along.x() != 0 ? bar.width() : bar.height();
    painter.setPen(QPen(line, PenWidth(axisWidth_), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(frame.origin, frame.origin + frame.along * length);
  }

  const double majorLength = 4;
  const double minorLength = 3;
  const double microLength = 2;
  const double kLabelGap = 1.5;
  const QFont font = FontFor(kScaleFont, 7.5);
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  // All levels go in one pass, with the pen set per tick.
  for (const Tick& tick : Ticks()) {
    const double length = tick.level == TickLevel::kMajor   ? majorLength
                          : tick.level == TickLevel::kMinor ? minorLength
                                                            : microLength;
    // Ticks run from the scale's edge into the bar, so the labels get the room beside it.
    const QPointF from = frame.At(PositionOf(tick.value));
    const int64_t width = TickWidth(tick.level);
    if (width > 0) {
      painter.setPen(QPen(line, PenWidth(width), Qt::SolidLine, Qt::FlatCap));
      // Ticks have fixed lengths of 4, 3 and 2 pixels, whatever the bar's size.
      painter.drawLine(from, from - frame.outward * length);
    }
    if (tick.level != TickLevel::kMajor) continue;
    const Label label = MeasureLabel(font, metrics, ScaleLabel(tick.value));
    // The label's near side touches the gap, centred on the tick.
    const QPointF half(label.size.width() / 2, label.size.height() / 2);
    const QPointF toCentre(frame.outward.x() * half.x(), frame.outward.y() * half.y());
    // Outward (1, 0), a 20 × 10 label and a tick at (50, 30) give centre (61.5, 30) and top left
    // (51.5, 25).
    const QPointF centre = from + frame.outward * kLabelGap + toCentre;
    painter.setPen(ColorOf(kTextColor));
    DrawLabel(painter, label, centre - half);
  }
}

void CDLinearMeterMBS::PaintPointer(QPainter& painter, const CDMeterPointerMBS& pointer) const {
  const double p = PositionOf(pointer.Value());
  // Off-scale values inside the limit are still drawn; ones further than a million pixels away are
  // not.
  if (!std::isfinite(p) || std::abs(p) > kFarAway) return;
  const AxisFrame frame = Frame();
  // A line across the bar and an arrowhead on the side away from the scale, pointing at it,
  // as one outline. s: distance from the arrow's tip away from the bar; t: offset along the
  // scale.
  constexpr double kHalfLine = 1;
  constexpr double kHeadLength = 7;
  constexpr double kHeadHalf = 4.5;
  const QPointF tip = frame.At(p) + frame.across;
  const QPointF away = -frame.outward;
  const double span = std::hypot(frame.across.x(), frame.across.y());
  // The head's sides, widening from nothing at the tip to 4.5 at s = 7, reach the line's
  // half-width 1 at s = 7 × 1 / 4.5 ≈ 1.56, where line and head join.
  const double joint = kHeadLength * kHalfLine / kHeadHalf;
  const auto at = [&](double s, double t) { return tip + away * s + frame.along * t; };
  QPolygonF outline;
  // The line starts at s = -span, the bar's other side, and runs to the joint before the head
  // spreads.
  outline << at(-span, -kHalfLine) << at(joint, -kHalfLine) << at(kHeadLength, -kHeadHalf)
          << at(kHeadLength, kHeadHalf) << at(joint, kHalfLine) << at(-span, kHalfLine);
  QPainterPath shape;
  shape.addPolygon(outline);
  shape.closeSubpath();
  FillShape(painter, shape, pointer.FillColor(), pointer.EdgeColor());
}

}  // namespace before
