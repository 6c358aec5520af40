// Frozen from chart/Chart.h as commit 99886d4 left it.
#pragma once

// The meter-drawing layer as it was before its drawing was made faster, kept unchanged (but
// for this namespace) so that benchmarks can run it side by side with chart/. The same for
// PaintBefore.h and MeterRenderBefore.h and their sources.
//
// A small meter-drawing layer on QPainter. A chart records what it is asked to draw and paints
// it all in makeChartPicture, so a text box can still be given a background after addText.
//
// Colour codes are 64-bit integers:
// - 0xAARRGGBB, where the top byte is the transparency (0x00 opaque, 0xFF invisible);
// - 0xFFFF0000 + n, entry n of the palette (0 background, 1 lines, 2 text);
// - -1 as an edge colour: no edge of its own (the fill's colour);
// - codes above 32 bits, made only by silverColor and metalColor, are shadings.
// Alignment codes follow the numeric keypad: 7 8 9 top, 4 5 6 middle, 1 2 3 bottom.

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Picture.h"

namespace before {

namespace chart {

inline constexpr int64_t kBackgroundColor = 0xFFFF0000;
inline constexpr int64_t kLineColor = 0xFFFF0001;
inline constexpr int64_t kTextColor = 0xFFFF0002;
inline constexpr int64_t kSameAsFill = -1;

// The installed face for a font file name: "arialbd.ttf" is the bold face of a sans-serif
// metric-compatible with Arial, every other name its regular face. `size` is in points at 96 dpi.
QFont FontFor(const std::string& file, double size);

}  // namespace chart

// A rectangle with an optional background, edge and bevel.
class CDBoxMBS {
 public:
  virtual ~CDBoxMBS() = default;

  // raisedEffect > 0 raises the box by that many pixels, < 0 sinks it.
  void setBackground(int64_t colorvalue, int64_t edgeColor = -1, int64_t raisedEffect = 0);

 protected:
  bool hasBackground_ = false;
  int64_t bgColor_ = 0;
  int64_t edgeColor_ = -1;
  int64_t raisedEffect_ = 0;
};

// A text anchored at the point where its alignment part lies.
class CDTextBoxMBS : public CDBoxMBS {
 public:
  CDTextBoxMBS(double x, double y, std::string text, std::string font, double fontsize,
               int64_t fontcolor, int64_t alignment, double angle, bool vertical);

  const std::string& Text() const { return text_; }

  // Paints at the box's own anchor.
  void Paint(QPainter& painter) const;
  // Paints with the anchor moved to `anchor` and the given alignment (zone labels).
  void PaintAt(QPainter& painter, QPointF anchor, int64_t alignment) const;

 private:
  QPointF anchor_;
  std::string text_;
  std::string font_;
  double fontsize_;
  int64_t fontcolor_;
  int64_t alignment_;
  double angle_;
  bool vertical_;
};

class CDMeterPointerMBS {
 public:
  CDMeterPointerMBS(double value, int64_t fillColor, int64_t edgeColor, int64_t pointerType)
      : value_(value), fillColor_(fillColor), edgeColor_(edgeColor), pointerType_(pointerType) {}

  double Value() const { return value_; }
  int64_t FillColor() const { return fillColor_; }
  int64_t EdgeColor() const { return edgeColor_; }
  int64_t PointerType() const { return pointerType_; }

 private:
  double value_;
  int64_t fillColor_;
  int64_t edgeColor_;
  int64_t pointerType_;
};

class CDBaseChartMBS {
 public:
  CDBaseChartMBS(int64_t width, int64_t height, int64_t bgColor = 0xFFFF0000,
                 int64_t edgeColor = 0xFF000000, int64_t raisedEffect = 0);
  virtual ~CDBaseChartMBS();
  CDBaseChartMBS(const CDBaseChartMBS&) = delete;
  CDBaseChartMBS& operator=(const CDBaseChartMBS&) = delete;

