// Picture decoding, from the PNG file's bytes to the picture at its drawn size, three ways:
// Qt's own path (decode the whole picture, then its smooth scaling), the plain decoder as it
// was before its shrink was rewritten ("before", a frozen copy in bench/before/) and the
// framework's plain decoder now ("now").
//
// The three run interleaved (bench/Paired.h): each case reports the median time of each path
// and the medians of the paired ratios. tools/bench_table.py runs this and prints one table.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Paired.h"
#include "bench/before/PngDecoderBefore.h"
#include "framework/Picture.h"
#include "framework/PngDecoder.h"
#include "resources/pictures/pictures.h"

namespace {

std::string_view Largest(std::initializer_list<std::string_view> texts) {
  return *std::max_element(texts.begin(), texts.end(),
                           [](auto a, auto b) { return a.size() < b.size(); });
}

QImage ByQt(const std::string& png, QSize size) {
  QImage image;
  image.loadFromData(QByteArray::fromRawData(png.data(), qsizetype(png.size())), "PNG");
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ByDecoderBefore(const std::string& png, QSize size) {
  const auto layout = before::ReadPngLayout(png);
  const before::PlainPng decoded(png, *layout);
  return decoded.Shrunk(QRect(0, 0, decoded.Width(), decoded.Height()), size);
}

QImage ByDecoderNow(const std::string& png, QSize size) {
  const auto layout = ReadPngLayout(png);
  const PlainPng decoded(png, *layout);
  return decoded.Shrunk(QRect(0, 0, decoded.Width(), decoded.Height()), size);
}

void Paired(benchmark::State& state, std::string_view text, QSize size) {
  const std::string png = DecodeBase64(text);
  RunPaired(state, {{"qt", [&] { benchmark::DoNotOptimize(ByQt(png, size)); }},
                    {"before", [&] { benchmark::DoNotOptimize(ByDecoderBefore(png, size)); }},
                    {"now", [&] { benchmark::DoNotOptimize(ByDecoderNow(png, size)); }}});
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
  const std::string_view diagram = Largest({kDiagramPicture0, kDiagramPicture1, kDiagramPicture2});
  const struct {
    const char* name;
    std::string_view text;
    QSize size;
  } cases[] = {
      {"36-lamp ring face 1338 x 1323 RGB to 210 x 210", ring36, {210, 210}},
      {"24-lamp ring face 1338 x 1323 RGB to 210 x 210", ring24, {210, 210}},
      {"diagram 807 x 1303 RGB to 272 x 453", diagram, {272, 453}},
      {"digit cell 460 x 769 RGBA to 38 x 62", digit, {38, 62}},
      {"bezel 330 x 212 RGBA to 270 x 161", kBezelPicture, {270, 161}},
      {"logo 200 x 199 RGBA to 200 x 194", kLogoPicture, {200, 194}},
      // On a screen scaled by two.
      {"36-lamp ring face to 420 x 420", ring36, {420, 420}},
      {"diagram to 544 x 906", diagram, {544, 906}},
      {"digit cell to 76 x 124", digit, {76, 124}},
  };
  for (const auto& c : cases) {
    benchmark::RegisterBenchmark((std::string("decode:") + c.name).c_str(), Paired, c.text, c.size)
        ->UseManualTime()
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
