/*
 * Drives the breaker CLOSE handler directly on a 50 Hz panel reset with the synchroscope switched
 * on. The tests check which synchroscope angles the sync window accepts, that a press closes with
 * the window off, that the recorded speed and voltage differences are bus minus generator with the
 * angle kept as the phase, and that ticks and the delayed result wait while a modal window covers
 * the panel.
 */
#include <QTimer>

#include "tests/simulation/engine_fixture.h"

namespace {

class BreakerClosingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetAt(50);
    w->SyncOnButton_Action(nullptr);
  }
  void Close() { w->CBCloseButtonNew_Action(w->CBCloseButtonNew()); }
};

TEST_F(BreakerClosingTest, SyncWindowAcceptsOnlyTheTenDegreesBeforeTheTop) {
  // Only angles strictly between 350 and 360 close the breaker: 350 and 360 themselves are
  // rejected, as are 0 and 180.
  const std::pair<double, bool> cases[] = {{350, false}, {350.5, true}, {359.9, true},
                                           {360, false}, {0, false},    {180, false}};
  for (auto [angle, accepted] : cases) {
    SCOPED_TRACE(angle);
    w->Initialise();
    w->SyncOnButton_Action(nullptr);
    app->SyncWindow = true;
    w->SyncClockPos = angle;
    w->TurbMode = "FSNL";
    Close();
    EXPECT_EQ(w->TurbMode, accepted ? "SYNC" : "FSNL");
    EXPECT_EQ(w->CBCloseButtonNew()->Enabled(), !accepted);
    EXPECT_EQ(w->DelayTimer()->Enabled(), accepted);
    // A rejected press leaves the pointer where it was; an accepted one records the angle as the
    // phase and resets the pointer to 0.
    EXPECT_EQ(w->SyncClockPos, accepted ? 0 : angle);
    if (accepted) {
      EXPECT_EQ(w->ResultPhase, angle);
    }
  }
}

TEST_F(BreakerClosingTest, WithoutTheSyncWindowEveryPressIsAccepted) {
  app->SyncWindow = false;
  w->SyncOffButton_Action(nullptr);  // angle 0, synchroscope off
  Close();
  EXPECT_EQ(w->TurbMode, "SYNC");
  EXPECT_EQ(w->ResultPhase, 0);
}

TEST_F(BreakerClosingTest, RecordsTheDifferencesBusMinusGenerator) {
  struct Case {
    double bus, generator, busVolt, generatorVolt, angle;
    double speed, volt;
  };
  const Case cases[] = {
      {3000, 2998.5, 230.5, 230.25, 355, 1.5, 0.25},
      {3000, 3001.25, 230.0, 230.75, 10, -1.25, -0.75},
  };
  for (const Case& c : cases) {
    w->Initialise();
    w->SyncOnButton_Action(nullptr);
    w->runningSpeed = c.bus;
    w->incomingSpeed = c.generator;
    w->RunningVolt = c.busVolt;
    w->incomingVolt = c.generatorVolt;
    w->SyncClockPos = c.angle;
    Close();
    // 3000 - 2998.5 gives 1.5 rpm and 230.5 - 230.25 gives 0.25 kV; these values are exact in
    // binary, so exact comparison of the doubles holds.
    EXPECT_EQ(w->ResultSpeed, c.speed);
    EXPECT_EQ(w->ResultVolt, c.volt);
    EXPECT_EQ(w->ResultPhase, c.angle);
    EXPECT_EQ(w->SyncClockPos, 0);
    EXPECT_EQ(w->TurbMode, "SYNC");
    EXPECT_FALSE(w->CBCloseButtonNew()->Enabled());
    EXPECT_TRUE(w->DelayTimer()->Enabled());
    EXPECT_EQ(w->DelayTimer()->Period(), 2000);
    EXPECT_TRUE(w->UpdateTimer()->Enabled());
  }
}

// A modal window over the panel: ticks, the delayed result and the settings button wait.
TEST_F(BreakerClosingTest, NothingRunsOnTopOfAModalWindowOverThePanel) {
  auto dialog = std::make_shared<Window>();
  dialog->SetType(1);
  dialog->Constructor();
  Close();  // a result pending
  w->TESTsp = 3;
  const auto state = [&] { return std::make_tuple(w->TESTsp, w->PV, w->TurbMode); };
  const auto before = state();
  bool ranInside = false;
  QObject scope;  // calls still pending when the test ends go with it
  // The test expects this queued call to run while ShowModalOverPanel is still open, with
  // modalOverPanel set.
  QTimer::singleShot(0, &scope, [&] {
    ranInside = true;
    EXPECT_TRUE(w->modalOverPanel);
    Tick();
    w->DelayTimer_Action(w->DelayTimer());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(w->DelayTimer()->Enabled());  // still pending: it comes once this closes
    EXPECT_EQ(w->TurbMode, "SYNC");
    dialog->Close();
  });
  w->ShowModalOverPanel(dialog);
  EXPECT_TRUE(ranInside);
  EXPECT_FALSE(w->modalOverPanel);
  Tick();
  // Once the dialog has closed, one tick lowers TESTsp from 3 to 2, showing the tick inside the
  // modal window was held back.
  EXPECT_EQ(w->TESTsp, 2);
}

}  // namespace
