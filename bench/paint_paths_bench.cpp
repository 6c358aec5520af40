// The program's hot path side by side: every paint decodes its picture afresh, through the
// framework's plain-PNG decoder ("new") or, as before it, through Qt's decoder and scaling
// ("old"), the two interleaved (bench/Paired.h). Measured through the program's own paint
// handlers at their canvas sizes, the meter renderer per kind, and one whole tick with the
// repaints it causes for each synchroscope style. The meter renderer's cases run the drawing as
// it was before it was made faster ("old", bench/before/) beside the one in chart/ ("new").
// tools/bench_table.py runs this and prints one table.
//
// Names are "group:case", which the table script reads.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <string>

#include "app/Kembit.h"
#include "app/Startup.h"
#include "bench/BenchmarkMain.h"
#include "bench/Paired.h"
#include "bench/before/MeterRenderBefore.h"
#include "framework/Application.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/pictures/pictures.h"

namespace {

std::shared_ptr<MainWindow> window;

// Runs `paint` on a canvas of the given size with Qt's decoder ("old") and the framework's
// ("new"), interleaved.
void Paint(benchmark::State& state, int width, int height,
           const std::function<void(Graphics&)>& paint) {
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  Graphics g(painter, width, height);
  RunPaired(state, {{"old",
                     [&] {
                       Picture::UseQtDecoderForEveryPng(true);
                       paint(g);
                     }},
                    {"new", [&] {
                       Picture::UseQtDecoderForEveryPng(false);
                       paint(g);
                     }}});
  Picture::UseQtDecoderForEveryPng(false);
}

struct PaintCase {
  std::string name;
  int width, height;
  std::function<void()> prepare;
  std::function<void(Graphics&)> paint;
};

std::vector<PaintCase> PaintCases() {
  auto app = [] { return AppInstance(); };
  return {
      {"Canvas1_Paint, 36-lamp ring dark", 210, 210, [=] { app()->dial1POS = 0; },
       [](Graphics& g) { window->Canvas1_Paint(window->Canvas1(), g, {}); }},
      // A lit lamp decodes the dark face first, then the lit one in its place.
      {"Canvas1_Paint, 36-lamp ring lamp 9 lit", 210, 210, [=] { app()->dial1POS = 9; },
       [](Graphics& g) { window->Canvas1_Paint(window->Canvas1(), g, {}); }},
      {"Canvas3_Paint, 24-lamp ring lamp 7 lit", 210, 210, [=] { app()->dial2POS = 7; },
       [](Graphics& g) { window->Canvas3_Paint(window->Canvas3(), g, {}); }},
      {"Digit_Paint, one cell", 38, 62, [] { window->PV = 2950.5; },
       [](Graphics& g) { window->Digit_Paint(window->Digit(2), g, {}); }},
      {"CanvasGauge_Paint, bezel", 270, 161, [] {},
       [](Graphics& g) { window->CanvasGauge_Paint(window->CanvasGauge(), g, {}); }},
      {"Canvas2_Paint, diagram", 272, 453, [=] { app()->Schematic = 1; },
       [](Graphics& g) { window->Canvas2_Paint(window->Canvas2(), g, {}); }},
      // The secondary windows' pictures, by the same routine their handlers use.
      {"score picture 9", 91, 80, [] {},
       [](Graphics& g) { DrawEmbeddedPicture(g, kScorePicture9, 91, 80); }},
      {"logo picture", 205, 194, [] {},
       [](Graphics& g) { DrawEmbeddedPicture(g, kLogoPicture, 205, 194); }},
      {"dial-style preview 2", 100, 100, [] {},
       [](Graphics& g) { DrawEmbeddedPicture(g, kDialStylePreview2, 100, 100); }},
  };
}

// One tick of a run at full speed with the synchroscope switched on (the rings turn), then
// the repaints it asked for: those it made at once and the backdrops it left pending. Ticks
// with Qt's decoder ("old") and with the framework's ("new") take turns.
void Tick(benchmark::State& state, int64_t style) {
  auto app = AppInstance();
  app->dialTYPE = style;
  app->BusHZ = 50;
  window->Initialise();
  window->UpdateTimer()->SetEnabled(false);  // only the ticks measured here
  window->FregInstab = 0;
  window->VoltInstab = 0;
  window->TurbMode = "FSNL";
  window->RunUpTarget = 3000;
  window->SyncON = true;
  auto tick = [](bool old) {
    Picture::UseQtDecoderForEveryPng(old);
    // Held just off the bus's speed, so the angle keeps turning and never trips.
    window->SP = 2997;
    window->PV = 2997;
    window->error = 0;
    window->preerror = 0;
    window->integral = 25 * 2997.0;
    window->derivative = 0;
    window->output = 2997 / 2.0;
    window->UpdateTimer_Action(window->UpdateTimer());
    QCoreApplication::processEvents();
  };
  RunPaired(state, {{"old", [&] { tick(true); }}, {"new", [&] { tick(false); }}});
  Picture::UseQtDecoderForEveryPng(false);
}

void RegisterAll() {
  for (const PaintCase& c : PaintCases()) {
    const std::string name =
        "paint:" + c.name + " (" + std::to_string(c.width) + " x " + std::to_string(c.height) + ")";
    benchmark::RegisterBenchmark(name.c_str(),
                                 [c](benchmark::State& state) {
                                   c.prepare();
                                   Paint(state, c.width, c.height, c.paint);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  const struct {
    int64_t kind;
    double value;
    const char* what;
  } kinds[] = {{1, 40, "synchroscope"},
               {2, 230, "kV bar"},
               {3, 50.2, "Hz bar 50"},
               {6, 7, "tap dial"},
               {7, 60.2, "Hz bar 60"}};
  for (const auto& k : kinds) {
    const std::string name = "render:Render kind " + std::to_string(k.kind) + " (" + k.what + ")";
    benchmark::RegisterBenchmark(
        name.c_str(),
        [k](benchmark::State& state) {
          RunPaired(state, {{"old",
                             [&] {
                               PicturePtr picture = before::RenderMeter(k.kind, k.value);
                               benchmark::DoNotOptimize(picture);
                             }},
                            {"new", [&] {
                               PicturePtr picture = window->Render(k.kind, k.value);
                               benchmark::DoNotOptimize(picture);
                             }}});
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  for (int64_t style : {1, 2, 3}) {
    const std::string name =
        "tick:whole tick with its repaints, synchroscope style " + std::to_string(style);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [style](benchmark::State& state) { Tick(state, style); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return PanelBenchmarkMain(argc, argv, window, RegisterAll);
}
