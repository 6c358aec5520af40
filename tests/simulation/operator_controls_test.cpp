/*
 * Calls the operator button handlers directly after a 50 Hz reset and checks each change to the
 * model and the panel. The cases cover the run-up start, tap and excitation steps with their
 * limits and limit lamps, speed clicks that grow with repeated presses, the 2900 guard on lowering
 * speed, and the synchroscope switch. Each handler gets an empty sender pointer, so none of these
 * tests depend on the sender.
 */
#include "framework/Strings.h"
#include "simulation/EngineMath.h"
#include "tests/simulation/engine_fixture.h"

namespace {

class OperatorControlsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Every test starts from the same 50 Hz state; only the random tap, excitation and offsets
    // differ between runs.
    ResetAt(50);
  }
  // Stays empty and is passed as the sender to each action handler.
  std::shared_ptr<PushButton> none;
};

TEST_F(OperatorControlsTest, StartBeginsTheRunUp) {
  w->TurbineRunUpButton_Action(none);
  EXPECT_EQ(w->TurbMode, "RUNUP");
  // Start sets the set-point to 105 at once and disables its own button.
  EXPECT_EQ(w->SP, 105);
  EXPECT_FALSE(w->TurbineRunUpButton()->Enabled());
}

TEST_F(OperatorControlsTest, TapButtons) {
  struct Case {
    bool up;
    int64_t from;
    bool excitationOn;
    int64_t to;
    bool acts;
  };
  // Taps run from 1 to 13, and a press past either end changes nothing. Otherwise TapPos moves by
  // one, the generator voltage is recomputed and the tap label follows. The voltage label shows
  // the new voltage only when Rectangle3 is red, and "0" when it is green.
  const Case cases[] = {
      {false, 1, false, 1, false}, {true, 13, true, 13, false}, {true, 7, false, 8, true},
      {false, 7, true, 6, true},   {true, 12, true, 13, true},  {false, 2, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.up ? "INC" : "DEC") << " from " << c.from);
    w->TapPos = c.from;
    w->ExcitPos = 10;
    // No handler writes -1 or "before", so a press that did nothing can be told apart from one
    // that acted.
    w->incomingVolt = -1;
    w->Label14()->SetText("before");
    w->Label15()->SetText("before");
    w->Rectangle3()->SetFillColor(c.excitationOn ? kRed : kGreen);
    if (c.up)
      w->TapButtonUP_Action(none);
    else
      w->TapButtonDOWN_Action(none);
    EXPECT_EQ(w->TapPos, c.to);
    if (!c.acts) {
      EXPECT_EQ(w->incomingVolt, -1);
      EXPECT_EQ(w->Label14()->Text(), "before");
      EXPECT_EQ(w->Label15()->Text(), "before");
      continue;
    }
    EXPECT_EQ(w->incomingVolt, engine::GeneratorVoltage(c.to, 10, app->VoltOffSet));
    EXPECT_EQ(w->Label14()->Text(), c.excitationOn ? StringStrDouble(w->incomingVolt) : "0");
    EXPECT_EQ(w->Label15()->Text(), StringStrInt64(c.to));
  }
}

TEST_F(OperatorControlsTest, SpeedClicksAccelerateBetweenTicks) {
  // The values are cumulative SP changes. Each down click adds 1.3 to TESTdownsp and lowers SP by
  // a quarter of the total, so steps are 0.325, 0.65, 0.975, 1.3 and 1.625. Each up click adds 1.6
  // to TESTsp and raises SP by 0.35 of the total, so steps are 0.56, 1.12, 1.68, 2.24 and 2.8.
  const double down[] = {-0.325, -0.975, -1.95, -3.25, -4.875};
  const double up[] = {0.56, 1.68, 3.36, 5.6, 8.4};
  // A generator speed of 2950 is above the 2900 guard, so down clicks act.
  w->incomingSpeed = 2950;
  w->SP = 3000;
  for (double change : down) {
    w->SpeedButtonDOWN_Action(none);
    EXPECT_NEAR(w->SP - 3000, change, 1e-9);
  }
  EXPECT_NEAR(w->TESTdownsp, 6.5, 1e-12);
  // Only SP is put back; the up clicks build on their own accumulator.
  w->SP = 3000;
  for (double change : up) {
    w->SpeedButtonUP_Action(none);
    EXPECT_NEAR(w->SP - 3000, change, 1e-9);
  }
  EXPECT_NEAR(w->TESTsp, 8.0, 1e-12);
}

