// A long run of the panel under random use: operator presses, settings changes, breaker
// closings and the result windows they bring, with the instruments painted now and then.
// After every tick no model value may be NaN or infinite, the synchroscope angle stays
// within 0 to 360 and the trainee still has a way on; at the end the resident memory is within
// a few MB of what it was after the first half of the run (at most after 10,000 ticks).
//
// The run is 20,000 ticks; QUORVEL_SOAK_TICKS sets another length (the long form is
// QUORVEL_SOAK_TICKS=1000000, run by hand: see the README).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/Kembit.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "main_window/MainWindow.h"
#include "windows/ResultWindow.h"
#include "windows/SettingsWindow.h"

namespace {

int64_t SoakTicks() {
  const char* text = std::getenv("QUORVEL_SOAK_TICKS");
  const long long ticks = text ? std::atoll(text) : 0;
  return ticks > 0 ? ticks : 20000;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  statm >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every floating-point value of the model, by name.
std::vector<std::pair<const char*, double>> ModelValues(const MainWindow& w, const Kembit& app) {
  return {{"incomingSpeed", w.incomingSpeed},
          {"runningSpeed", w.runningSpeed},
          {"Kp", w.Kp},
          {"Ki", w.Ki},
          {"Kd", w.Kd},
          {"PV", w.PV},
          {"SP", w.SP},
          {"error", w.error},
          {"integral", w.integral},
          {"derivative", w.derivative},
          {"output", w.output},
          {"preerror", w.preerror},
          {"Dt", w.Dt},
          {"SpeedDiff", w.SpeedDiff},
          {"SyncClockPos", w.SyncClockPos},
          {"RunningVolt", w.RunningVolt},
          {"incomingVolt", w.incomingVolt},
          {"ResultSpeed", w.ResultSpeed},
          {"ResultVolt", w.ResultVolt},
          {"ResultPhase", w.ResultPhase},
          {"values", w.values},
          {"TESTsp", w.TESTsp},
          {"TESTdownsp", w.TESTdownsp},
          {"VoltOffSet", app.VoltOffSet},
          {"BusVoltOffSet", app.BusVoltOffSet}};
}

// What lets the attempt go on from here: a button that starts, raises the speed or leads to
// the closing (CLOSE itself only without the sync window, which needs the synchroscope on), the
// run-up still under way, or a closing whose result is pending. A trip has reset the model
// within its tick, so START is enabled after it.
bool WayOn(MainWindow& w, const Kembit& app) {
  return w.TurbineRunUpButton()->Enabled() || w.SpeedButtonUP()->Enabled() ||
         w.SyncOnButton()->Enabled() || w.SyncOffButton()->Enabled() ||
         (w.CBCloseButtonNew()->Enabled() && !app.SyncWindow) || w.TurbMode == "RUNUP" ||
         w.DelayTimer()->Enabled();
}

std::string Panel(MainWindow& w) {
  auto on = [](const std::shared_ptr<PushButton>& b) { return b->Enabled() ? "on" : "off"; };
  return "mode " + w.TurbMode + ", PV " + std::to_string(w.PV) + ", SP " + std::to_string(w.SP) +
         ", target " + std::to_string(w.RunUpTarget) + ", INC " + on(w.SpeedButtonUP()) + ", DEC " +
         on(w.SpeedButtonDOWN()) + ", ON " + on(w.SyncOnButton()) + ", CLOSE " +
         on(w.CBCloseButtonNew());
}

// What a canvas shows, painted by its own handler.
void Paint(Canvas& canvas) {
  QImage image(int(canvas.Width()), int(canvas.Height()), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  canvas.PaintInto(painter, image.rect());
}

class Soak {
 public:
  Soak() : w(MainWindowInstance()), app(AppInstance()), random(20261212) {
    // Hidden, the panel repaints nothing by itself: the run paints the instruments every
    // 50th tick instead, which keeps a million ticks within reach of an afternoon.
    w->TopWidget()->hide();
    // Dismisses a result window as soon as its modal loop runs, as a trainee pressing OK.
    dismisser.setInterval(0);
    QObject::connect(&dismisser, &QTimer::timeout, [this] {
      auto open = std::dynamic_pointer_cast<ResultWindow>(
          RuntimeGetImplicitWindow("ResultWindow.ResultWindow"));
      if (open && open->PressDefaultButton()) ++resultsDismissed;
    });
    dismisser.start();
  }

  // A press of an enabled button, as the operator can make it.
  void Press() {
    using Handler = void (MainWindow::*)(std::shared_ptr<PushButton>);
    const std::pair<std::shared_ptr<PushButton>, Handler> buttons[] = {
        {w->TurbineRunUpButton(), &MainWindow::TurbineRunUpButton_Action},
        {w->TapButtonUP(), &MainWindow::TapButtonUP_Action},
        {w->TapButtonDOWN(), &MainWindow::TapButtonDOWN_Action},
        {w->SpeedButtonUP(), &MainWindow::SpeedButtonUP_Action},
        {w->SpeedButtonDOWN(), &MainWindow::SpeedButtonDOWN_Action},
        {w->ExcitButtonUP(), &MainWindow::ExcitButtonUP_Action},
        {w->ExcitButtonDOWN(), &MainWindow::ExcitButtonDOWN_Action},
        {w->SyncOnButton(), &MainWindow::SyncOnButton_Action},
        {w->SyncOffButton(), &MainWindow::SyncOffButton_Action},
        {w->CBCloseButtonNew(), &MainWindow::CBCloseButtonNew_Action},
    };
    const auto& [button, handler] = buttons[Pick(std::size(buttons))];
    if (!button->Enabled()) return;
    ((*w).*handler)(button);
    ++presses;
  }

  // A quick run of clicks on one speed button between two ticks, as a trainee trimming the
  // speed; the click acceleration makes each one larger than the one before.
  void SpeedRun() {
    const bool up = Pick(2) == 0;
    const auto button = up ? w->SpeedButtonUP() : w->SpeedButtonDOWN();
    const size_t clicks = 1 + Pick(30);
    for (size_t i = 0; i < clicks && button->Enabled(); ++i) {
      if (up)
        w->SpeedButtonUP_Action(button);
      else
        w->SpeedButtonDOWN_Action(button);
      ++presses;
    }
  }

  // A change in the settings window, through its own controls.
  void ChangeSetting() {
    auto settings = SettingsWindowInstance();
    switch (Pick(5)) {
      case 0:
        settings->RadioHZbutton(int64_t(Pick(2)))->SetValue(true);
        break;
      case 1: {
        const std::shared_ptr<RadioButton> levels[] = {
            settings->FreqButton1(), settings->FreqButton2(), settings->FreqButton3(),
            settings->FreqButton4()};
        levels[Pick(4)]->SetValue(true);
        break;
      }
      case 2: {
        const std::shared_ptr<RadioButton> levels[] = {
            settings->VoltButton1(), settings->VoltButton2(), settings->VoltButton3(),
            settings->VoltButton4()};
        levels[Pick(4)]->SetValue(true);
        break;
      }
      case 3:
        settings->SegmentedButtonDial_Pressed(settings->SegmentedButtonDial(), int64_t(Pick(3)));
        break;
      default:
        settings->CheckBoxSyncWin()->SetValue(!settings->CheckBoxSyncWin()->Value());
        break;
    }
    if (Pick(4) == 0) settings->Close();
    ++settingsChanges;
  }

  // The instruments as a repaint would draw them: the display, its cells, the rings and the
  // diagram, each decoding its pictures afresh.
  void PaintInstruments() {
    Paint(*w->CanvasGauge());
    for (int64_t i = 0; i < 5; ++i) Paint(*w->Digit(i));
    Paint(*w->Canvas1());
    Paint(*w->Canvas3());
    Paint(*w->Canvas2());
  }

  // One tick with what may come before it; the breaker's delayed result fires a few ticks
  // after a closing, as its two-second timer would.
  void Step(int64_t tick) {
    if (Pick(4) == 0) Press();
    if (Pick(40) == 0) SpeedRun();
    if (Pick(500) == 0) ChangeSetting();
    if (w->DelayTimer()->Enabled() && ++delayTicks >= 4) {
      delayTicks = 0;
      w->DelayTimer()->Fire();
    }
    w->UpdateTimer_Action(w->UpdateTimer());
    if (tick % 50 == 0) PaintInstruments();
  }

  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

  std::shared_ptr<MainWindow> w;
  std::shared_ptr<Kembit> app;
  std::mt19937_64 random;
  QTimer dismisser;
  int64_t presses = 0, settingsChanges = 0, resultsDismissed = 0, delayTicks = 0;
};

TEST(Soak, RandomUseKeepsTheModelFiniteTheAngleInBoundsAndMemoryLevel) {
  RuntimePerformInitializers();
  CreateApplicationObject();
  Soak soak;
  const int64_t ticks = SoakTicks();
  const int64_t settle = std::min<int64_t>(10000, ticks / 2);
  double settled = 0;
  int64_t syncedTicks = 0, belowFullSpeedTicks = 0;
  for (int64_t tick = 1; tick <= ticks; ++tick) {
    soak.Step(tick);
    for (const auto& [name, value] : ModelValues(*soak.w, *soak.app)) {
      ASSERT_TRUE(std::isfinite(value)) << name << " is " << value << " after tick " << tick;
    }
    ASSERT_GE(soak.w->SyncClockPos, 0) << "after tick " << tick;
    ASSERT_LE(soak.w->SyncClockPos, 360) << "after tick " << tick;
    if (!soak.w->modalOverPanel) {
      ASSERT_TRUE(WayOn(*soak.w, *soak.app))
          << "no way on after tick " << tick << ": " << Panel(*soak.w);
    }
    syncedTicks += soak.w->TurbMode == "SYNC";
    belowFullSpeedTicks +=
        soak.w->TurbMode == "FSNL" && soak.w->PV <= (soak.app->BusHZ == 50 ? 2900 : 3500);
    if (tick == settle) settled = ResidentMegabytes();
  }
  const double end = ResidentMegabytes();
  std::printf(
      "%lld ticks: %lld presses, %lld settings changes, %lld result windows dismissed, %lld "
      "ticks with the breaker closed, %lld below full speed after the run-up; resident %.1f MB "
      "after %lld ticks, %.1f MB at the end\n",
      (long long)ticks, (long long)soak.presses, (long long)soak.settingsChanges,
      (long long)soak.resultsDismissed, (long long)syncedTicks, (long long)belowFullSpeedTicks,
      settled, (long long)settle, end);
  // The run must have gone through the whole cycle, not idled in one state.
  EXPECT_GT(soak.resultsDismissed, 0);
  EXPECT_GT(syncedTicks, 0);
  EXPECT_GT(belowFullSpeedTicks, 0);
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed memory back in quarantine, so resident size says nothing
  // there; LeakSanitizer checks the same thing at exit.
  (void)end;
#else
  EXPECT_LE(end - settled, 4.0);
#endif
}

}  // namespace
