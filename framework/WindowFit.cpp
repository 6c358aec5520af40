#include "framework/WindowFit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "framework/Placement.h"

namespace {

// The scroll area of a window larger than its screen. Its view follows the focus only where
// the trainee moved it from the keyboard: Tab, Shift+Tab (the arrows in a group give the same
// reasons) or a shortcut. Qt gives the Tab reason too when it moves the focus on from a control
// that was disabled or hidden, a click's button greying itself out on the release among them;
// that control is then no longer enabled and visible, and the view stays where the trainee
// works. A click and the window becoming active again keep the view as well.
class ScrollerWidget : public QScrollArea {
 public:
  explicit ScrollerWidget(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // Not a Tab stop of its own: the window's Tab order stays that of its controls.
    setFocusPolicy(Qt::NoFocus);
    // The reason comes with the focus-in event alone, which Qt sends before it reports the
    // change.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
      if (now && now == focusTaker_ && widget() && widget()->isAncestorOf(now) &&
          FromTheKeyboard(before))
        ensureWidgetVisible(now);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window's QWindow hears of the focus too: it is no widget.
    auto* taker = qobject_cast<QWidget*>(watched);
    if (taker && event->type() == QEvent::FocusIn) {
      focusTaker_ = taker;
      focusReason_ = static_cast<QFocusEvent*>(event)->reason();
    }
    return false;
  }

  // Qt's own brings the new focus into view whatever moved it.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

  void wheelEvent(QWheelEvent* event) override {
    // A panel that is only too wide scrolls across with the ordinary wheel.
    if (verticalScrollBar()->maximum() == verticalScrollBar()->minimum() &&
        event->angleDelta().x() == 0) {
      QCoreApplication::sendEvent(horizontalScrollBar(), event);
      return;
    }
    QScrollArea::wheelEvent(event);
  }

 private:
  bool FromTheKeyboard(const QWidget* before) const {
    const bool key = focusReason_ == Qt::TabFocusReason || focusReason_ == Qt::BacktabFocusReason ||
                     focusReason_ == Qt::ShortcutFocusReason;
    return key && (!before || (before->isEnabled() && before->isVisible()));
  }

  QPointer<QWidget> focusTaker_;
  Qt::FocusReason focusReason_ = Qt::NoFocusReason;
};

}  // namespace

int ScrollBarExtent(const QWidget* window) {
  const QStyle* style = window->style();
  int extent = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  if (style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, window))
    extent += style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, window);
  return extent;
}

// At a fractional scale Qt rounds both the screen's size and the frame's margins to logical
// pixels, and a frame that fits to the logical pixel may end a device pixel past the edge: a
// pixel's inset keeps it on.
QRect UsableArea(const QScreen* screen) {
  const QRect available = screen->availableGeometry();
  const qreal ratio = screen->devicePixelRatio();
  return ratio == std::floor(ratio) ? available : available.adjusted(1, 1, -1, -1);
}

QMargins FrameMargins(const QWidget* window) {
  const QRect outer = window->frameGeometry(), inner = window->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

WindowFit::WindowFit(QWidget* top, QWidget* content, std::function<void()> sizeToContent)
    : top_(top), content_(content), sizeToContent_(std::move(sizeToContent)) {}

void WindowFit::FitAndPlace(QWidget* over, bool place) {
  QScreen* screen = over                ? over->screen()
                    : top_->isVisible() ? top_->screen()
                                        : QGuiApplication::primaryScreen();
  const QRect available = screen ? UsableArea(screen) : QRect();
  if (available.isEmpty()) {
    top_->adjustSize();
    return;
  }
  // The window manager frames a window once it is mapped; until then the frame of the window
  // this one is shown over is the best guess, as the same manager frames both.
  QMargins frame = FrameMargins(top_);
  awaitingFrame_ = frame.isNull();
  if (frame.isNull() && over) frame = FrameMargins(over);
  Apply(FitOn(available, frame));
  if (!place) return;
  top_->move(PlaceFrame(available, over ? over->frameGeometry() : available, top_->size(), frame));
}

void WindowFit::KeepFrameOnScreen() {
  if (!awaitingFrame_ || !top_ || !top_->isVisible()) return;
  const QMargins frame = FrameMargins(top_);
  if (frame.isNull()) return;  // not framed yet
  awaitingFrame_ = false;
  const QScreen* screen = top_->screen();
  if (!screen) return;
  const QRect available = UsableArea(screen);
  const bool fits = !FitOn(available, frame).scrolls;
  if (FrameInside(available, top_->geometry(), frame) && fits == !scroller_) return;
  QWidget* parent = top_->parentWidget();
  FitAndPlace(parent && parent->isVisible() ? parent->window() : nullptr, true);
}

FittedSize WindowFit::FitOn(const QRect& available, const QMargins& frame) const {
  return FitWindow(available, NaturalSize(), frame, ScrollBarExtent(top_));
}

QSize WindowFit::NaturalSize() const {
  const QSize content = content_->size();
  int menu = 0;
  if (QWidget* bar = top_->layout()->menuBar(); bar && !bar->isHidden()) {
    menu = bar->heightForWidth(content.width());
    if (menu < 0) menu = bar->sizeHint().height();
  }
  return {content.width(), content.height() + menu};
}

void WindowFit::Apply(const FittedSize& fit) {
  auto* layout = static_cast<QVBoxLayout*>(top_->layout());
  if (fit.scrolls && !scroller_) {
    scroller_ = new ScrollerWidget(top_);
    layout->removeWidget(content_);
    // The scroll area would paint the content's background; the window's own colour rules.
    const bool fills = content_->autoFillBackground();
    scroller_->setWidget(content_);
    content_->setAutoFillBackground(fills);
    layout->addWidget(scroller_);
  } else if (!fit.scrolls && scroller_) {
    QWidget* content = scroller_->takeWidget();
    content->setParent(top_);
    layout->addWidget(content);
    content->show();
    delete scroller_.data();
    // Unfixed, so that the layout sizes the window to its content again.
    top_->setMinimumSize(0, 0);
    top_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout->invalidate();
  }
  if (scroller_) {
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    top_->setFixedSize(fit.size);
  } else {
    sizeToContent_();
  }
}
