/*
 * Computes where a top-level window goes and how large it may be. PlaceFrame centres the framed
 * size over another rectangle and clamps it into the available area one axis at a time. FitWindow
 * reduces a natural content size to the room left inside the frame margins and adds scroll-bar
 * space where needed. FrameInside tests whether the framed geometry lies wholly within the
 * available area.
 */
#include "framework/Placement.h"

#include <algorithm>

namespace {

int PlaceAlong(int availableStart, int availableLength, int overStart, int overLength, int length) {
  // A window too long for the axis is pinned to its start, so its top or left edge stays
  // reachable.
  if (length >= availableLength) return availableStart;
  const int centred = overStart + (overLength - length) / 2;
  // Example: available from 0, length 1000; over from 800, length 200; length 300: centred is 750,
  // which is clamped to 700.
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

FittedSize FitWindow(const QRect& available, const QSize& natural, const QMargins& frame,
                     int scrollBar) {
  const QSize room = available.size().shrunkBy(frame);
  if (natural.width() <= room.width() && natural.height() <= room.height()) return {natural, false};
  // A bar along one side takes room from the other, which may then need a bar of its own.
  bool across = natural.width() > room.width(), down = natural.height() > room.height();
  // Example: room 800x600, natural 790x700, bar 15. Down is set at once, then across becomes true
  // because 790 plus 15 exceeds 800.
  for (int i = 0; i < 2; ++i) {
    across = across || natural.width() + (down ? scrollBar : 0) > room.width();
    down = down || natural.height() + (across ? scrollBar : 0) > room.height();
  }
  // However small the screen, the window keeps room for its bars and a little content.
  const int least = 3 * std::max(scrollBar, 1);
  const QSize wanted(natural.width() + (down ? scrollBar : 0),
                     natural.height() + (across ? scrollBar : 0));
  return {QSize(std::max(least, std::min(wanted.width(), room.width())),
                std::max(least, std::min(wanted.height(), room.height()))),
          true};
}

bool FrameInside(const QRect& available, const QRect& geometry, const QMargins& frame) {
  // The client geometry is grown by the frame margins first; touching edges still count as inside.
  return available.contains(geometry.marginsAdded(frame));
}
