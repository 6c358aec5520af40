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