TEST_F(OperatorControlsTest, OneSpeedClickPerTickStillGrowsTheSteps) {
  QuietBus();
  w->TurbMode = "FSNL";
  // Between clicks, each tick takes 1 off the accumulator. It reaches 1.6, 2.2, 2.8 and 3.4 at the
  // clicks, and steps are 0.35 of that: 0.56, 0.77, 0.98, 1.19.
  const double steps[] = {0.56, 0.77, 0.98, 1.19};
  for (double step : steps) {
    const double before = w->SP;
    w->SpeedButtonUP_Action(none);
    EXPECT_NEAR(w->SP - before, step, 1e-9);
    Tick();
  }
}

TEST_F(OperatorControlsTest, SpeedDecGuardIs2900AtBothFrequencies) {
  const std::tuple<int64_t, double, bool> cases[] = {
      {50, 2900, false}, {50, 2900.01, true}, {60, 2900.01, true}, {60, 2900, false}};
  for (auto [hz, speed, acts] : cases) {
    app->BusHZ = hz;
    w->incomingSpeed = speed;
    // The accumulator is cleared for each case, so an acting click is always a first click.
    w->TESTdownsp = 0;
    w->SP = 3000;
    w->SpeedButtonDOWN_Action(none);
    EXPECT_EQ(w->SP, acts ? 3000 - 0.25 * 1.3 : 3000) << hz << " " << speed;
    EXPECT_EQ(w->TESTdownsp, acts ? 1.3 : 0);
  }
}

TEST_F(OperatorControlsTest, ExcitationButtonsAndTheirLimitLamps) {
  struct Case {
    bool up;
    int64_t from, to;
    Color upper, lower;  // Rectangle7, Rectangle8 afterwards (both start off-colour)
    bool acts;
  };
  const Color off = RuntimeRGBA(1, 2, 3, 0);
  // Excitation runs from 1 to 20. A down press that acts turns Rectangle7 green, and one that ends
  // at or stays at 1 turns Rectangle8 red. An up press that acts turns Rectangle8 green, and one
  // that ends at or stays at 20 turns Rectangle7 red. A press at a limit moves nothing.
  const Case cases[] = {
      {false, 2, 1, kGreen, kRed, true}, {false, 1, 1, off, kRed, false},
      {false, 10, 9, kGreen, off, true}, {true, 19, 20, kRed, kGreen, true},
      {true, 20, 20, kRed, off, false},  {true, 10, 11, off, kGreen, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.up ? "INC" : "DEC") << " from " << c.from);
    w->ExcitPos = c.from;
    w->incomingVolt = -1;
    w->Label14()->SetText("before");
    w->Rectangle3()->SetFillColor(kGreen);  // shown whatever the excitation state
    w->Rectangle7()->SetFillColor(off);
    w->Rectangle8()->SetFillColor(off);
    if (c.up)
      w->ExcitButtonUP_Action(none);
    else
      w->ExcitButtonDOWN_Action(none);
    EXPECT_EQ(w->ExcitPos, c.to);
    EXPECT_EQ(w->Rectangle7()->FillColor(), c.upper);
    EXPECT_EQ(w->Rectangle8()->FillColor(), c.lower);
    if (c.acts) {
      EXPECT_EQ(w->incomingVolt, engine::GeneratorVoltage(w->TapPos, c.to, app->VoltOffSet));
      // Unlike the tap buttons, the voltage label shows the new voltage even though Rectangle3 is
      // green.
      EXPECT_EQ(w->Label14()->Text(), StringStrDouble(w->incomingVolt));
    } else {
      EXPECT_EQ(w->incomingVolt, -1);
      EXPECT_EQ(w->Label14()->Text(), "before");
    }
  }
}

TEST_F(OperatorControlsTest, SynchroscopeOnAndOff) {
  // Either switch puts the angle back to 0 and swaps which sync button is enabled; the
  // close-breaker button is enabled after both.
  w->SyncClockPos = 200;
  w->SyncOnButton_Action(none);
  EXPECT_TRUE(w->SyncON);
  EXPECT_EQ(w->SyncClockPos, 0);
  EXPECT_FALSE(w->SyncOnButton()->Enabled());
  EXPECT_TRUE(w->SyncOffButton()->Enabled());
  EXPECT_TRUE(w->CBCloseButtonNew()->Enabled());

  w->SyncClockPos = 120;
  w->SyncOffButton_Action(none);
  EXPECT_FALSE(w->SyncON);
  EXPECT_EQ(w->SyncClockPos, 0);
  EXPECT_TRUE(w->SyncOnButton()->Enabled());
  EXPECT_FALSE(w->SyncOffButton()->Enabled());
  EXPECT_TRUE(w->CBCloseButtonNew()->Enabled());
}

}  // namespace
