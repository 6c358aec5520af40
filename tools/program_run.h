#pragma once

// For the programs under tools/ that show the simulator's windows: a run of the program as its
// entry makes one, but with the update check pointed at a refusing loopback port (looking at a
// window needs no answer from the maker's site) and `onceOpen` run right after the main window
// has opened. Returns the run's exit code.

#include <functional>

#include "app/Startup.h"
#include "tools/offline_update_check.h"

inline int RunProgramThen(const std::function<void()>& onceOpen) {
  PointUpdateCheckAtRefusingPort();
  return ProgramEntryThen(onceOpen);
}
