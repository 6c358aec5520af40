#include <QTimer>
#include <functional>

#include "tests/simulation/engine_fixture.h"
#include "windows/ResultWindow.h"
#include "windows/SettingsWindow.h"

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
  // CLOSE with speed, voltage and phase matched well enough for "Excellent Job".
  void ExcellentClosing() {
    w->SyncOnButton_Action(nullptr);
    w->runningSpeed = 3000;
    w->incomingSpeed = 3001.5;
    w->RunningVolt = 230.5;
    w->incomingVolt = 230.65;
    w->SyncClockPos = 355;
    w->CBCloseButtonNew_Action(nullptr);
    SteadyAt(3001.5);
  }
  // As the trainee does it: Settings under the panel, a level in each group, then OK.
  void ChooseLevels(int64_t freq, int64_t volt) {
    QTimer::singleShot(0, &pending_, [freq, volt] {
      auto settings = SettingsWindowInstance();
      const std::shared_ptr<RadioButton> freqButtons[] = {
          settings->FreqButton1(), settings->FreqButton2(), settings->FreqButton3(),
          settings->FreqButton4()};
      const std::shared_ptr<RadioButton> voltButtons[] = {
          settings->VoltButton1(), settings->VoltButton2(), settings->VoltButton3(),
          settings->VoltButton4()};
      freqButtons[freq]->SetValue(true);
      voltButtons[volt]->SetValue(true);
      settings->PushButton1_Action(settings->PushButton1());
    });
    w->SettingButton_Action(w->SettingButton());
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
  w->FregInstab = 3;
  w->VoltInstab = 3;
  ExcellentClosing();
  for (int i = 0; i < 4; ++i) Tick();  // the closed breaker for about 2 s
  EXPECT_EQ(w->Rectangle6()->FillColor(), kRed);

  bool shown = false;
  WhileResultShows([&](ResultWindow& result) {
    shown = true;
    EXPECT_FALSE(w->DelayTimer()->Enabled());
    EXPECT_EQ(result.BannerLabel()->Text(), "Excellent Job");
    EXPECT_EQ(result.score, 9);  // both levels heavy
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

// Levels chosen while a result is pending take the bus at once and stay for the next attempt,
// but the pending closing is graded at the levels it was made at.
TEST_F(ResultFlowTest, AClosingIsGradedAtTheLevelsInForceWhenTheBreakerClosed) {
  struct Case {
    int64_t closingFreq, closingVolt;  // the levels when CLOSE is pressed
    int64_t chosenFreq, chosenVolt;    // the levels chosen before the result
    int64_t code;
  };
  const Case cases[] = {
      {0, 0, 3, 3, 1},  // heavy chosen only after the closing: no trophy
      {3, 0, 3, 3, 1}, {0, 3, 3, 3, 1}, {3, 2, 3, 3, 1},
      {3, 3, 3, 3, 9}, {3, 3, 0, 0, 9}, {3, 3, 1, 2, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "closed at " << c.closingFreq << "/" << c.closingVolt
                                      << ", chosen " << c.chosenFreq << "/" << c.chosenVolt);
    w->Initialise();
    ChooseLevels(c.closingFreq, c.closingVolt);
    ExcellentClosing();
    Tick();
    ChooseLevels(c.chosenFreq, c.chosenVolt);
    ASSERT_TRUE(w->DelayTimer()->Enabled());
    // The bus's reference tables move on only at a level above none.
    const int64_t speedPos = w->RunningSpeedPos, voltPos = w->RunningVoltPos;
    Tick();
    EXPECT_EQ(w->RunningSpeedPos != speedPos, c.chosenFreq != 0);
    EXPECT_EQ(w->RunningVoltPos != voltPos, c.chosenVolt != 0);

    std::string banner;
    int64_t code = 0;
    WhileResultShows([&](ResultWindow& result) {
      banner = result.BannerLabel()->Text();
      code = result.score;
    });
    w->DelayTimer_Action(w->DelayTimer());
    EXPECT_EQ(banner, "Excellent Job");
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(w->TurbMode, "TURNING");
    EXPECT_EQ(w->FregInstab, c.chosenFreq);
    EXPECT_EQ(w->VoltInstab, c.chosenVolt);
  }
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
