// Decode-and-draw time of the largest embedded picture of each family, drawn over the canvas
// that shows it. Every paint of the program pays this, since nothing is cached.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string_view>

#include "bench/BenchmarkMain.h"
#include "bench/LargestPicture.h"
#include "framework/Graphics.h"
#include "instruments/EmbeddedPicture.h"
#include "resources/PictureFamilies.h"
#include "resources/pictures/pictures.h"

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

void RegisterAll() {
  const std::string_view ring36 = LargestPicture(Ring36Faces());
  const std::string_view ring24 = LargestPicture(Ring24Faces());
  const std::string_view digit = LargestPicture(DigitPictures());
  const struct {
    const char* name;
    std::string_view text;
    int width, height;
  } families[] = {
      {"diagram_272x453", LargestPicture(DiagramPictures()), 272, 453},
      {"bezel_270x161", kBezelPicture, 270, 161},
      {"digit_38x62", digit, 38, 62},
      {"ring36_face_210x210", ring36, 210, 210},
      {"ring24_face_210x210", ring24, 210, 210},
      {"score_91x80",
       LargestPicture({kScorePicture1, kScorePicture2, kScorePicture3, kScorePicture4,
                       kScorePicture5, kScorePicture9}),
       91, 80},
      {"logo_205x194", kLogoPicture, 205, 194},
      {"preview_100x100",
       LargestPicture({kDialStylePreview1, kDialStylePreview2, kDialStylePreview3}), 100, 100},
  };
  for (const auto& f : families) {
    benchmark::RegisterBenchmark(f.name, DecodeAndDraw, f.text, f.width, f.height)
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
