// Frozen from chart/Chart.cpp as commit 99886d4 left it.
#include "bench/before/ChartBefore.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bench/before/PaintBefore.h"

namespace before {

namespace chart {

QFont FontFor(const std::string& file, double size) {
  // Liberation Sans has Arial's metrics, so texts take the room they were laid out for.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(file == "arialbd.ttf");
  // Points at 96 dpi; whole pixels keep small digits crisp.
  const double pixels = std::isfinite(size) ? size * 96.0 / 72.0 : 0;
  // Example: 8 points becomes 8 × 96 / 72 ≈ 10.67 pixels, rounded to 11. A NaN or infinite size
  // becomes 0 and is clamped up to 1 pixel.
  font.setPixelSize(std::clamp(int(std::lround(std::clamp(pixels, 1.0, 1000.0))), 1, 1000));
  return font;
}

}  // namespace chart

using namespace chart;

namespace {

// Room between a text and the edges of its box.
constexpr double kTextMarginX = 2;
constexpr double kTextMarginY = 0;

// The first call only measures; the string is then sized to that length. The size + 1 lets
// snprintf write its terminating NUL into the string's own terminator. A negative result yields an
// empty string.
std::string Printed(const char* format, int precision, double value) {
  const int size = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(size_t(std::max(size, 0)), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, value);
  return text;
}

}  // namespace

// ---- CDBoxMBS, CDTextBoxMBS ----

void CDBoxMBS::setBackground(int64_t colorvalue, int64_t edgeColor, int64_t raisedEffect) {
  // A box that never gets this call paints only its text: no fill, edge or bevel.
  hasBackground_ = true;
  bgColor_ = colorvalue;
  edgeColor_ = edgeColor;
  raisedEffect_ = raisedEffect;
}

CDTextBoxMBS::CDTextBoxMBS(double x, double y, std::string text, std::string font, double fontsize,
                           int64_t fontcolor, int64_t alignment, double angle, bool vertical)
    : anchor_(x, y),
      text_(std::move(text)),
      font_(std::move(font)),
      fontsize_(fontsize),
      fontcolor_(fontcolor),
      alignment_(alignment),
      angle_(angle),
      vertical_(vertical) {}

void CDTextBoxMBS::Paint(QPainter& painter) const {
  PaintAt(painter, anchor_, alignment_);
}

void CDTextBoxMBS::PaintAt(QPainter& painter, QPointF anchor, int64_t alignment) const {
  // An empty text with a background still paints a box of margin width and one line's height.
  if (text_.empty() && !hasBackground_) return;
  const QFont font = FontFor(font_, fontsize_);
  const QFontMetricsF metrics(font);
  const QString text = QString::fromStdString(text_);
  std::vector<QStaticText> lines;
  const auto addLine = [&](const QString& line) {
    QStaticText prepared(line);
    prepared.setTextFormat(Qt::PlainText);
    prepared.prepare(QTransform(), font);
    lines.push_back(prepared);
  };
  // A vertical text gets one prepared line per character, stacked downward.
  if (vertical_) {
    for (const QChar ch : text) addLine(QString(ch));
  } else {
    addLine(text);
  }
  double textWidth = 0;
  for (const QStaticText& line : lines) textWidth = std::max(textWidth, line.size().width());
  // Lines are spaced by ascent plus descent, with no extra leading.
  const double lineHeight = metrics.ascent() + metrics.descent();
  const QSizeF box(textWidth + 2 * kTextMarginX,
                   lineHeight * double(lines.size()) + 2 * kTextMarginY);

  // Unknown codes fall back to 7, top left. For example, 5 gives column 1 and row 1, so the
  // rectangle starts half a box up and left and centres on the anchor. Code 3 gives column 2 and
  // row 2, placing the anchor at the bottom right.
  if (alignment < 1 || alignment > 9) alignment = 7;
  const int column = int((alignment - 1) % 3);                  // 0 left, 1 centre, 2 right
  const int row = alignment >= 7 ? 0 : alignment >= 4 ? 1 : 2;  // 0 top, 1 middle, 2 bottom
  const QRectF rect(-column * box.width() / 2, -row * box.height() / 2, box.width(), box.height());

  const SavedPainter saved(painter);
  painter.translate(anchor);
  // Qt turns positive degrees clockwise on screen, so the negation turns the text
  // counter-clockwise. A NaN or infinite angle leaves it unrotated.
  if (std::isfinite(angle_) && angle_ != 0) painter.rotate(-angle_);
  if (hasBackground_) {
    const Outline outline{rect, {}};
    if (!IsInvisible(bgColor_)) painter.fillRect(rect, BrushOf(bgColor_, rect));
    // kSameAsFill means no separate edge line, so the bevel then uses the full outline.
    const bool edged = edgeColor_ != kSameAsFill && !IsInvisible(edgeColor_);
    if (edged) PaintEdge(painter, outline, edgeColor_);
    // The bevel lies inside the edge line.
    PaintBevel(painter, edged ? outline.Inset(1) : outline, raisedEffect_);
  }
  if (!IsInvisible(fontcolor_)) {
    painter.setFont(font);
    painter.setPen(ColorOf(fontcolor_));
    double top = rect.top() + kTextMarginY;
    for (const QStaticText& line : lines) {
      // Each line is centred within the widest line's width.
      const double x = rect.left() + kTextMarginX + (textWidth - line.size().width()) / 2;
      painter.drawStaticText(QPointF(x, top), line);
      top += lineHeight;
    }
  }
}

// ---- CDBaseChartMBS ----

CDBaseChartMBS::CDBaseChartMBS(int64_t width, int64_t height, int64_t bgColor, int64_t edgeColor,
                               int64_t raisedEffect)
    : width_(width),
      height_(height),
      bgColor_(bgColor),
      edgeColor_(edgeColor),
      raisedEffect_(raisedEffect) {}

CDBaseChartMBS::~CDBaseChartMBS() = default;

int64_t CDBaseChartMBS::silverColor(int64_t angle) {
  return metalColor(0xD4D4D8, angle);
}

int64_t CDBaseChartMBS::metalColor(int64_t c, int64_t angle) {
  // The angle wraps into 0..359 for negative input too: -90 gives ((-90 % 360) + 360) % 360 = 270,
  // and 450 gives 90. It sits above bit 32 beside the base colour's low 32 bits, which is what
  // makes a shading code exceed 32 bits.
  const int64_t a = ((angle % 360) + 360) % 360;
  return kShadingTag | (a << 32) | (c & 0xFFFFFFFF);
}

void CDBaseChartMBS::setRoundedFrame(int64_t extColor, int64_t r1, int64_t r2, int64_t r3,
                                     int64_t r4) {
  rounded_ = true;
  extColor_ = extColor;
  radii_[0] = r1;
  // A negative radius repeats r1: radii 8, 4, -1, -1 give corners 8, 4, 8, 8.
  radii_[1] = r2 < 0 ? r1 : r2;
  radii_[2] = r3 < 0 ? r1 : r3;
  radii_[3] = r4 < 0 ? r1 : r4;
}

std::shared_ptr<CDTextBoxMBS> CDBaseChartMBS::addText(int64_t x, int64_t y, const std::string& text,
                                                      const std::string& font, double fontsize,
                                                      int64_t fontcolor, int64_t alignment,
                                                      double angle, bool vertical) {
  auto box = std::make_shared<CDTextBoxMBS>(double(x), double(y), text, font, fontsize, fontcolor,
                                            alignment, angle, vertical);
  // The layer holds the same shared box, and nothing is painted until makeChartPicture, so a later
  // setBackground on the returned box still shows.
  AddLayer(box, nullptr);
  return box;
}

std::string CDBaseChartMBS::formatValue(double value, const std::string& formatstring) const {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  // Only one or two digits count as a decimal count: "2" and "10" do, but "100" and "0.00" take
  // the shortest-form path.
  const bool digitsOnly = !formatstring.empty() && formatstring.size() <= 2 &&
                          std::all_of(formatstring.begin(), formatstring.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
  std::string text;
  if (digitsOnly) {
    text = Printed("%.*f", std::stoi(formatstring), value);
  } else {
    // The shortest form that still reads back as the same value.
    for (int precision = 1; precision <= 17; ++precision) {
      // Example: 0.1 reads back already at precision 1 as "0.1", while 230.456 needs precision 6.
      text = Printed("%.*g", precision, value);
      if (std::strtod(text.c_str(), nullptr) == value) break;
    }
  }
  // A value that rounds to zero is not shown as "-0.00".
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

PicturePtr CDBaseChartMBS::makeChartPicture() {
  auto picture = std::make_shared<Picture>(width_, height_);
  QImage& image = picture->Image();
  // When the image is null, the picture is returned as is, with nothing painted.
  if (image.isNull()) return picture;

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Outline frame{QRectF(0, 0, double(width_), double(height_)), {}};
  if (rounded_) {
    for (int i = 0; i < 4; ++i) frame.radii[i] = double(radii_[i]);
  }
  // The fill covers the whole rectangle, corners included; the exterior colour paints over them
  // later.
  if (!IsInvisible(bgColor_)) painter.fillRect(frame.rect, BrushOf(bgColor_, frame.rect));

  PaintFace(painter);
  // Paint order: face, then texts and pointers in the order added, then the overlay, the exterior
  // corners, the edge and the bevel.
  for (const Layer& layer : layers_) {
    if (layer.text) layer.text->Paint(painter);
    if (layer.pointer) PaintPointer(painter, *layer.pointer);
  }
  PaintOverlay(painter);

  // Whatever lies outside the rounded corners takes the exterior colour; painting it last
  // spares clipping everything before to the frame.
  if (rounded_ && !IsInvisible(extColor_)) {
    QPainterPath outside;
    outside.addRect(frame.rect);
    outside.addPath(frame.Path());
    // Odd-even filling of the full rectangle together with the rounded outline leaves only the
    // corner pieces between them.
    outside.setFillRule(Qt::OddEvenFill);
    painter.fillPath(outside, BrushOf(extColor_, frame.rect));
  }
  PaintEdge(painter, frame, edgeColor_);
  // The bevel lies inside the edge line.
  PaintBevel(painter, IsInvisible(edgeColor_) ? frame : frame.Inset(1), raisedEffect_);
  return picture;
}

// The base chart draws no face, pointer or overlay; the meter classes override these.
void CDBaseChartMBS::PaintFace(QPainter&) const {}

void CDBaseChartMBS::PaintPointer(QPainter&, const CDMeterPointerMBS&) const {}

void CDBaseChartMBS::PaintOverlay(QPainter&) const {}

void CDBaseChartMBS::AddLayer(std::shared_ptr<CDTextBoxMBS> text,
                              std::shared_ptr<CDMeterPointerMBS> pointer) {
  layers_.push_back(Layer{std::move(text), std::move(pointer)});
}

}  // namespace before
