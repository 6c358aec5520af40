// The trainee below full speed after the run-up: however the speed got there, the panel must
// leave a way to raise it again (and so to synchronise and end the attempt).

#include <cmath>
#include <string>

#include "tests/simulation/engine_fixture.h"

namespace {

class BelowFullSpeedTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    busHz = app->BusHZ;
    freqLevel = w->FregInstab;
    voltLevel = w->VoltInstab;
    syncWindow = app->SyncWindow;
    app->SyncWindow = false;
  }

  // The settings these tests change, as they were found.
  void TearDown() override {
    w->FregInstab = freqLevel;
    w->VoltInstab = voltLevel;
    app->SyncWindow = syncWindow;
    ResetAt(busHz);
  }

  static double FullSpeed(int64_t hz) { return hz == 50 ? 2900 : 3500; }

  // A fresh attempt at `hz` on a quiet bus, started and run up until "AUTO runup Comp" lights.
  void RunUpUntilTheSpeedButtonsAreReleased(int64_t hz, int64_t target) {
    ResetAt(hz);
    QuietBus();
    w->RunUpTarget = target;
    w->TurbineRunUpButton_Action(w->TurbineRunUpButton());
    for (int i = 0; i < 200 && w->Rectangle4()->FillColor() != kRed; ++i) Tick();
    ASSERT_EQ(w->Rectangle4()->FillColor(), kRed);
    ASSERT_TRUE(w->SpeedButtonDOWN()->Enabled());
  }

  // `count` clicks `periodMs` apart from just after a tick, each reaching the handler only
  // while its button is enabled, with the 500 ms ticks in between.
  void Clicks(const std::shared_ptr<PushButton>& button,
              void (MainWindow::*handler)(std::shared_ptr<PushButton>), int count, int periodMs) {
    int clicked = 0;
    for (int tick = 1; clicked < count; ++tick) {
      for (; clicked < count && clicked * periodMs < tick * 500; ++clicked)
        if (button->Enabled()) ((*w).*handler)(button);
      Tick();
    }
  }

  // Ticks until the turbine has come to rest.
  void Settle() {
    for (int i = 0; i < 600; ++i) {
      const double before = w->PV;
      Tick();
      if (std::abs(w->PV - before) < 1e-9) return;
    }
  }

  // Raises the speed with INC at an ordinary pace until the synchroscope may be switched on,
  // then switches it on and closes: the attempt ends.
  void RaiseSpeedSynchroniseAndClose(int64_t hz) {
    for (int i = 0; i < 400 && !w->SyncOnButton()->Enabled(); ++i) {
      if (i % 4 != 3) {
        ASSERT_TRUE(w->SpeedButtonUP()->Enabled()) << "INC withdrawn at PV " << w->PV;
        w->SpeedButtonUP_Action(w->SpeedButtonUP());
      }
      Tick();
    }
    ASSERT_TRUE(w->SyncOnButton()->Enabled()) << "still no synchroscope at PV " << w->PV;
    EXPECT_GT(w->PV, FullSpeed(hz));
    EXPECT_EQ(w->TurbMode, "FSNL");
    w->SyncOnButton_Action(w->SyncOnButton());
    ASSERT_TRUE(w->CBCloseButtonNew()->Enabled());
    w->CBCloseButtonNew_Action(w->CBCloseButtonNew());
    EXPECT_EQ(w->TurbMode, "SYNC");
    EXPECT_TRUE(w->DelayTimer()->Enabled());
  }

  int64_t busHz = 50, freqLevel = 0, voltLevel = 0;
  bool syncWindow = false;
};

TEST_F(BelowFullSpeedTest, SpeedLoweredBelowFullSpeedCanBeRaisedAgain) {
  struct Case {
    int64_t hz, target;
    int clicks, periodMs;  // DEC clicks once "AUTO runup Comp" is lit
  };
  const Case cases[] = {
      {50, 2970, 48, 400},  // an ordinary pace, 2.5 clicks a second
      {50, 2950, 45, 400}, {50, 2990, 50, 400}, {50, 2970, 30, 20},  // a fast burst
      {60, 3580, 50, 400}, {60, 3580, 30, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz, target " << c.target << ", " << c.clicks
                                    << " clicks " << c.periodMs << " ms apart");
    RunUpUntilTheSpeedButtonsAreReleased(c.hz, c.target);
    Clicks(w->SpeedButtonDOWN(), &MainWindow::SpeedButtonDOWN_Action, c.clicks, c.periodMs);
    Settle();
    // The last accepted clicks took the set-point below full speed and the turbine followed.
    ASSERT_LE(w->PV, FullSpeed(c.hz));
    ASSERT_LT(w->SP, double(c.target - 20));
    EXPECT_EQ(w->TurbMode, "FSNL");
    EXPECT_FALSE(w->SyncOnButton()->Enabled());
    EXPECT_FALSE(w->SyncOffButton()->Enabled());
    EXPECT_FALSE(w->CBCloseButtonNew()->Enabled());
    EXPECT_TRUE(w->SpeedButtonUP()->Enabled());
    EXPECT_TRUE(w->SpeedButtonDOWN()->Enabled());
    RaiseSpeedSynchroniseAndClose(c.hz);
  }
}

