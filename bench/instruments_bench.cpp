// Cost of each instrument paint handler at its canvas size. The tick repaints the speed display
// (bezel and five cells), the visible lamp ring and the diagram every 500 ms, and every paint
// decodes its pictures afresh.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "app/Kembit.h"
#include "bench/BenchmarkMain.h"
#include "framework/Graphics.h"
#include "main_window/MainWindow.h"

namespace {

std::shared_ptr<MainWindow> window;

// Paints into an image of the canvas's size, as the widget's paint event would.
void Paint(benchmark::State& state, int width, int height,
           const std::function<void(Graphics&)>& paint) {
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  Graphics g(painter, width, height);
  for (auto _ : state) {
    paint(g);
    benchmark::ClobberMemory();
  }
}

// The 36-lamp ring dark (one decode) and lit (the dark face, then the lit one).
void BM_Canvas1_Paint(benchmark::State& state) {
  AppInstance()->dial1POS = state.range(0);
  Paint(state, 210, 210, [](Graphics& g) { window->Canvas1_Paint(window->Canvas1(), g, {}); });
}

void BM_Canvas3_Paint(benchmark::State& state) {
  AppInstance()->dial2POS = state.range(0);
  Paint(state, 210, 210, [](Graphics& g) { window->Canvas3_Paint(window->Canvas3(), g, {}); });
}

void BM_Digit_Paint(benchmark::State& state) {
  window->PV = 2950.5;
  auto member = window->Digit(state.range(0));
  Paint(state, 38, 62, [&](Graphics& g) { window->Digit_Paint(member, g, {}); });
}

void BM_CanvasGauge_Paint(benchmark::State& state) {
  Paint(state, 270, 161,
        [](Graphics& g) { window->CanvasGauge_Paint(window->CanvasGauge(), g, {}); });
}

void BM_Canvas2_Paint(benchmark::State& state) {
  AppInstance()->Schematic = state.range(0);
  Paint(state, 272, 453, [](Graphics& g) { window->Canvas2_Paint(window->Canvas2(), g, {}); });
}

// What one tick asks of the instruments, through the framework's refresh of the real widgets:
// the speed display with its five cells, the lit 36-lamp ring on its page, and the diagram.
void BM_TickRefreshes(benchmark::State& state) {
  window->PV = 2950.5;
  AppInstance()->dial1POS = 9;
  AppInstance()->Schematic = 1;
  window->PagePanelScope()->SetSelectedPanelIndex(1);
  for (auto _ : state) {
    window->CanvasGauge()->Refresh(true);
    window->RenderDial1(90);
    window->Canvas2()->Refresh(true);
  }
}

BENCHMARK(BM_Canvas1_Paint)->Arg(100)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canvas3_Paint)->Arg(100)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Digit_Paint)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasGauge_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canvas2_Paint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickRefreshes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return PanelBenchmarkMain(argc, argv, window);
}
