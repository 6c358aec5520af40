/*
 * Drives the model one tick at a time from a 50 Hz reset with a quiet bus, and checks each thing
 * the tick does. These are the decay of the click accumulators, bus speed and voltage read from
 * the instability tables through a wrapping cursor, and the run-up ramp of the set-point. The
 * controller, the lamps and buttons around the speed thresholds, the synchroscope angle and rings,
 * and the overspeed limit are checked too. Free functions from EngineMath are called directly
 * where a test needs their exact arithmetic. SteadyAt places the turbine so that PV holds through
 * the next tick.
 */
#include <vector>

#include "framework/Strings.h"
#include "simulation/EngineMath.h"
#include "tests/simulation/engine_fixture.h"

namespace {

class TickTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetAt(50);
    QuietBus();
  }
};

TEST_F(TickTest, ClickAccumulatorsDecayByOneAndStopAtZeroATickLater) {
  // Each tick takes 1 off an accumulator. A value that has gone negative becomes 0 on the
  // following tick, not at once: 1.6 gives 0.6, then -0.4, then 0.
  w->TESTsp = 1.6;
  w->TESTdownsp = 1.3;
  std::vector<double> up, down;
  for (int i = 0; i < 4; ++i) {
    Tick();
    up.push_back(w->TESTsp);
    down.push_back(w->TESTdownsp);
  }
  EXPECT_DOUBLE_EQ(up[0], 0.6);
  EXPECT_DOUBLE_EQ(up[1], 0.6 - 1);
  EXPECT_EQ(up[2], 0);
  EXPECT_EQ(up[3], 0);
  EXPECT_DOUBLE_EQ(down[0], 0.3);
  EXPECT_LT(down[1], 0);
  EXPECT_EQ(down[2], 0);
}

TEST_F(TickTest, BusSpeedFollowsTheFrequencyInstabilityLevel) {
  struct Case {
    int64_t busHz, level, cursor;
    double entry;  // written into the level's table at the cursor (0: leave the table)
    double speed;
    int64_t cursorAfter;
  };
  // Level 0 sets the bus to 3000 at 50 Hz and to 3600 otherwise, and leaves the cursor. Levels 1
  // to 3 read their own table at the cursor, scale the entry at 60 Hz and advance the cursor. For
  // example, 3000.5 becomes 3000.5 / 3000 × 3600 = 3600.6. An unknown level leaves both speed and
  // cursor alone.
  const Case cases[] = {
      {50, 0, 17, 0, 3000, 17},        {60, 0, 17, 0, 3600, 17}, {0, 0, 17, 0, 3600, 17},
      {50, 1, 9, 0, 3001, 10},         {50, 2, 9, 0, 3002, 10},  {60, 2, 40, 3000.5, 3600.6, 41},
      {50, 3, 108, 0, 3000.001629, 0},  // entry 108 read, cursor back to 0
      {50, 5, 17, 0, 1234, 17},         // an unknown level leaves the bus alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.busHz << " Hz level " << c.level);
    ResetAt(c.busHz);
    w->FregInstab = c.level;
    w->RunningSpeedPos = c.cursor;
    w->runningSpeed = 1234;
    // Writing the entry ties the expected speed to a known value at the cursor.
    if (c.entry != 0) w->RunSpeedRefL2[c.cursor] = c.entry;
    Tick();
    EXPECT_DOUBLE_EQ(w->runningSpeed, c.speed);
    EXPECT_EQ(w->RunningSpeedPos, c.cursorAfter);
  }
  // The 60 Hz scaling divides first, then multiplies.
  EXPECT_EQ(engine::BusSpeedFromEntry(3000.5, 60), 3000.5 / 3000 * 3600);
  // At 50 Hz the entry is used unchanged.
  EXPECT_EQ(engine::BusSpeedFromEntry(3000.5, 50), 3000.5);
}

TEST_F(TickTest, CursorWrapsAfterEntry108AndReadsEntryZeroNext) {
  w->FregInstab = 2;
  // The cursor runs from 0 to 108. After reading 108 it returns to 0, so entry 109 is never read.
  w->RunningSpeedPos = 108;
  w->RunSpeedRefL2[108] = 2999.5;
  w->RunSpeedRefL2[0] = 3000.25;
  w->RunSpeedRefL2[109] = 1;  // never read
  Tick();
  EXPECT_EQ(w->runningSpeed, 2999.5);
  EXPECT_EQ(w->RunningSpeedPos, 0);
  Tick();
  EXPECT_EQ(w->runningSpeed, 3000.25);
  EXPECT_EQ(w->RunningSpeedPos, 1);
}

