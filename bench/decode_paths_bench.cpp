// Picture decoding, from the PNG file's bytes to the picture at its drawn size, three ways:
// Qt's own path (decode the whole picture, then its smooth scaling), the plain decoder as it
// was before its shrink was rewritten ("before", a frozen copy in bench/before/) and the
// framework's plain decoder now ("now").
//
// The three run interleaved (bench/Paired.h): each case reports the median time of each path
// and the medians of the paired ratios. tools/bench_table.py runs this and prints one table.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchmarkMain.h"
#include "bench/LargestPicture.h"
#include "bench/Paired.h"
#include "bench/before/PngDecoderBefore.h"
#include "framework/Picture.h"
#include "framework/PngDecoder.h"
#include "resources/PictureFamilies.h"
#include "resources/pictures/pictures.h"

namespace {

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
  const std::string_view ring36 = LargestPicture(Ring36Faces());
  const std::string_view ring24 = LargestPicture(Ring24Faces());
  const std::string_view digit = LargestPicture(DigitPictures());
  const std::string_view diagram = LargestPicture(DiagramPictures());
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
  return BenchmarkMain(argc, argv, [] {
    RegisterAll();
    return true;
  });
}
