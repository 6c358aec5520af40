#include <QTimer>
#include <cmath>

#include "tests/simulation/engine_fixture.h"
#include "windows/ResultWindow.h"
#include "windows/SettingsWindow.h"

namespace {

// A trainee at the panel between ticks: presses only buttons that are enabled, reads only
// what the panel shows (speeds, voltages, the synchroscope angle).
class Trainee {
 public:
  explicit Trainee(MainWindow& w) : w_(w) {}

  void Press(const std::shared_ptr<PushButton>& button,
             void (MainWindow::*handler)(std::shared_ptr<PushButton>)) {
    ASSERT_TRUE(button->Enabled()) << button->Name();
    (w_.*handler)(button);
  }

  // One burst of speed clicks towards `target` rpm; the accumulators make each click larger.
  void TrimSpeedTowards(double target) {
    const double gap = target - w_.incomingSpeed;
    if (std::abs(gap) < 0.4) return;
    const double start = w_.SP;
    for (int i = 0; i < 40 && std::abs(w_.SP - start) + 0.3 < std::abs(gap); ++i) {
      if (gap > 0)
        Press(w_.SpeedButtonUP(), &MainWindow::SpeedButtonUP_Action);
      else
        Press(w_.SpeedButtonDOWN(), &MainWindow::SpeedButtonDOWN_Action);
    }
  }

  // Excitation first, the tap when the excitation is at a limit, until the generator is
  // within 0.12 kV of the bus.
  void MatchVoltage() {
    for (int i = 0; i < 60; ++i) {
      const double gap = w_.RunningVolt - w_.incomingVolt;
      if (std::abs(gap) <= 0.12) return;
      if (gap > 0) {
        if (w_.ExcitPos < 20)
          Press(w_.ExcitButtonUP(), &MainWindow::ExcitButtonUP_Action);
        else
          Press(w_.TapButtonDOWN(), &MainWindow::TapButtonDOWN_Action);
      } else {
        if (w_.ExcitPos > 1)
          Press(w_.ExcitButtonDOWN(), &MainWindow::ExcitButtonDOWN_Action);
        else
          Press(w_.TapButtonUP(), &MainWindow::TapButtonUP_Action);
      }
    }
  }

 private:
  MainWindow& w_;
};

using AttemptTest = EngineTest;

TEST_F(AttemptTest, OneWholeAttemptFromStartToTheNextAttempt) {
  ASSERT_EQ(app->BusHZ, 50);
  ASSERT_EQ(w->FregInstab, 3);
  SettingsWindowInstance()->CheckBoxSyncWin()->SetValue(true);
  ASSERT_TRUE(app->SyncWindow);
  Trainee trainee(*w);

  trainee.Press(w->TurbineRunUpButton(), &MainWindow::TurbineRunUpButton_Action);
  bool sawRunUpLamp = false;
  int ticks = 0;
  for (; ticks < 400 && w->Rectangle5()->FillColor() != kRed; ++ticks) {
    if (ticks == 100) trainee.TrimSpeedTowards(3001);  // help a low target past 2995
    Tick();
    sawRunUpLamp = sawRunUpLamp || w->Rectangle2()->FillColor() == kRed;
  }
  ASSERT_EQ(w->Rectangle5()->FillColor(), kRed) << "no FSNL lamp after " << ticks << " ticks";
  EXPECT_TRUE(sawRunUpLamp);
  EXPECT_EQ(w->TurbMode, "FSNL");
  EXPECT_EQ(w->Rectangle3()->FillColor(), kRed);
  EXPECT_EQ(app->Schematic, 1);

  trainee.Press(w->SyncOnButton(), &MainWindow::SyncOnButton_Action);

  // Match: the generator a little faster than the bus, the voltage close, then CLOSE when
  // the pointer is in the ten degrees before the top while the speeds are matched.
  bool closed = false;
  for (int i = 0; i < 3000 && !closed; ++i) {
    if (i % 12 == 0) trainee.TrimSpeedTowards(3001.2);
    Tick();
    const double slip = w->runningSpeed - w->incomingSpeed;
    if (w->SyncClockPos > 350 && w->SyncClockPos < 360 && slip <= 0 && slip >= -4) {
      trainee.MatchVoltage();
      trainee.Press(w->CBCloseButtonNew(), &MainWindow::CBCloseButtonNew_Action);
      closed = true;
    }
  }
  ASSERT_TRUE(closed) << "never inside the sync window with the speeds matched";
  EXPECT_EQ(w->TurbMode, "SYNC");
  EXPECT_LE(std::abs(w->ResultVolt), 0.2);

  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_EQ(w->Rectangle6()->FillColor(), kRed);
  EXPECT_EQ(app->Schematic, 2);

  std::string banner;
  QObject scope;  // calls still pending when the test ends go with it
  QTimer::singleShot(0, &scope, [&] {
    auto result = ResultWindowInstance();
    banner = result->BannerLabel()->Text();
    result->PressDefaultButton();
  });
  ASSERT_TRUE(w->DelayTimer()->Enabled());
  w->DelayTimer()->Fire();
  EXPECT_EQ(banner, "Excellent Job");
  EXPECT_EQ(w->TurbMode, "TURNING");
  EXPECT_TRUE(w->TurbineRunUpButton()->Enabled());
  EXPECT_EQ(w->Rectangle1()->FillColor(), kRed);
  EXPECT_EQ(w->Rectangle6()->FillColor(), kGreen);
  EXPECT_FALSE(w->DelayTimer()->Enabled());
  w->UpdateTimer()->Fire();  // the next attempt's first tick, through the timer
  EXPECT_NEAR(w->PV, 35, 1e-4);
}

}  // namespace
