#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "chart/Chart.h"
#include "instruments/MeterRender.h"

// The meters must look exactly as they did when this table was made: a faster way of drawing
// them may not move a single pixel. Each hash is the SHA-1 of a picture's size and pixel bytes,
// recorded from the drawing as it stood before its speed was worked on, on the project's Debian
// image (Qt 6, Liberation Sans) that CI also runs; a machine with other fonts or another Qt
// draws text differently and would need its own table. When a drawing is changed on purpose,
// the failure message gives the new hash to put in.

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string HashOf(const QImage& image) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const std::string size = std::to_string(argb.width()) + "x" + std::to_string(argb.height());
  hash.addData(QByteArrayView(size.data(), qsizetype(size.size())));
  for (int y = 0; y < argb.height(); ++y) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)),
                                qsizetype(argb.width()) * 4));
  }
  return hash.result().toHex().toStdString();
}

TEST(RenderHash, EveryMeterKindDrawsTheSamePixelsAsBefore) {
  const struct {
    int64_t kind;
    double value;
    const char* hash;
  } cases[] = {
      {1, 0, "9718225dd783c4841519e240c7f297b58cca441d"},
      {1, 40, "189f88853313711b17ffc5aa0cb80d675047d0dd"},
      {1, 137, "7ff3595c4c2f385889e77aff43eea1762cbf6493"},
      {1, 359.5, "c5198fa318ff8562b56bd5da2c2ea662bc1ea16a"},
      {1, kNaN, "64f524ab8401804671116c940ac001cb007e4c07"},
      {2, 230.456, "987bef454e4f1c9f5b05b5015ede39fc960cd913"},
      {2, 215, "4264bac777714ad5c6cdc7184c3964ea761933ca"},
      {2, 246, "b651f99c34d8b89d643a5e732cab8c2c8bdc0648"},
      {2, 0, "634047ad9fd77ba50958628d3f57c891ac23fafe"},
      {2, kNaN, "6f5d4a869a657b07a158a9045a7be20484348469"},
      {3, 50.2, "60ba6ec71bc777fcfc708d4b26ce7dea150af4e3"},
      {3, 49.87, "860c0d0fd2163cf175c8c2c1859ebd68d956c885"},
      {3, 51.1, "6a09af1248a59361a8e0f5d55904cb7eaf7381a9"},
      {4, 7, "392c11a463f99a5705fb6473389f7d8dcd80e11a"},
      {4, 1, "a7678a401ced01a24f101d538f49010e110b90c5"},
      {4, 13.5, "500a65ee0f2d1feb96ae455ca4f6c2ffcc7cb808"},
      {5, 4, "9628a6c28566265a188abb904452fdb0c1e2ad1e"},
      {5, 9.5, "a00e81a9867c4b3dbab7509e8f2fd025519ef963"},
      {5, 25, "64522f2433d4042f1fa53e68991cce8f48c2caf4"},
      {6, 7, "f37850ab32fc430420bd170fb6c0d095321de599"},
      {6, 1, "79d4eafcac07d4969c15596d951d51140242a8de"},
      {6, 13, "f7ebc3a30e610f665631e407b7049630da886366"},
      {6, 0, "1629259f5b534d08b5a58ad54866c4af83076c63"},
      {6, 4.3, "1aeb6bc9e0ec04c9179f3c170aeea87c2bb8a323"},
      {7, 60.2, "ddd71c91ebe06f5af44a56209a3c6ad1241f812d"},
      {7, 59, "f440964488e6ae098ba1d720d5b752deb4b51f71"},
      {7, 61.1, "f13f9810a4aae05d7452c9adf8bdb693d1430597"},
      {7, kNaN, "f0ce9ed4e8fd3ee77c97e6a9eee932db65ecb563"},
  };
  for (const auto& c : cases) {
    const PicturePtr picture = RenderMeter(c.kind, c.value);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(HashOf(picture->Image()), c.hash) << "kind " << c.kind << " value " << c.value;
  }
}