TEST_F(TickTest, BusVoltageFollowsTheVoltageInstabilityLevel) {
  // At level 0 the voltage is 229.95 plus the bus offset, and the cursor stays at its reset value
  // of 6.
  app->BusVoltOffSet = 2.0 / 10 - 1.4;
  Tick();
  EXPECT_EQ(w->RunningVolt, 229.95 + app->BusVoltOffSet);
  EXPECT_EQ(w->RunningVoltPos, 6);

  w->VoltInstab = 1;
  w->RunningVoltPos = 0;
  app->BusVoltOffSet = 0.0 / 10 - 1.4;
  Tick();  // entry 0 of level 1 is 20.8
  // At a level above 0 the voltage is (entry - 21) + 230, then the offset is added, in exactly
  // this order for bit equality; the cursor then advances by one.
  EXPECT_EQ(w->RunningVolt, ((20.8 - 21) + 230) - 1.4);
  EXPECT_NEAR(w->RunningVolt, 228.4, 1e-9);
  EXPECT_EQ(w->RunningVoltPos, 1);

  // Level 7 is unknown, so the voltage and the cursor stay as they were.
  w->VoltInstab = 7;
  w->RunningVolt = 5;
  Tick();
  EXPECT_EQ(w->RunningVolt, 5);
  EXPECT_EQ(w->RunningVoltPos, 1);
}

TEST_F(TickTest, BusReadOutsAreWrittenEveryTick) {
  Tick();
  // The frequency label gets two decimals from the 50 Hz bus, and the voltage label gets one
  // decimal from RunningVolt.
  EXPECT_EQ(w->Label19()->Text(), StringFormat(50, "#.00"));
  EXPECT_EQ(w->Label12()->Text(), StringFormat(w->RunningVolt, "#.0"));
}

TEST_F(TickTest, RunUpRampFromStartToItsTarget) {
  struct Case {
    int64_t busHz, target;
    std::vector<double> passes;  // set-points the ramp must reach on its way
    double end;
  };
  // SP climbs from 105 in steps of 50 while it is below the coarse limit: 2905 at 50 Hz and 3505
  // at 60 Hz are still below it. One more step of 50 crosses it. After that, steps of 5 stop at
  // the first value not below the target: target 2971 ends at 2975, and target 2950 already ends
  // at 2955.
  const Case cases[] = {
      {50, 2950, {155, 205, 2905, 2955}, 2955},
      {50, 2955, {2905, 2955}, 2955},
      {50, 2971, {2905, 2955, 2960, 2965, 2970}, 2975},
      {60, 3575, {3505, 3555, 3560}, 3575},
      {60, 3590, {3505, 3555}, 3590},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.busHz << " Hz, target " << c.target);
    ResetAt(c.busHz);
    QuietBus();
    w->RunUpTarget = c.target;
    w->TurbineRunUpButton_Action(w->TurbineRunUpButton());
    std::vector<double> seen{w->SP};
    for (int i = 0; i < 80; ++i) {
      const double before = w->SP;
      Tick();
      // The ramp never lowers the set-point.
      ASSERT_GE(w->SP, before);
      if (w->SP != before) seen.push_back(w->SP);
    }
    for (double sp : c.passes) EXPECT_NE(std::find(seen.begin(), seen.end(), sp), seen.end()) << sp;
    // Steps of 50 until the coarse limit, one of 50 across the band of 10s, then 5s.
    const double coarse = c.busHz == 50 ? 2920 : 3510;
    for (size_t i = 1; i < seen.size(); ++i) {
      const double step = seen[i] - seen[i - 1];
      EXPECT_EQ(step, seen[i - 1] < coarse ? 50 : 5) << seen[i - 1];
    }
    EXPECT_EQ(w->SP, c.end);
  }
}

