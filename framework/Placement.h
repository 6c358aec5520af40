#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window's frame goes when the framework places it: centred on `over` (the screen's
// available area, or the frame of the window it is shown over), then kept inside `available`,
// the screen's available area. Along a side where the frame is larger than the screen, its
// top-left goes to the screen's edge, so that the title bar and the menu bar stay in reach.
// `frame` is the window manager's frame around the window's `size`. Answers the frame's
// top-left.
QPoint PlaceFrame(const QRect& available, const QRect& over, const QSize& size,
                  const QMargins& frame);

// The size a window takes on `available`: its `natural` size where that fits with its frame,
// and otherwise the largest that fits, its content scrolling behind bars `scrollBar` thick.
struct FittedSize {
  QSize size;
  bool scrolls = false;
  bool operator==(const FittedSize&) const = default;
};
FittedSize FitWindow(const QRect& available, const QSize& natural, const QMargins& frame,
                     int scrollBar);

// Whether the whole of the frame `frame` around a window's `geometry` lies inside `available`.
bool FrameInside(const QRect& available, const QRect& geometry, const QMargins& frame);
