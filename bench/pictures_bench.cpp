// Decode-and-draw time of the largest embedded picture of each family, drawn over the canvas
// that shows it. Every paint of the program pays this, since nothing is cached.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "framework/Graphics.h"
#include "instruments/EmbeddedPicture.h"
#include "resources/pictures/pictures.h"

namespace {

std::string_view Largest(std::initializer_list<std::string_view> texts) {
  return *std::max_element(texts.begin(), texts.end(),
                           [](auto a, auto b) { return a.size() < b.size(); });
}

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
  const std::string_view ring36 = Largest(
      {kRing36Face0,  kRing36Face1,  kRing36Face2,  kRing36Face3,  kRing36Face4,  kRing36Face5,
       kRing36Face6,  kRing36Face7,  kRing36Face8,  kRing36Face9,  kRing36Face10, kRing36Face11,
       kRing36Face12, kRing36Face13, kRing36Face14, kRing36Face15, kRing36Face16, kRing36Face17,
       kRing36Face18, kRing36Face19, kRing36Face20, kRing36Face21, kRing36Face22, kRing36Face23,
       kRing36Face24, kRing36Face25, kRing36Face26, kRing36Face27, kRing36Face28, kRing36Face29,
       kRing36Face30, kRing36Face31, kRing36Face32, kRing36Face33, kRing36Face34, kRing36Face35,
       kRing36Face36, kRing36Face37});
  const std::string_view ring24 = Largest(
      {kRing24Face0,  kRing24Face1,  kRing24Face2,  kRing24Face3,  kRing24Face4,  kRing24Face5,
       kRing24Face6,  kRing24Face7,  kRing24Face8,  kRing24Face9,  kRing24Face10, kRing24Face11,
       kRing24Face12, kRing24Face13, kRing24Face14, kRing24Face15, kRing24Face16, kRing24Face17,
       kRing24Face18, kRing24Face19, kRing24Face20, kRing24Face21, kRing24Face22, kRing24Face23,
       kRing24Face24, kRing24Face25});
  const std::string_view digit =
      Largest({kDigitPicture0,  kDigitPicture1,  kDigitPicture2,  kDigitPicture3,  kDigitPicture4,
               kDigitPicture5,  kDigitPicture6,  kDigitPicture7,  kDigitPicture8,  kDigitPicture9,
               kDigitPicture10, kDigitPicture11, kDigitPicture12, kDigitPicture13, kDigitPicture14,
               kDigitPicture15, kDigitPicture16, kDigitPicture17, kDigitPicture18, kDigitPicture19,
               kDigitPicture20, kDigitPicture21, kDigitPicture22});
  const struct {
    const char* name;
    std::string_view text;
    int width, height;
  } families[] = {
      {"diagram_272x453", Largest({kDiagramPicture0, kDiagramPicture1, kDiagramPicture2}), 272,
       453},
      {"bezel_270x161", kBezelPicture, 270, 161},
      {"digit_38x62", digit, 38, 62},
      {"ring36_face_210x210", ring36, 210, 210},
      {"ring24_face_210x210", ring24, 210, 210},
      {"score_91x80",
       Largest({kScorePicture1, kScorePicture2, kScorePicture3, kScorePicture4, kScorePicture5,
                kScorePicture9}),
       91, 80},
      {"logo_205x194", kLogoPicture, 205, 194},
      {"preview_100x100", Largest({kDialStylePreview1, kDialStylePreview2, kDialStylePreview3}),
       100, 100},
  };
  for (const auto& f : families) {
    benchmark::RegisterBenchmark(f.name, DecodeAndDraw, f.text, f.width, f.height)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