  // Shadings, lit from the direction `angle` (degrees; 90 lights from the top).
  static int64_t silverColor(int64_t angle = 90);
  static int64_t metalColor(int64_t c, int64_t angle = 90);

  // Corner radii clockwise from the top left; -1 repeats r1. extColor fills outside the corners.
  void setRoundedFrame(int64_t extColor = 0xFFFFFF, int64_t r1 = 10, int64_t r2 = -1,
                       int64_t r3 = -1, int64_t r4 = -1);

  // `angle` turns the text counter-clockwise about its anchor; `vertical` stacks the characters.
  std::shared_ptr<CDTextBoxMBS> addText(int64_t x, int64_t y, const std::string& text,
                                        const std::string& font = "", double fontsize = 8,
                                        int64_t fontcolor = 0xFFFF0002, int64_t alignment = 7,
                                        double angle = 0, bool vertical = false);

  // A bare number of digits as `formatstring` gives that many decimals ("2": "230.46"); any
  // other pattern writes the shortest text that reads back as the value.
  std::string formatValue(double value, const std::string& formatstring) const;

  PicturePtr makeChartPicture();

  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }

 protected:
  // The meter's face under everything added with addText or addPointer.
  virtual void PaintFace(QPainter& painter) const;
  virtual void PaintPointer(QPainter& painter, const CDMeterPointerMBS& pointer) const;
  // Over everything added with addText or addPointer.
  virtual void PaintOverlay(QPainter& painter) const;
  void AddLayer(std::shared_ptr<CDTextBoxMBS> text, std::shared_ptr<CDMeterPointerMBS> pointer);

 private:
  // Texts and pointers are painted in the order they were added.
  struct Layer {
    std::shared_ptr<CDTextBoxMBS> text;
    std::shared_ptr<CDMeterPointerMBS> pointer;
  };

  int64_t width_;
  int64_t height_;
  int64_t bgColor_;
  int64_t edgeColor_;
  int64_t raisedEffect_;
  bool rounded_ = false;
  int64_t extColor_ = 0xFFFFFF;
  int64_t radii_[4] = {0, 0, 0, 0};
  std::vector<Layer> layers_;
};

class CDBaseMeterMBS : public CDBaseChartMBS {
 public:
  using CDBaseChartMBS::CDBaseChartMBS;

  void setScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                double minorTickInc = 0, double microTickInc = 0);
  void setLineWidth(int64_t axisWidth, int64_t majorTickWidth = 1, int64_t minorTickWidth = 1,
                    int64_t microTickWidth = 1);
  std::shared_ptr<CDMeterPointerMBS> addPointer(double value, int64_t fillColor = 0xFFFF0001,
                                                int64_t edgeColor = -1);

 protected:
  enum class TickLevel { kMajor, kMinor, kMicro };
  struct Tick {
    double value;
    TickLevel level;
  };

  // Every tick of the scale once, the coarsest level winning where steps coincide.
  std::vector<Tick> Ticks() const;
  static std::string ScaleLabel(double value);
  // Position of `value` along the scale, 0 at the lower limit and 1 at the upper; not limited.
  double Fraction(double value) const;
  int64_t TickWidth(TickLevel level) const;

  bool hasScale_ = false;
  double lower_ = 0;
  double upper_ = 0;
  double majorInc_ = 0;
  double minorInc_ = 0;
  double microInc_ = 0;
  int64_t axisWidth_ = 1;
  int64_t majorWidth_ = 1;
  int64_t minorWidth_ = 1;
  int64_t microWidth_ = 1;
};

class CDAngularMeterMBS : public CDBaseMeterMBS {
 public:
  CDAngularMeterMBS(int64_t width, int64_t height, int64_t bgColor = 0xFFFF0000,
                    int64_t edgeColor = 0xFF000000, int64_t raisedEffect = 0);

