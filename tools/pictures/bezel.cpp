#include <QLinearGradient>
#include <QPainterPath>

#include "tools/pictures/drawings.h"
#include "tools/pictures/painting.h"

namespace {

constexpr int kWidth = 330, kHeight = 212;
// The black window that the digit cells sit in, inclusive pixel bounds 45..285 x 45..167.
const QRect kWindow(45, 45, 241, 123);

QColor Grey(int level) {
  return QColor(level, level, level);
}

QLinearGradient Vertical(double top, double bottom, int from, int to) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, Grey(from));
  g.setColorAt(1, Grey(to));
  return g;
}

}  // namespace

QImage DrawBezel() {
  QImage picture = NewPicture(kWidth, kHeight, true);
  QPainter p;
  BeginPainting(p, picture);

  // Moulded frame: a raised rim lit from above, a flat face, a sunken lip round the window.
  QPainterPath outer;
  outer.addRoundedRect(QRectF(0, 0, kWidth, kHeight), 24, 24);
  p.fillPath(outer, Vertical(0, kHeight, 74, 27));

  QPainterPath face;
  face.addRoundedRect(QRectF(6, 6, kWidth - 12, kHeight - 12), 19, 19);
  p.fillPath(face, Vertical(6, kHeight - 6, 47, 34));

  QPainterPath lip;
  lip.addRoundedRect(QRectF(kWindow).adjusted(-9, -9, 9, 9), 9, 9);
  p.fillPath(lip, Vertical(kWindow.top() - 9, kWindow.bottom() + 10, 27, 66));

  QPainterPath well;
  well.addRoundedRect(QRectF(kWindow).adjusted(-4, -4, 4, 4), 5, 5);
  p.fillPath(well, Grey(22));

  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(kWindow, Qt::black);
  p.end();
  return picture;
}
