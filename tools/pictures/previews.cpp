#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/pictures/drawings.h"
#include "tools/pictures/painting.h"

namespace {

// The charted synchroscope is a 210 x 210 chart; the preview is that chart at 213 x 214.
constexpr int kWidth = 213, kHeight = 214;
constexpr double kChart = 210;
const QPointF kCentre(105, 105);
constexpr double kScaleRadius = 90;

QPointF Polar(double degreesFromTop, double radius) {
  const double a = degreesFromTop * M_PI / 180;
  return kCentre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

QLinearGradient Silver(double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, QColor(246, 246, 246));
  g.setColorAt(0.5, QColor(206, 206, 210));
  g.setColorAt(1, QColor(236, 236, 238));
  return g;
}

}  // namespace

QImage DrawChartedDialPreview() {
  QImage picture = NewPicture(kWidth, kHeight, false);
  QPainter p;
  BeginPainting(p, picture);
  p.fillRect(picture.rect(), Qt::white);
  p.scale(kWidth / kChart, kHeight / kChart);

  // Silver panel in a rounded frame, its edge sunk by two pixels.
  QPainterPath panel;
  panel.addRoundedRect(QRectF(0.5, 0.5, kChart - 1, kChart - 1), 10, 10);
  p.fillPath(panel, Silver(0, kChart));
  p.save();
  p.setClipPath(panel);
  // The lavender metal face is larger than the panel; only the corners show the silver and
  // the blue edge of the face.
  QLinearGradient metal(0, kCentre.y() - 140, 0, kCentre.y() + 140);
  metal.setColorAt(0, QColor(226, 226, 250));
  metal.setColorAt(0.5, QColor(153, 153, 221));
  metal.setColorAt(1, QColor(214, 214, 244));
  QPainterPath face;
  face.addEllipse(kCentre, 140, 140);
  p.fillPath(face, metal);
  p.strokePath(face, QPen(QColor(102, 102, 255), 4));
  p.restore();
  p.strokePath(panel, QPen(QColor(120, 120, 130), 2));
  p.strokePath(panel, QPen(QColor(40, 40, 40), 0.8));

  // The light-green zone all the way round, carrying the scale's ticks.
  QPainterPath zone;
  zone.addEllipse(kCentre, kScaleRadius, kScaleRadius);
  zone.addEllipse(kCentre, 58, 58);
  p.fillPath(zone, QColor(153, 255, 153));
  for (int degrees = 0; degrees < 360; degrees += 3) {
    const bool major = degrees == 0, minor = degrees % 15 == 0;
    const double length = major ? 14 : minor ? 9 : 4.5;
    p.setPen(QPen(Qt::black, major ? 2 : 1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(Polar(degrees, kScaleRadius), Polar(degrees, kScaleRadius - length));
  }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kCentre, kScaleRadius, kScaleRadius);
  FillTextCentred(p, "0", 10, Polar(0, kScaleRadius - 24), Qt::black);
  FillTextCentred(p, "SYNCHROSCOPE", 8, QPointF(100, 128), Qt::black);

  // Thin dark-blue pointer at 140 degrees, on a black hub.
  const double a = 140 * M_PI / 180;
  const QPointF along(std::sin(a), -std::cos(a)), across(std::cos(a), std::sin(a));
  QPainterPath pointer;
  pointer.moveTo(kCentre + along * (kScaleRadius - 4));
  pointer.lineTo(kCentre + across * 3.5);
  pointer.lineTo(kCentre - along * 16);
  pointer.lineTo(kCentre - across * 3.5);
  pointer.closeSubpath();
  p.fillPath(pointer, QColor(51, 51, 153, 191));
  p.strokePath(pointer, QPen(QColor(34, 34, 110), 0.8));
  FillDisc(p, kCentre, 12, Qt::black);
  p.end();
  return picture;
}
