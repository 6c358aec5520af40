#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/Object.h"

// The process's entry: brings up the runtime, registers the classes, runs ProgramMain and
// ends with the runtime's exit code.
int ProgramEntry(void* instance, void* previousInstance, const std::string& commandLine,
                 int showMode);

// A run of the program as ProgramEntry makes one with an empty command line, with `onceOpen`
// run right after the default window has opened (the programs under tools/ use it).
int ProgramEntryThen(const std::function<void()>& onceOpen);

void ProgramMain();
void InitialiseClasses();
void CreateApplicationObject();
void OpenDefaultWindow();
void DefaultWindowCallback();
// Raises again an exception that a start-up step left pending.
void RethrowPending();

// Registers every class of the program with the runtime, in the program's order.
void RuntimePerformInitializers();

using ExceptionHelperTarget = std::function<std::shared_ptr<Object>(void*, void*)>;
std::shared_ptr<Object> ExceptionHelperTrampoline(const ExceptionHelperTarget& target, void* first,
                                                  void* second);

// The long version text, also the application's copyright text.
inline constexpr const char* kLongVersion = "\xC2\xA9 2025 J.K.";
