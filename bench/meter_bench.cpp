// Time of one meter render per kind: the tick asks for several of them every 500 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchmarkMain.h"
#include "instruments/MeterRender.h"

namespace {

// A value inside each kind's scale, so that every part of the meter is drawn.
double TypicalValue(int64_t kind) {
  switch (kind) {
    case 1:
      return 137;
    case 2:
      return 230.456;
    case 3:
      return 49.87;
    case 4:
    case 6:
      return 7;
    case 5:
      return 9.5;
    default:
      return 60.12;
  }
}

void BM_RenderMeter(benchmark::State& state) {
  const int64_t kind = state.range(0);
  const double value = TypicalValue(kind);
  for (auto _ : state) {
    PicturePtr picture = RenderMeter(kind, value);
    benchmark::DoNotOptimize(picture);
  }
}

// The meters of one tick: synchroscope, both kV bars, both Hz bars and the tap dial.
void BM_RenderOneTick(benchmark::State& state) {
  for (auto _ : state) {
    for (int64_t kind : {1, 2, 2, 3, 3, 6}) {
      PicturePtr picture = RenderMeter(kind, TypicalValue(kind));
      benchmark::DoNotOptimize(picture);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return BenchmarkMain(argc, argv, [] {
    // Every kind the meter drawing knows: they are numbered from 1 on, and the first number
    // past them draws nothing.
    auto* each = benchmark::RegisterBenchmark("BM_RenderMeter", BM_RenderMeter);
    for (int64_t kind = 1; RenderMeter(kind, TypicalValue(kind)) != nullptr; ++kind)
      each->Arg(kind);
    each->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_RenderOneTick", BM_RenderOneTick)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    return true;
  });
}
