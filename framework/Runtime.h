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

// Replaces the dialog (tests record reports instead). Passing nullptr restores the dialog.
using UnhandledExceptionReporter =
    std::function<void(const std::string& className, const std::string& message)>;
void SetUnhandledExceptionReporter(UnhandledExceptionReporter reporter);
