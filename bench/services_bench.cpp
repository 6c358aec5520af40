// Cost of the decode-and-draw routine that every paint of a picture canvas runs (nothing is
// cached), on a picture the size of a lamp-ring face, and of the number formatting.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>
#include <string>

#include "bench/BenchmarkMain.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/Strings.h"

namespace {

// A 1338 x 1323 RGB picture drawn like a lamp-ring face (panel, disc, 36 lamps, text) with a
// little noise, so that it compresses about as well as the real faces (about 130 KB of PNG).
std::string FacePng() {
  QImage face(1338, 1323, QImage::Format_RGB32);
  face.fill(QColor(164, 164, 164));
  {
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QPointF(662, 660), 543, 543);
    p.setBrush(QColor(175, 44, 49));
    for (int k = 1; k <= 36; ++k) {
      const double angle = k * 10 * 3.14159265358979 / 180;
      p.drawEllipse(QPointF(661 + 475 * std::sin(angle), 662 - 475 * std::cos(angle)), 23, 23);
    }
    p.setFont(QFont("Liberation Sans", 60, QFont::Bold));
    p.drawText(QRect(480, 660, 380, 100), Qt::AlignCenter, "SYNC");
  }
  std::mt19937 noise(1);
  for (int y = 0; y < face.height(); y += 3) {
    auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = 0; x < face.width(); x += 2) {
      if (noise() % 4 == 0) line[x] ^= 0x010101;
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  face.save(&buffer, "PNG");
  return bytes.toStdString();
}

std::string Base64Lines(const std::string& bytes) {
  const std::string flat = QByteArray::fromStdString(bytes).toBase64().toStdString();
  std::string out;
  for (size_t i = 0; i < flat.size(); i += 76) out += flat.substr(i, 76) + "\n";
  return out;
}

const std::string& FaceText() {
  static const std::string text = Base64Lines(FacePng());
  return text;
}

void BM_DecodeBase64(benchmark::State& state) {
  const std::string& text = FaceText();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBase64(text));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DecodeBase64);

void BM_PictureFromData(benchmark::State& state) {
  const MemoryBlock data(DecodeBase64(FaceText()));
  state.counters["png_bytes"] = double(data.Size());
  for (auto _ : state) benchmark::DoNotOptimize(Picture::FromData(data));
}
BENCHMARK(BM_PictureFromData)->Unit(benchmark::kMillisecond);

void BM_DrawPictureShrink(benchmark::State& state) {
  const PicturePtr picture = Picture::FromData(MemoryBlock(DecodeBase64(FaceText())));
  QImage canvas(210, 210, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&canvas);
    Graphics g(painter, 210, 210);
    g.DrawPicture(*picture, 0, 0, 210, 210, 0, 0, 1338, 1323);
  }
}
BENCHMARK(BM_DrawPictureShrink)->Unit(benchmark::kMillisecond);

// The whole routine of one paint: text to bytes to picture to canvas.
void BM_DecodeAndDraw(benchmark::State& state) {
  const std::string& text = FaceText();
  QImage canvas(210, 210, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const PicturePtr picture = Picture::FromData(MemoryBlock(DecodeBase64(text)));
    QPainter painter(&canvas);
    Graphics g(painter, 210, 210);
    g.DrawPicture(*picture, 0, 0, 210, 210, 0, 0, double(picture->Width()),
                  double(picture->Height()));
  }
}
BENCHMARK(BM_DecodeAndDraw)->Unit(benchmark::kMillisecond);

void BM_StringFormat(benchmark::State& state) {
  double value = 2999.96;
  for (auto _ : state) {
    benchmark::DoNotOptimize(StringFormat(value / 10, "##0.00"));
    value += 0.01;
  }
}
BENCHMARK(BM_StringFormat);

}  // namespace

int main(int argc, char** argv) {
  return BenchmarkMain(argc, argv);
}
