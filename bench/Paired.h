#pragma once

// Paired measurement: several ways of doing the same work run one after another within each
// iteration, in an order that rotates, so that they see the same machine. A load that comes
// and goes slows them all alike, and the ratio of their times within one iteration holds where
// the ratio of separate medians would not.
//
// Each way reports the median of its times as the counter "<name>_ms", and every pair the
// median of the paired ratios as "<slower>/<faster>" (the first named way over each later one).
// The iteration time is that of the last way, the one under test (use with UseManualTime).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct PairedWay {
  std::string name;
  std::function<void()> run;
};

inline double PairedMedian(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline void RunPaired(benchmark::State& state, const std::vector<PairedWay>& ways) {
  const size_t count = ways.size();
  std::vector<std::vector<double>> times(count);
  std::vector<double> took(count);
  size_t turn = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < count; ++k) {
      const size_t which = (turn + k) % count;
      const auto start = std::chrono::steady_clock::now();
      ways[which].run();
      benchmark::ClobberMemory();
      took[which] =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
    }
    ++turn;
    for (size_t k = 0; k < count; ++k) times[k].push_back(took[k]);
    state.SetIterationTime(took[count - 1] / 1000);
  }
  for (size_t k = 0; k < count; ++k) state.counters[ways[k].name + "_ms"] = PairedMedian(times[k]);
  for (size_t a = 0; a < count; ++a) {
    for (size_t b = a + 1; b < count; ++b) {
      std::vector<double> ratios;
      for (size_t i = 0; i < times[a].size(); ++i) ratios.push_back(times[a][i] / times[b][i]);
      state.counters[ways[a].name + "/" + ways[b].name] = PairedMedian(ratios);
    }
  }
}
