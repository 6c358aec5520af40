/*
 * Reports exceptions that escape handlers. RuntimeDispatch runs a handler and turns any exception
 * into a single report. The report is always written to standard error. It then goes to an
 * installed reporter if there is one, or otherwise to a critical message box, but only in a
 * QApplication whose platform is not offscreen.
 */
#include "framework/Runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <utility>

#include "framework/Exceptions.h"

namespace {

UnhandledExceptionReporter& Reporter() {
  static UnhandledExceptionReporter reporter;
  return reporter;
}

}  // namespace

// Returns the previous reporter so a caller can put it back. Installing an empty function brings
// back the dialog.
UnhandledExceptionReporter SetUnhandledExceptionReporter(UnhandledExceptionReporter reporter) {
  return std::exchange(Reporter(), std::move(reporter));
}

void RuntimeUnhandledException(const std::exception& error) {
  std::string className = "std::exception";
  if (auto* runtime = dynamic_cast<const RuntimeException*>(&error))
    className = runtime->ClassName();
  const std::string message = error.what();
  std::cerr << "Unhandled " << className << ": " << message << std::endl;
  if (Reporter()) {
    Reporter()(className, message);
    return;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
      QGuiApplication::platformName() == "offscreen")
    return;
  const QString text =
      QString::fromStdString("An unexpected error occurred:\n\n" + className + ": " + message);
  // Before the event loop runs (a failed start-up) the dialog is shown at once; inside it,
  // once the current event is done, never from inside a paint.
  if (QThread::currentThread()->loopLevel() == 0)
    QMessageBox::critical(nullptr, "Quorvel", text);
  else
    QTimer::singleShot(0, [text] { QMessageBox::critical(nullptr, "Quorvel", text); });
}

void RuntimeDispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    RuntimeUnhandledException(error);
  } catch (...) {
    // A thrown value that is not a std::exception is wrapped in a RuntimeException, so the report
    // still names a class and a message.
    RuntimeUnhandledException(RuntimeException("an exception of unknown class"));
  }
}