TEST_F(TickTest, RunUpShowsTheZeroFrequencyMeterOnlyInRunUp) {
  const std::pair<std::string, bool> cases[] = {
      {"RUNUP", true}, {"TURNING", false}, {"FSNL", false}};
  for (const auto& [mode, drawn] : cases) {
    w->TurbMode = mode;
    w->SP = 3000;  // at or above the target: the set-point stays
    w->RunUpTarget = 2960;
    w->Gauge(3)->SetBackdrop(nullptr);
    w->PV = 35;
    Tick();
    // Only RUNUP redraws gauge 3 on a tick; in TURNING and FSNL a cleared backdrop stays cleared.
    EXPECT_EQ(w->Gauge(3)->Backdrop() != nullptr, drawn) << mode;
    if (mode == "RUNUP") {
      EXPECT_EQ(w->SP, 3000);
    }
  }
}

TEST_F(TickTest, ControllerSteps) {
  // First step towards SP 100 from rest: error 100, integral 0 + 100 × Dt 5 = 500, derivative (100
  // - 0) / 5 = 20. Output is 1.2 × 100 + 0.02 × 500 + 6 × 20 = 120 + 10 + 120 = 250.
  w->PV = 0;
  w->SP = 100;
  w->error = 0;
  w->integral = 0;
  Tick();
  EXPECT_EQ(w->error, 100);
  EXPECT_EQ(w->integral, 500);
  EXPECT_EQ(w->derivative, 20);
  EXPECT_EQ(w->output, 250);
  EXPECT_EQ(w->PV, 50);
  EXPECT_EQ(w->preerror, 0);

  // At a steady 35 the error is 0 and the integral holds at 875, so the output is 0.02 × 875 =
  // 17.5 and PV stays at 35.
  SteadyAt(35);
  w->output = 17.5;
  Tick();
  EXPECT_EQ(w->PV, 35);
  EXPECT_EQ(w->SP, 35);
  EXPECT_EQ(w->error, 0);
  EXPECT_EQ(w->integral, 875);
  EXPECT_EQ(w->output, 17.5);
  EXPECT_EQ(w->derivative, 0);
}

TEST_F(TickTest, RunToSpeedLampsAroundTheirThresholds) {
  struct Case {
    double pv;
    Color lamp1, lamp2;
  };
  // Target 2970: the lamp band is 40 < PV < 2950.
  const Case cases[] = {
      {2949.5, kGreen, kRed}, {2950, kRed, kGreen}, {40, kRed, kGreen}, {41, kGreen, kRed}};
  // Inside the band Rectangle1 is green and Rectangle2 red; at either edge and outside the band
  // the colours swap.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pv);
    w->RunUpTarget = 2970;
    w->TurbMode = "TURNING";
    w->Rectangle1()->SetFillColor(kRed);
    w->Rectangle2()->SetFillColor(kRed);
    SteadyAt(c.pv);
    Tick();
    ASSERT_EQ(w->PV, c.pv);
    // The generator speed follows PV on every tick.
    EXPECT_EQ(w->incomingSpeed, c.pv);
    EXPECT_EQ(w->Rectangle1()->FillColor(), c.lamp1);
    EXPECT_EQ(w->Rectangle2()->FillColor(), c.lamp2);
  }
}

TEST_F(TickTest, AtOrBelowFullSpeedTheSynchroscopeAndSpeedButtonsAreWithdrawn) {
  struct Case {
    int64_t busHz;
    double pv;
    bool fsnl;
  };
  // At 50 Hz the turbine becomes FSNL only above 2900, and at 60 Hz only above 3500. At 0 Hz, 3000
  // stays in TURNING, so the 50 Hz threshold does not apply. At or below the threshold the tick
  // clears SyncON and disables the speed and sync buttons.
  const Case cases[] = {{50, 2900, false},
                        {50, 2900.5, true},
                        {60, 3500, false},
                        {60, 3500.5, true},
                        {0, 3000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.busHz << " Hz, PV " << c.pv);
    ResetAt(c.busHz);
    QuietBus();
    w->TurbMode = "TURNING";  // no ramp: the turbine stays where it is put
    w->RunUpTarget = 5000;    // keeps steps 10 and 11 out of the way
    w->SyncON = true;
    for (auto b : {w->SpeedButtonUP(), w->SpeedButtonDOWN(), w->SyncOnButton(), w->SyncOffButton()})
      b->SetEnabled(true);
    SteadyAt(c.pv);
    // SP is set equal to PV, so the tick leaves PV at the case's speed.
    w->SP = c.pv;
    Tick();
    ASSERT_EQ(w->PV, c.pv);
    EXPECT_EQ(w->TurbMode, c.fsnl ? "FSNL" : "TURNING");
    if (!c.fsnl) {
      EXPECT_FALSE(w->SyncON);
      EXPECT_FALSE(w->SpeedButtonUP()->Enabled());
      EXPECT_FALSE(w->SpeedButtonDOWN()->Enabled());
      EXPECT_FALSE(w->SyncOnButton()->Enabled());
      EXPECT_FALSE(w->SyncOffButton()->Enabled());
    }
  }
}

