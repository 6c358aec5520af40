// Starts the program as usual, stops the tick, records the attempt given on the command line in
// the main window and shows the result window over it, as the breaker's delayed result does:
//
//   quorvel_result_report [--speed RPM] [--phase DEGREES] [--volt KV] [--other TEXT]
//                         [--freq-level 0..3] [--volt-level 0..3]
//
// --speed, --phase and --volt are the recorded differences (bus minus generator), --other the
// failure text and the two levels the bus instability it was played at. Once the report has been
// dismissed (OK or Enter) the program ends with status 0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QTimer>

#include "framework/Application.h"
#include "framework/Runtime.h"
#include "main_window/MainWindow.h"
#include "tools/program_run.h"
#include "windows/ResultWindow.h"

namespace {

struct Attempt {
  double speed = 0, phase = 0, volt = 0;
  std::string other;
  int64_t freqLevel = 0, voltLevel = 0;
};

bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0';
}

bool ParseLevel(const char* text, int64_t& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && value >= 0 && value <= 3;
}

bool Parse(int argc, char** argv, Attempt& attempt) {
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return false;
    const char* name = argv[i];
    const char* text = argv[++i];
    bool ok = false;
    if (std::strcmp(name, "--speed") == 0) {
      ok = ParseNumber(text, attempt.speed);
    } else if (std::strcmp(name, "--phase") == 0) {
      ok = ParseNumber(text, attempt.phase);
    } else if (std::strcmp(name, "--volt") == 0) {
      ok = ParseNumber(text, attempt.volt);
    } else if (std::strcmp(name, "--other") == 0) {
      attempt.other = text;
      ok = true;
    } else if (std::strcmp(name, "--freq-level") == 0) {
      ok = ParseLevel(text, attempt.freqLevel);
    } else if (std::strcmp(name, "--volt-level") == 0) {
      ok = ParseLevel(text, attempt.voltLevel);
    }
    if (!ok) return false;
  }
  return true;
}

void Report(const Attempt& attempt) {
  auto window = MainWindowInstance();
  window->UpdateTimer()->SetEnabled(false);
  window->ResultSpeed = attempt.speed;
  window->ResultPhase = attempt.phase;
  window->ResultVolt = attempt.volt;
  window->ResultOther = attempt.other;
  // Played at these levels, which are still in force.
  window->ResultFregInstab = attempt.freqLevel;
  window->ResultVoltInstab = attempt.voltLevel;
  window->FregInstab = attempt.freqLevel;
  window->VoltInstab = attempt.voltLevel;
  ResultWindowInstance()->ShowModalWithin(window);
  QuitApplication(0);
}

}  // namespace

int main(int argc, char** argv) {
  Attempt attempt;
  if (!Parse(argc, argv, attempt)) {
    std::fprintf(stderr,
                 "usage: %s [--speed RPM] [--phase DEGREES] [--volt KV] [--other TEXT] "
                 "[--freq-level 0..3] [--volt-level 0..3]\n",
                 argv[0]);
    return 2;
  }
  return RunProgramThen([&] {
    // Shown from inside the event loop, as the program's own handlers show it.
    QTimer::singleShot(10, [attempt] { RuntimeDispatch([&] { Report(attempt); }); });
  });
}