// What the program's meters do not use but the chart layer offers: turned and stacked texts,
// edged and raised text boxes, zone labels, scales on every side of a bar, edged dial shapes.
TEST(RenderHash, ChartLayerScenesDrawTheSamePixelsAsBefore) {
  const struct {
    const char* name;
    std::function<PicturePtr()> draw;
    const char* hash;
  } cases[] = {
      {"texts",
       [] {
         CDAngularMeterMBS m(160, 120, 0xEEEEEE, 0x333333, 3);
         m.addText(80, 60, "Turned", "arialbd.ttf", 10, 0x000000, 5, 30, false)
             ->setBackground(0xFFFF66, 0x0000FF, 2);
         m.addText(20, 10, "ABC", "arial.ttf", 9, 0x800000, 7, 0, true)
             ->setBackground(CDBaseChartMBS::metalColor(0x99CCFF, 0), 0x000000, -2);
         m.addText(150, 110, "right", "arial.ttf", 7, 0x80000000, 3, -90, false);
         return m.makeChartPicture();
       },
       "4e6d31f4621b31e254b1d9ceba9759209600e19e"},
      {"bars on every side",
       [] {
         CDLinearMeterMBS m(200, 200, CDBaseChartMBS::silverColor(0), 0x000000, 2);
         m.setRoundedFrame(0x00FF00, 14, 4, 20, -1);
         m.setMeter(40, 40, 120, 12, 2, true);
         m.setScale(-5, 5, 2.5, 0.5, 0.25);
         m.setLineWidth(2, 2, 1, 1);
         m.addZone(-5, 0, 0x99FF99, "low")->setBackground(0xFFFFFF, 0x000000, 1);
         m.addZone(0, 5, 0x80FF0000, "high");
         m.addPointer(1.7, 0x80000080, 0xFF0000);
         return m.makeChartPicture();
       },
       "dc935441a86e1eaf6fabaca384c7e0d12d7bf348"},
      {"right and top scales",
       [] {
         CDLinearMeterMBS m(120, 180, 0xFFFFFF, -1, -3);
         m.setMeter(20, 20, 20, 140, 6, false);
         m.setScale(0, 40, 10, 5, 0);
         m.addZone(10, 30, CDBaseChartMBS::metalColor(0xFF8800, 45), "mid");
         m.addPointer(22, 0x00AA00, 0x000000);
         return m.makeChartPicture();
       },
       "463ac6a4e04b3a812d4ec4a928ea539e20465623"},
      {"top scale",
       [] {
         CDLinearMeterMBS m(180, 60, 0xDDDDFF, 0x000000, 1);
         m.setMeter(10, 30, 160, 10, 8, false);
         m.setScale(100, 0, 20, 10, 0);
         m.addPointer(65, 0xCC0000, -1);
         return m.makeChartPicture();
       },
       "95be84db643384bf93166e7bd8abfd2fdc729afb"},
      {"dial with edges",
       [] {
         CDAngularMeterMBS m(180, 180, 0xFFFFFF, 0x000000, 0);
         m.setMeter(90, 100, 70, -135, 135);
         m.setScale(0, 100, 20, 10, 2);
         m.setLineWidth(2, 3, 2, 1);
         m.addRing(0, 72, CDBaseChartMBS::silverColor(30), 0x000000);
         m.addRing(60, 66, 0x60FF0000, -1);
         m.addZone(60, 80, 0xFFFF00, 0x000000);
         m.addZone(80, 100, 0x80FF0000, -1);
         m.addPointer(42, 0x000000, 0xFFFFFF, 2);
         m.addPointer(88, 0x800000FF, -1, 6);
         return m.makeChartPicture();
       },
       "3490b61e28a920dc5ceb4d17cc2255ad757fe477"},
  };
  for (const auto& c : cases) {
    const PicturePtr picture = c.draw();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(HashOf(picture->Image()), c.hash) << c.name;
  }
}

}  // namespace
