/*
 * Builds each instrument meter as a fresh ChartDirector chart and returns it as a picture.
 * RenderMeter looks the kind up in a table of drawing functions. Each function makes its meter
 * object, sets frame, scale, zones, pointer and captions, and turns the result into a picture. The
 * meter object goes away when the function returns, so no chart state lasts between calls.
 */
#include "instruments/MeterRender.h"

#include <memory>
#include <string>

#include "chart/Chart.h"
#include "simulation/EngineMath.h"

namespace {

PicturePtr Synchroscope(double value) {
  const int64_t bg = CDBaseChartMBS::silverColor(90);
  auto m = std::make_unique<CDAngularMeterMBS>(210, 210, bg, 0x000000, -2);
  m->setRoundedFrame(0xFFFFFF, 10, -1, -1, -1);
  // The 0 to 360 scale spreads over the full circle, so the pointer angle in degrees equals the
  // value: 90 points right.
  m->setMeter(105, 105, 90, 0, 360);
  m->setScale(0, 360, 360, 15, 3);
  m->setLineWidth(0, 2, 1, 1);
  m->addRing(0, 140, CDBaseChartMBS::metalColor(0x9999DD, 90), chart::kSameAsFill);
  m->addRing(138, 140, 0x6666FF, chart::kSameAsFill);
  m->addZone(0, 360, 0x99FF99, chart::kSameAsFill);
  m->addText(100, 125, "SYNCHROSCOPE", "arialbd.ttf", 9, chart::kTextColor, 5, 0, false);
  m->addPointer(value, 0x40333399, chart::kSameAsFill, 6);
  return m->makeChartPicture();
}

// The kV and Hz bars: height, scale from `lower` to `upper` in steps of `major`, caption.
PicturePtr Bar(double value, int64_t height, double lower, double upper, double major,
               const std::string& caption) {
  const int64_t bg = CDBaseChartMBS::silverColor(90);
  auto m = std::make_unique<CDLinearMeterMBS>(50, height, bg, 0x000000, -2);
  m->setMeter(25, 30, 15, 100, 4, false);
  m->setScale(lower, upper, major, 0, 0);
  m->addZone(lower, upper, 0xFFFF66, "");
  m->addPointer(value, 0x000080, chart::kSameAsFill);
  m->addText(25, 5, caption, "arialbd.ttf", 8, 0x000088, 8, 0, false)
      ->setBackground(0x9999FF, chart::kSameAsFill, 0);
  const std::string readout = m->formatValue(value, "2");
  m->addText(25, 145, readout, "arial.ttf", 8, 0xFFFFFF, 2, 0, false)
      ->setBackground(0x000000, 0x000000, -1);
  return m->makeChartPicture();
}

PicturePtr TapBar(double value) {
  const int64_t bg = CDBaseChartMBS::silverColor(90);
  auto m = std::make_unique<CDLinearMeterMBS>(165, 60, bg, 0x000000, -2);
  m->setMeter(10, 20, 140, 10, 8, false);
  m->setScale(1, 13, 1, 0, 0);
  m->addPointer(value, 0x33FF33, chart::kSameAsFill);
  m->addText(10, 55, "Tap pos", "arialbd.ttf", 8, 0xC00000, 1, 0, false);
  const std::string readout = m->formatValue(value, "2");
  m->addText(193, 70, readout, "arial.ttf", 8, 0x33FF33, 3, 0, false)
      ->setBackground(0x000000, 0x000000, -1);
  return m->makeChartPicture();
}

PicturePtr AmpBar(double value) {
  // The value is multiplied by five onto the 0 to 100 scale: a value of 12 puts the pointer and
  // the end of the green zone at 60, and the rest of the bar is yellow.
  const double p = value * 5;
  const int64_t bg = CDBaseChartMBS::silverColor(90);
  auto m = std::make_unique<CDLinearMeterMBS>(50, 165, bg, 0x000000, -2);
  m->setMeter(25, 30, 15, 100, 4, false);
  m->setScale(0, 100, 10, 0, 0);
  m->addZone(0, p, 0x99FF99, "");
  m->addZone(p, 100, 0xFFFF66, "");
  m->addPointer(p, 0x000080, chart::kSameAsFill);
  m->addText(25, 5, "% Amp", "arialbd.ttf", 8, 0x000088, 8, 0, false)
      ->setBackground(0x9999FF, chart::kSameAsFill, 0);
  const std::string readout = m->formatValue(p, "1");
  m->addText(25, 160, readout, "arial.ttf", 8, 0xFFFFFF, 2, 0, false)
      ->setBackground(0x000000, 0x000000, -1);
  return m->makeChartPicture();
}

PicturePtr TapDial(double value) {
  const int64_t bg = CDBaseChartMBS::silverColor(90);
  auto m = std::make_unique<CDAngularMeterMBS>(125, 110, bg, 0x000000, 2);
  m->setRoundedFrame(0xFFFFFF, 10, -1, -1, -1);
  // Thirteen taps over 240 degrees put 20 degrees between taps, so tap 7 sits at 0, the top, and
  // taps 1 and 13 sit at -120 and 120.
  m->setMeter(60, 60, 55, -120, 120);
  m->setScale(1, 13, 1, 1, 1);
  m->addText(60, 95, "TAP pos", "arialbd.ttf", 12, chart::kTextColor, 5, 0, false);
  m->addPointer(value, 0x40666699, 0x000000, 6);
  return m->makeChartPicture();
}

// What each kind draws; a kind missing here draws nothing.
struct MeterDrawing {
  int64_t kind;
  PicturePtr (*draw)(double value);
};

// The table is searched in order and the first entry whose kind matches wins. The voltage bar
// reads 215 to 245 kV in steps of 5. The 50 Hz bar reads 49 to 51 and the 60 Hz bar, 10 pixels
// taller, reads 59 to 61, both in half-hertz steps.
constexpr MeterDrawing kMeterDrawings[] = {
    {engine::kSynchroscopeMeter, Synchroscope},
    {engine::kVoltageMeter, [](double v) { return Bar(v, 150, 215, 245, 5, "kV"); }},
    {engine::kFrequencyMeter50Hz, [](double v) { return Bar(v, 150, 49, 51, 0.5, "Hz"); }},
    {engine::kTapBarMeter, TapBar},
    {engine::kAmpMeter, AmpBar},
    {engine::kTapDialMeter, TapDial},
    {engine::kFrequencyMeter60Hz, [](double v) { return Bar(v, 160, 59, 61, 0.5, "Hz"); }},
};

}  // namespace

PicturePtr RenderMeter(int64_t kind, double value) {
  for (const MeterDrawing& meter : kMeterDrawings)
    if (meter.kind == kind) return meter.draw(value);
  return nullptr;
}
