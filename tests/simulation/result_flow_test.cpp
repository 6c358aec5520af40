#include <QTimer>
#include <functional>

#include "tests/simulation/engine_fixture.h"
#include "windows/ResultWindow.h"

namespace {

class ResultFlowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QuietBus();
  }
  // Runs `inside` from the nested loop of the next modal window, then presses its OK. A call
  // still pending when the test ends goes with the test.
  void WhileResultShows(const std::function<void(ResultWindow&)>& inside) {
    QTimer::singleShot(0, &pending_, [inside] {
      auto result = ResultWindowInstance();
      inside(*result);
      result->PressDefaultButton();
    });
  }
  // The turbine at `speed` in "FSNL", so that the next tick leaves it there.
  void RunningAt(double speed) {
    w->TurbMode = "FSNL";
    SteadyAt(speed);
  }

 private:
  QObject pending_;
};

TEST_F(ResultFlowTest, OverspeedTripReportsAndResetsOnce) {
  struct Case {
    int64_t busHz;
    double speed;
  };
  for (const Case& c : {Case{50, 3300.5}, Case{60, 3960.5}}) {
    SCOPED_TRACE(c.busHz);
    ResetAt(c.busHz);
    QuietBus();
    RunningAt(c.speed);
    int shown = 0;
    WhileResultShows([&](ResultWindow& result) {
      ++shown;
      EXPECT_EQ(w->Rectangle9()->FillColor(), kRed);
      for (auto lamp : {w->Rectangle1(), w->Rectangle3(), w->Rectangle5(), w->Rectangle6()})
        EXPECT_EQ(lamp->FillColor(), kGreen);
      EXPECT_EQ(w->ResultOther, "Turbine Overspeed TRIP - try again");
      EXPECT_EQ(result.Label13()->Text(), "Turbine Overspeed TRIP - try again");
      // Ticks arriving now change nothing and do not trip again on top of this window.
      const double pv = w->PV;
      Tick();
      Tick();
      EXPECT_EQ(w->PV, pv);
      EXPECT_EQ(ResultWindowInstance().get(), &result);
    });
    Tick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w->TurbMode, "TURNING");
    EXPECT_EQ(w->Rectangle9()->FillColor(), kGreen);
    EXPECT_EQ(w->Rectangle1()->FillColor(), kRed);
    EXPECT_EQ(w->ResultOther, "");
    EXPECT_FALSE(w->modalOverPanel);
  }
}

TEST_F(ResultFlowTest, DelayedResultScoresTheClosingThenResets) {
  w->SyncOnButton_Action(nullptr);
  w->runningSpeed = 3000;
  w->incomingSpeed = 3001.5;
  w->RunningVolt = 230.5;
  w->incomingVolt = 230.65;
  w->SyncClockPos = 355;
  w->CBCloseButtonNew_Action(nullptr);
  SteadyAt(3001.5);
  for (int i = 0; i < 4; ++i) Tick();  // the closed breaker for about 2 s
  EXPECT_EQ(w->Rectangle6()->FillColor(), kRed);

  w->FregInstab = 3;
  w->VoltInstab = 3;
  bool shown = false;
  WhileResultShows([&](ResultWindow& result) {
    shown = true;
    EXPECT_FALSE(w->DelayTimer()->Enabled());
    EXPECT_EQ(result.BannerLabel()->Text(), "Excellent Job");
    EXPECT_EQ(result.score, 9);  // both levels heavy again
    EXPECT_EQ(w->TurbMode, "SYNC");
  });
  w->DelayTimer_Action(w->DelayTimer());
  EXPECT_TRUE(shown);
  EXPECT_EQ(w->TurbMode, "TURNING");
  EXPECT_TRUE(w->TurbineRunUpButton()->Enabled());
  EXPECT_FALSE(w->CBCloseButtonNew()->Enabled());
  EXPECT_FALSE(w->DelayTimer()->Enabled());
  EXPECT_EQ(w->ResultPhase, 355);  // kept over the reset
}

TEST_F(ResultFlowTest, ATripWhileAClosingIsPendingCancelsItsResult) {
  w->SyncOnButton_Action(nullptr);
  w->CBCloseButtonNew_Action(nullptr);
  ASSERT_TRUE(w->DelayTimer()->Enabled());
  w->TurbMode = "SYNC";
  SteadyAt(3400);
  int shown = 0;
  WhileResultShows([&](ResultWindow& result) {
    ++shown;
    EXPECT_EQ(result.Label13()->Text(), "Turbine Overspeed TRIP - try again");
    // The closing's result falls due now: it waits rather than open on top.
    w->DelayTimer_Action(w->DelayTimer());
  });
  Tick();
  EXPECT_EQ(shown, 1);
  // The reset dropped the pending result: no second scoring, no reset of the next attempt.
  EXPECT_FALSE(w->DelayTimer()->Enabled());
  EXPECT_EQ(w->TurbMode, "TURNING");
}

}  // namespace
