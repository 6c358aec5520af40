// Linked into the start-up timing programs only: ends the process as soon as its first top-level
// window has been painted and flushed to the display, so that timing the whole process measures
// start-up and nothing after it. It names the window on stderr, so that a timing can check that
// the paint it ended at was the expected window's.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || done_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    done_ = true;
    // The window's children are painted and the whole is flushed before the event loop runs
    // this. Nothing is torn down: the end of the process is no part of its start-up.
    QTimer::singleShot(0, [title = widget->windowTitle().toStdString()] {
      std::fprintf(stderr, "first paint: %s\n", title.c_str());
      std::fflush(stderr);
      std::_Exit(0);
    });
    return false;
  }

 private:
  bool done_ = false;
};

void InstallFirstPaintExit() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QCoreApplication::instance()->installEventFilter(new FirstPaintExit);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintExit)
