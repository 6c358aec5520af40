#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QWidget>
#include <functional>

class QScreen;
struct FittedSize;

// The screen's available area in a window's logical pixels.
QRect UsableArea(const QScreen* screen);
// The window manager's frame around `window`; none before it has framed the window.
QMargins FrameMargins(const QWidget* window);
// How much room a scroll bar of `window` takes beside the content.
int ScrollBarExtent(const QWidget* window);

// Fits a top-level window to its screen's available area (`FitWindow` decides the size): one
// larger than its screen shows its content in a scroll area. `top` holds `content` in its
// QVBoxLayout, below the layout's menu bar.
class WindowFit {
 public:
  // `sizeToContent` sizes `top` to its content again, as the window does when it fits.
  WindowFit(QWidget* top, QWidget* content, std::function<void()> sizeToContent);

  // Fits the window to the screen of `over`, else to its own once shown, else to the primary
  // screen; where `place`, places its frame there too (centred on `over`, or on the screen).
  void FitAndPlace(QWidget* over, bool place);
  // Called as the window is moved or resized while it AwaitsFrame: once the window manager has
  // framed it, a window whose whole frame is not on the screen, or that fits otherwise with
  // the real frame, is fitted and placed again.
  void KeepFrameOnScreen();
  // Placed before the window manager framed it, so the frame's real size is still unknown.
  bool AwaitsFrame() const { return awaitingFrame_; }
  // Where the window does not fit the screen, its content scrolls in this area; else null.
  QScrollArea* Scroller() const { return scroller_; }

 private:
  FittedSize FitOn(const QRect& available, const QMargins& frame) const;
  QSize NaturalSize() const;
  void Apply(const FittedSize& fit);

  QPointer<QWidget> top_;
  QPointer<QWidget> content_;
  std::function<void()> sizeToContent_;
  QPointer<QScrollArea> scroller_;
  bool awaitingFrame_ = false;
};