// On the first tick above full speed the mode becomes FSNL, Rectangle3 turns red, the schematic
// moves to 1 and sync-on is enabled. The excitation buttons and the frequency label wait for the
// next tick.
TEST_F(TickTest, FirstTickAboveFullSpeedTurnsTheExcitationOnAndTheNextShowsTheGenerator) {
  w->RunUpTarget = 5000;
  w->TurbMode = "TURNING";
  SteadyAt(2940);
  w->Gauge(1)->SetBackdrop(nullptr);
  Tick();
  EXPECT_EQ(w->TurbMode, "FSNL");
  EXPECT_EQ(w->Label24()->Text(), "--");
  EXPECT_EQ(w->Rectangle3()->FillColor(), kRed);
  EXPECT_EQ(app->Schematic, 1);
  EXPECT_TRUE(w->SyncOnButton()->Enabled());
  EXPECT_FALSE(w->ExcitButtonUP()->Enabled());
  EXPECT_EQ(w->Label14()->Text(), "0");
  ASSERT_TRUE(w->Gauge(1)->Backdrop());

  Tick();
  EXPECT_TRUE(w->ExcitButtonUP()->Enabled());
  EXPECT_TRUE(w->ExcitButtonDOWN()->Enabled());
  // The generator frequency label is speed / 60, here 2940 / 60 = 49.00.
  EXPECT_EQ(w->Label24()->Text(), StringFormat(2940.0 / 60, "#.00"));
  EXPECT_EQ(w->Label14()->Text(), StringFormat(w->incomingVolt, "#.0"));
  EXPECT_EQ(w->Label15()->Text(), StringStrInt64(w->TapPos));
}

TEST_F(TickTest, AboveFullSpeedWithTheSynchroscopeOnOnlyTheModeIsSet) {
  w->RunUpTarget = 5000;
  w->TurbMode = "RUNUP";
  // With SyncON already set, crossing full speed changes only the mode: Rectangle3 stays green,
  // the schematic stays 0 and sync-on stays disabled.
  w->SyncON = true;
  SteadyAt(2940);
  Tick();
  EXPECT_EQ(w->TurbMode, "FSNL");
  EXPECT_FALSE(w->SyncOnButton()->Enabled());
  EXPECT_EQ(w->Rectangle3()->FillColor(), kGreen);
  EXPECT_EQ(app->Schematic, 0);
}

TEST_F(TickTest, NearTheTargetTheSpeedButtonsAreReleasedAndAtFullSpeedTheRunUpCompletes) {
  w->RunUpTarget = 2970;
  w->TurbMode = "FSNL";
  w->Rectangle3()->SetFillColor(kRed);
  SteadyAt(2960);  // above target - 20, below 2995
  Tick();
  EXPECT_TRUE(w->SpeedButtonUP()->Enabled());
  EXPECT_TRUE(w->SpeedButtonDOWN()->Enabled());
  // Above target - 20 the speed buttons are enabled again, Rectangle4 turns red and Rectangle5
  // green.
  EXPECT_EQ(w->Rectangle4()->FillColor(), kRed);
  EXPECT_EQ(w->Rectangle5()->FillColor(), kGreen);

  SteadyAt(3000);  // above 2995 too: step 11 turns "AUTO runup Comp" green again
  Tick();
  EXPECT_EQ(w->Rectangle4()->FillColor(), kGreen);
  EXPECT_EQ(w->Rectangle5()->FillColor(), kRed);
  EXPECT_EQ(w->Label24()->Text(), StringFormat(3000.0 / 60, "#.00"));
}