TEST_F(BelowFullSpeedTest, OneTickAtFullSpeedDoesNotTakeTheSpeedButtonsAway) {
  // A set-point just above full speed but short of the run-up target, with the turbine at
  // full speed itself for one tick on its way there.
  for (int64_t hz : {50, 60}) {
    SCOPED_TRACE(testing::Message() << hz << " Hz");
    ResetAt(hz);
    QuietBus();
    w->RunUpTarget = hz == 50 ? 2970 : 3580;
    w->TurbMode = "FSNL";
    w->SpeedButtonUP()->SetEnabled(true);
    w->SpeedButtonDOWN()->SetEnabled(true);
    SteadyAt(FullSpeed(hz));
    Tick();
    ASSERT_EQ(w->PV, FullSpeed(hz));
    EXPECT_FALSE(w->SyncOnButton()->Enabled());
    w->SP = FullSpeed(hz) + 0.5;
    Settle();
    ASSERT_GT(w->PV, FullSpeed(hz));
    ASSERT_LT(w->PV, double(w->RunUpTarget - 20));
    EXPECT_TRUE(w->SyncOnButton()->Enabled());
    EXPECT_TRUE(w->SpeedButtonUP()->Enabled());
    EXPECT_TRUE(w->SpeedButtonDOWN()->Enabled());
  }
}

TEST_F(BelowFullSpeedTest,
       SixtyHertzChosenBeforeTheSpeedButtonsWereReleasedLeavesThemToTheTrainee) {
  // Just past 2900 rpm at 50 Hz the run-up is over but the speed buttons are not released yet;
  // the settings window then switches to 60 Hz and its OK draws a 60 Hz run-up target.
  ResetAt(50);
  QuietBus();
  w->RunUpTarget = 2970;
  w->TurbineRunUpButton_Action(w->TurbineRunUpButton());
  for (int i = 0; i < 200 && w->TurbMode != "FSNL"; ++i) Tick();
  ASSERT_EQ(w->TurbMode, "FSNL");
  ASSERT_FALSE(w->SpeedButtonUP()->Enabled());
  app->BusHZ = 60;
  w->RunUpTarget = 3580;
  Settle();
  ASSERT_LE(w->PV, FullSpeed(60));
  EXPECT_TRUE(w->SpeedButtonUP()->Enabled());
  RaiseSpeedSynchroniseAndClose(60);
}

TEST_F(BelowFullSpeedTest, OutsideTheRunUpsEndTheSpeedButtonsAreStillWithdrawnBelowFullSpeed) {
  struct Case {
    std::string mode;
    bool kept;
  };
  const Case cases[] = {{"TURNING", false}, {"RUNUP", false}, {"SYNC", false}, {"FSNL", true}};
  for (int64_t hz : {50, 60}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << hz << " Hz, " << c.mode);
      ResetAt(hz);
      QuietBus();
      w->RunUpTarget = 5000;  // keeps the release near the target out of the way
      w->TurbMode = c.mode;
      w->SyncON = true;
      for (auto b :
           {w->SpeedButtonUP(), w->SpeedButtonDOWN(), w->SyncOnButton(), w->SyncOffButton()})
        b->SetEnabled(true);
      SteadyAt(FullSpeed(hz) - 100);
      Tick();
      ASSERT_LE(w->PV, FullSpeed(hz));
      EXPECT_EQ(w->SpeedButtonUP()->Enabled(), c.kept);
      EXPECT_EQ(w->SpeedButtonDOWN()->Enabled(), c.kept);
      EXPECT_FALSE(w->SyncON);
      EXPECT_FALSE(w->SyncOnButton()->Enabled());
      EXPECT_FALSE(w->SyncOffButton()->Enabled());
    }
  }
}

TEST_F(BelowFullSpeedTest, SpeedDecBelowItsGuardStillDoesNothing) {
  ResetAt(50);
  QuietBus();
  w->RunUpTarget = 2970;
  w->TurbMode = "FSNL";
  SteadyAt(2880);
  Tick();
  ASSERT_TRUE(w->SpeedButtonDOWN()->Enabled());
  w->SpeedButtonDOWN_Action(w->SpeedButtonDOWN());
  EXPECT_EQ(w->SP, 2880);
  EXPECT_EQ(w->TESTdownsp, 0);
}

}  // namespace
