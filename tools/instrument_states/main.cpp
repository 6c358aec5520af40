// Starts the program as usual, then stops the tick and puts the instruments into the state given
// on the command line, so that each of them can be looked at as the operator would see it:
//
//   quorvel_instrument_states [--pv RPM] [--ring36 POSITION] [--ring24 POSITION]
//                             [--schematic STATE] [--style 1|2|3]
//
// --pv sets the turbine speed of the speed display, --ring36 and --ring24 the lamp-ring
// positions, --schematic the state of the single-line diagram and --style the synchroscope page
// shown. Anything not given keeps what start-up left. The window stays open until it is closed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/Kembit.h"
#include "main_window/MainWindow.h"
#include "tools/program_run.h"

namespace {

struct States {
  std::optional<double> pv;
  std::optional<int64_t> ring36, ring24, schematic, style;
};

bool ParseInteger(const char* text, int64_t& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0';
}

bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0';
}

bool Parse(int argc, char** argv, States& states) {
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return false;
    const char* name = argv[i];
    const char* text = argv[++i];
    int64_t integer = 0;
    double number = 0;
    if (std::strcmp(name, "--pv") == 0 && ParseNumber(text, number)) {
      states.pv = number;
    } else if (std::strcmp(name, "--ring36") == 0 && ParseInteger(text, integer)) {
      states.ring36 = integer;
    } else if (std::strcmp(name, "--ring24") == 0 && ParseInteger(text, integer)) {
      states.ring24 = integer;
    } else if (std::strcmp(name, "--schematic") == 0 && ParseInteger(text, integer)) {
      states.schematic = integer;
    } else if (std::strcmp(name, "--style") == 0 && ParseInteger(text, integer) && integer >= 1 &&
               integer <= 3) {
      states.style = integer;
    } else {
      return false;
    }
  }
  return true;
}

void Apply(const States& states) {
  auto window = MainWindowInstance();
  window->UpdateTimer()->SetEnabled(false);
  auto app = AppInstance();
  if (states.pv) window->PV = *states.pv;
  if (states.ring36) app->dial1POS = *states.ring36;
  if (states.ring24) app->dial2POS = *states.ring24;
  if (states.schematic) app->Schematic = *states.schematic;
  if (states.style) {
    app->dialTYPE = *states.style;
    window->PagePanelScope()->SetSelectedPanelIndex(*states.style - 1);
  }
  window->CanvasGauge()->Refresh(false);
  window->Canvas1()->Refresh(false);
  window->Canvas2()->Refresh(false);
  window->Canvas3()->Refresh(false);
}

}  // namespace

int main(int argc, char** argv) {
  States states;
  if (!Parse(argc, argv, states)) {
    std::fprintf(stderr,
                 "usage: %s [--pv RPM] [--ring36 POSITION] [--ring24 POSITION] "
                 "[--schematic STATE] [--style 1|2|3]\n",
                 argv[0]);
    return 2;
  }
  return RunProgramThen([&] { Apply(states); });
}