TEST(SynchroscopeAngle, TurnAndCorrection) {
  struct Case {
    double angle, speedDiff, expected;
  };
  // Turning subtracts the speed difference from the angle, capping a positive difference at 100;
  // correction then brings the result into 0..360. For example, 50 - 100 = -50 becomes 310, and
  // 300 + 150 = 450 becomes 90.
  const Case cases[] = {
      {50, 150, 310},      // the bus 15 rpm faster: back by at most 100
      {300, -150, 90},     // the generator faster: forward without limit
      {360, 0, 360},       // 0 and 360 stay
      {0, 0, 0},           //
      {-0.5, 0, 359.5},    //
      {200, 100, 100},     // exactly 100 is limited to 100 too
      {200, 99.5, 100.5},  //
      {10, -2510, 360},    // 2520 comes back to 360 within the six subtractions
      {40, -2560, 80},     // 2600: beyond the six, still brought within bounds
      {0, -1e6, std::fmod(1e6, 360.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " by " << c.speedDiff);
    EXPECT_DOUBLE_EQ(engine::CorrectedAngle(engine::TurnedAngle(c.angle, c.speedDiff)), c.expected);
  }
  // Whole turns land on different bounds: 2520 from above ends at 360, while -2520 from below ends
  // at 0; -3000 ends at 240.
  EXPECT_EQ(engine::CorrectedAngle(-2520), 0);
  EXPECT_EQ(engine::CorrectedAngle(-3000), 240);
}

TEST_F(TickTest, SynchroscopeTurnsWithTheSpeedDifferenceWhileOn) {
  struct Case {
    double generator, from, to;
  };
  const Case cases[] = {{2985, 50, 310}, {3015, 300, 90}, {3000, 360, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generator);
    w->TurbMode = "FSNL";
    w->SyncON = true;
    w->RunUpTarget = 5000;
    SteadyAt(c.generator);
    w->SyncClockPos = c.from;
    Tick();
    // The difference is the bus's 3000 less the generator speed, times ten. A generator at 2985
    // gives 150, so the angle turns back by the cap of 100.
    EXPECT_EQ(w->SpeedDiff, (3000 - c.generator) * 10);
    EXPECT_EQ(w->SyncClockPos, c.to);
  }
}

TEST_F(TickTest, WithTheSynchroscopeOffTheAngleHoldsWhileTheDifferenceFollows) {
  w->TurbMode = "FSNL";
  w->RunUpTarget = 5000;
  w->SyncON = true;  // the tick below the threshold clears it; stays above here
  w->SyncON = false;
  SteadyAt(2990);
  w->SyncClockPos = 123.5;
  Tick();
  // (3000 - 2990) × 10 = 100 is still computed, but with SyncON false the angle does not turn.
  EXPECT_EQ(w->SpeedDiff, 100);
  EXPECT_EQ(w->SyncClockPos, 123.5);
}

TEST_F(TickTest, AGeneratorFarAboveTheBusKeepsTheAngleWithinBounds) {
  w->TurbMode = "FSNL";
  w->RunUpTarget = 5000;
  w->SyncON = true;
  for (int i = 0; i < 20; ++i) {
    SteadyAt(3250);  // 250 rpm fast: 2500 degrees a tick
    Tick();
    ASSERT_GE(w->SyncClockPos, 0);
    ASSERT_LE(w->SyncClockPos, 360);
  }
  // Closing the breaker after these ticks gives a result phase that also lies within 0..360.
  w->CBCloseButtonNew_Action(w->CBCloseButtonNew());
  EXPECT_GE(w->ResultPhase, 0);
  EXPECT_LE(w->ResultPhase, 360);
}

TEST_F(TickTest, WithTheBreakerClosedTheGeneratorShowsTheBus) {
  // In SYNC the generator readings follow the bus: the angle is 0, the frequency label uses 3000,
  // and the voltage label uses RunningVolt. The dials sit at 50, the schematic is 2, SyncON is
  // cleared and the four speed and sync buttons are disabled.
  w->TurbMode = "SYNC";
  w->RunUpTarget = 2970;
  w->SyncON = true;
  w->SyncClockPos = 200;
  for (auto b : {w->SpeedButtonUP(), w->SpeedButtonDOWN(), w->SyncOnButton(), w->SyncOffButton()})
    b->SetEnabled(true);
  SteadyAt(2999);
  Tick();
  EXPECT_EQ(w->SyncClockPos, 0);
  EXPECT_EQ(w->Label24()->Text(), StringFormat(3000.0 / 60, "#.00"));
  EXPECT_EQ(w->Label14()->Text(), StringFormat(w->RunningVolt, "#.0"));
  EXPECT_EQ(w->Rectangle4()->FillColor(), kGreen);
  EXPECT_EQ(w->Rectangle5()->FillColor(), kGreen);
  EXPECT_EQ(w->Rectangle6()->FillColor(), kRed);
  EXPECT_EQ(app->Schematic, 2);
  EXPECT_EQ(app->dial1POS, 50);
  EXPECT_EQ(app->dial2POS, 50);
  EXPECT_FALSE(w->SyncON);
  for (auto b : {w->SpeedButtonUP(), w->SpeedButtonDOWN(), w->SyncOnButton(), w->SyncOffButton()})
    EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_EQ(w->TurbMode, "SYNC");
}

TEST_F(TickTest, InstrumentsReceiveTheirPicturesEveryTick) {
  // out and gauges 0, 2 and 5 get a new backdrop on every tick. Gauge 2's height follows the bus
  // frequency: 150 at 50 Hz and 160 at 60 Hz.
  for (auto c : {w->out(), w->Gauge(0), w->Gauge(2), w->Gauge(5)}) c->SetBackdrop(nullptr);
  Tick();
  for (auto c : {w->out(), w->Gauge(0), w->Gauge(2), w->Gauge(5)})
    EXPECT_TRUE(c->Backdrop()) << c->Name() << c->Index();
  EXPECT_EQ(w->Gauge(2)->Backdrop()->Height(), 150);
  ResetAt(60);
  Tick();
  EXPECT_EQ(w->Gauge(2)->Backdrop()->Height(), 160);
}

TEST_F(TickTest, RingsGetTheAngleTruncatedToWholeDegrees) {
  struct Case {
    double angle;
    int64_t dial1, dial2;
  };
  // 359.9 lights the top lamps (359); rounding would give 360, which leaves the rings dark.
  const Case cases[] = {{359.9, 36, 24}, {0.7, 100, 100}, {10.99, 1, 1}};
  for (const Case& c : cases) {
    // Each case starts from a fresh reset, so the dials are not left over from the case before.
    w->Initialise();
    QuietBus();
    SteadyAt(3000);
    w->TurbMode = "FSNL";
    w->RunUpTarget = 5000;
    w->SyncClockPos = c.angle;
    Tick();
    ASSERT_EQ(w->SyncClockPos, c.angle);
    EXPECT_EQ(app->dial1POS, c.dial1) << c.angle;
    EXPECT_EQ(app->dial2POS, c.dial2) << c.angle;
  }
}

TEST(OverspeedLimit, SixtyHertzLimitIsTheDoubleProduct) {
  // The 60 Hz limit sits just above 3960 as a double, so a speed of exactly 3960 is not beyond it;
  // 0 Hz uses the same 60 Hz limit.
  EXPECT_EQ(engine::kOverspeedLimit60Hz, 3960.0000000000005);
  EXPECT_GT(engine::kOverspeedLimit60Hz, 3960.0);
  EXPECT_EQ(engine::OverspeedLimit(50), 3300.0);
  EXPECT_EQ(engine::OverspeedLimit(0), engine::kOverspeedLimit60Hz);
}

TEST_F(TickTest, NoTripAtTheLimitItself) {
  // A speed equal to the limit must not trip: the lamp stays green and the mode stays FSNL.
  const std::pair<int64_t, double> cases[] = {{50, 3300}, {60, 3960}};
  for (auto [hz, speed] : cases) {
    ResetAt(hz);
    QuietBus();
    w->TurbMode = "FSNL";
    SteadyAt(speed);
    Tick();
    ASSERT_EQ(w->incomingSpeed, speed);
    EXPECT_EQ(w->Rectangle9()->FillColor(), kGreen) << hz;
    EXPECT_EQ(w->TurbMode, "FSNL") << hz;
  }
}

}  // namespace