  // Angles in degrees, 0 straight up, growing clockwise.
  void setMeter(int64_t cx, int64_t cy, int64_t radius, double startAngle, double endAngle);
  void addRing(int64_t startRadius, int64_t endRadius, int64_t fillColor, int64_t edgeColor = -1);
  void addZone(double startValue, double endValue, int64_t fillColor, int64_t edgeColor = -1);
  // Every pointer type is drawn as a slim needle on a hub.
  std::shared_ptr<CDMeterPointerMBS> addPointer(double value, int64_t fillColor,
                                                int64_t edgeColor = -1, int64_t pointerType = 6);

  // The angle at which `value` lies; not limited to the scale.
  double AngleOf(double value) const;
  QPointF Center() const { return QPointF(double(cx_), double(cy_)); }
  int64_t Radius() const { return radius_; }

 protected:
  void PaintFace(QPainter& painter) const override;
  void PaintPointer(QPainter& painter, const CDMeterPointerMBS& pointer) const override;
  void PaintOverlay(QPainter& painter) const override;

 private:
  struct Ring {
    int64_t startRadius, endRadius, fillColor, edgeColor;
  };
  struct Zone {
    double startValue, endValue;
    int64_t fillColor, edgeColor;
  };

  struct TickLengths {
    double major, minor, micro;
  };
  TickLengths Lengths() const;
  std::vector<Tick> DialTicks() const;
  void PaintScale(QPainter& painter) const;

  int64_t cx_ = 0;
  int64_t cy_ = 0;
  int64_t radius_ = 0;
  double startAngle_ = 0;
  double endAngle_ = 0;
  std::vector<Ring> rings_;
  std::vector<Zone> zones_;
};

class CDLinearMeterMBS : public CDBaseMeterMBS {
 public:
  CDLinearMeterMBS(int64_t width, int64_t height, int64_t bgColor = 0xFFFF0000,
                   int64_t edgeColor = 0xFF000000, int64_t raisedEffect = 0);

  // axisPos: 4 scale left of a vertical bar, 6 right of it, 8 above a horizontal bar, 2 below.
  void setMeter(int64_t leftX, int64_t topY, int64_t width, int64_t height, int64_t axisPos = 4,
                bool isReversed = false);
  // The returned box is the zone's label, drawn in the middle of the zone.
  std::shared_ptr<CDTextBoxMBS> addZone(double startValue, double endValue, int64_t colorvalue,
                                        const std::string& label = "");

  // A scale beside the bar (axis position 4, 6 or any unknown one, drawn as 4) runs upright.
  bool Vertical() const;
  // The pixel coordinate along the bar (y for a vertical bar, x for a horizontal one) at which
  // `value` lies; not limited to the scale.
  double PositionOf(double value) const;
  QRectF BarRect() const;

 protected:
  void PaintFace(QPainter& painter) const override;
  void PaintPointer(QPainter& painter, const CDMeterPointerMBS& pointer) const override;

 private:
  struct Zone {
    double startValue, endValue;
    int64_t colorvalue;
    std::shared_ptr<CDTextBoxMBS> label;
  };

  // The bar seen from its scale, worked out once from the axis position: `origin` is where the
  // scale's edge begins (top or left end), `along` the unit step along that edge, `outward` the
  // unit step from the bar across the edge to the labels, `across` the way from the scale's
  // edge to the bar's far edge.
  struct AxisFrame {
    QPointF origin, along, outward, across;
    // The point of the scale's edge at pixel coordinate `position` along the scale.
    QPointF At(double position) const;
  };
  AxisFrame Frame() const;
  void PaintScale(QPainter& painter) const;

  int64_t leftX_ = 0;
  int64_t topY_ = 0;
  int64_t barWidth_ = 0;
  int64_t barHeight_ = 0;
  int64_t axisPos_ = 4;
  bool isReversed_ = false;
  std::vector<Zone> zones_;
};

}  // namespace before
