// Decode-and-draw time of the largest embedded picture of each family, drawn over the canvas
// that shows it. Every paint of the program pays this, since nothing is cached.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchmarkMain.h"
#include "framework/Graphics.h"
#include "instruments/EmbeddedPicture.h"
#include "tests/pictures/picture_table.h"

namespace {

void DecodeAndDraw(benchmark::State& state, std::string_view text, int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  Graphics g(painter, width, height);
  for (auto _ : state) {
    DrawEmbeddedPicture(g, text);
    benchmark::ClobberMemory();
  }
  state.counters["text_chars"] = double(text.size());
}

// One benchmark per family of the picture tool's catalogue (and per canvas, should a family's
// pictures be shown on more than one), so that a new family is timed too.
void RegisterAll() {
  struct Family {
    std::string name;
    std::string_view text;
    QSize canvas;
  };
  std::vector<Family> families;
  for (const CatalogueRow& row : CatalogueRows()) {
    const std::string name = row.family + "_" + std::to_string(row.canvas.width()) + "x" +
                             std::to_string(row.canvas.height());
    auto family = std::find_if(families.begin(), families.end(),
                               [&name](const Family& f) { return f.name == name; });
    if (family == families.end())
      families.push_back({name, row.text, row.canvas});
    else if (row.text.size() > family->text.size())
      family->text = row.text;
  }
  for (const Family& f : families) {
    benchmark::RegisterBenchmark(f.name.c_str(), DecodeAndDraw, f.text, f.canvas.width(),
                                 f.canvas.height())
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return BenchmarkMain(argc, argv, [] {
    RegisterAll();
    return true;
  });
}
