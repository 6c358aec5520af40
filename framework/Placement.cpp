#include "framework/Placement.h"

#include <algorithm>

namespace {

int PlaceAlong(int availableStart, int availableLength, int overStart, int overLength, int length) {
  if (length >= availableLength) return availableStart;
  const int centred = overStart + (overLength - length) / 2;
  return std::clamp(centred, availableStart, availableStart + availableLength - length);
}

}  // namespace

QPoint PlaceFrame(const QRect& available, const QRect& over, const QSize& size,
                  const QMargins& frame) {
  const QSize framed = size.grownBy(frame);
  return {
      PlaceAlong(available.left(), available.width(), over.left(), over.width(), framed.width()),
      PlaceAlong(available.top(), available.height(), over.top(), over.height(), framed.height())};
}
