#pragma once

#include <exception>
#include <functional>
#include <string>

// Runs one handler for the event loop. An exception that escapes it never crosses Qt's
// event loop: it goes to RuntimeUnhandledException and the handler's earlier changes stay.
void RuntimeDispatch(const std::function<void()>& handler);

// The framework's handling of an exception nobody caught: its class and message go to
// stderr and, once the current event is done, to a message dialog.
void RuntimeUnhandledException(const std::exception& error);

// Replaces the dialog (tests record reports instead) and answers the reporter it replaces.
// Passing nullptr restores the dialog.
using UnhandledExceptionReporter =
    std::function<void(const std::string& className, const std::string& message)>;
UnhandledExceptionReporter SetUnhandledExceptionReporter(UnhandledExceptionReporter reporter);

// Reports through `reporter` for its lifetime, then puts the previous reporter back, also
// when a failed check leaves the scope early.
class ScopedUnhandledExceptionReporter {
 public:
  explicit ScopedUnhandledExceptionReporter(UnhandledExceptionReporter reporter)
      : previous_(SetUnhandledExceptionReporter(std::move(reporter))) {}
  ~ScopedUnhandledExceptionReporter() { SetUnhandledExceptionReporter(std::move(previous_)); }
  ScopedUnhandledExceptionReporter(const ScopedUnhandledExceptionReporter&) = delete;
  ScopedUnhandledExceptionReporter& operator=(const ScopedUnhandledExceptionReporter&) = delete;

 private:
  UnhandledExceptionReporter previous_;
};
