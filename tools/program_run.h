#pragma once

// For the programs under tools/ that show the simulator's windows: a run of the program as its
// entry makes one, but with the update check pointed at a refusing loopback port (looking at a
// window needs no answer from the maker's site) and `onceOpen` run right after the main window
// has opened. Returns the run's exit code.

#include <exception>
#include <functional>

#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/Runtime.h"
#include "tools/offline_update_check.h"

inline int RunProgramThen(const std::function<void()>& onceOpen) {
  PointUpdateCheckAtRefusingPort();
  RuntimeInit(nullptr, nullptr, "", 0);
  RuntimePerformInitializers();
  try {
    InitialiseClasses();
    RunFrameworkInitialization([&] {
      DefaultWindowCallback();
      onceOpen();
    });
    RuntimeRun();
  } catch (const std::exception& error) {
    RuntimeNoteStartupFailure();
    RuntimeUnhandledException(error);
  }
  RuntimePerformFinalizers();
  return RuntimeExit();
}
