/*
 * Checks that Initialise puts the simulator back into its starting state. Disturb first pushes the
 * window and app away from every reset value, then the reset runs and each field and control is
 * compared. Further tests show what the reset reads: the bus frequency picks the meter and the
 * run-up target range, and the synchroscope style picks the scope page. They also show that the
 * random tap, excitation and offset draws cover their whole ranges, and which fields and buttons
 * must survive the reset. The last test ticks the reset model and finds it holding near 35.
 */
#include <set>

#include "framework/Strings.h"
#include "simulation/EngineMath.h"
#include "simulation/ReferenceTables.h"
#include "tests/simulation/engine_fixture.h"

namespace {

using InitialiseTest = EngineTest;

// Leaves every field and control the reset writes away from its reset value.
void Disturb(MainWindow& w, Kembit& app) {
  // Each write uses a value the starting state does not hold, so a field the reset skipped shows
  // up as a mismatch rather than passing by chance.
  w.TurbMode = "SYNC";
  w.UpdateTimer()->SetEnabled(false);
  w.UpdateTimer()->SetPeriod(25);
  w.SyncON = true;
  w.SpeedDiff = 7;
  w.runningSpeed = 1;
  w.RunningVolt = 1;
  w.SyncClockPos = 123;
  w.RunSpeedRefL1.assign(3, 1.0);
  w.RunVoltRefL3.clear();
  w.RunningSpeedPos = 50;
  w.RunningVoltPos = 50;
  w.Kp = w.Ki = w.Kd = w.Dt = w.SP = w.PV = 1;
  w.error = w.preerror = w.integral = w.derivative = w.output = 1;
  w.ResultOther = "Turbine Overspeed TRIP - try again";
  app.dial1POS = app.dial2POS = 7;
  app.Schematic = 2;
  // This colour matches neither kRed nor kGreen, so every lamp must be repainted for the lamp
  // checks to pass.
  for (auto r : {w.Rectangle1(), w.Rectangle2(), w.Rectangle3(), w.Rectangle4(), w.Rectangle5(),
                 w.Rectangle6(), w.Rectangle7(), w.Rectangle8(), w.Rectangle9()})
    r->SetFillColor(RuntimeRGBA(1, 2, 3, 0));
  for (auto b : {w.SyncOffButton(), w.SyncOnButton(), w.CBCloseButtonNew(), w.CBOpenButton(),
                 w.ExcitButtonUP(), w.ExcitButtonDOWN()})
    b->SetEnabled(true);
  w.TurbineRunUpButton()->SetEnabled(false);
  w.Label14()->SetText("x");
  w.Label15()->SetText("x");
  w.Label24()->SetText("x");
  // With the backdrops cleared, the checks can see that the reset draws the kV and frequency
  // meters again.
  w.Gauge(1)->SetBackdrop(nullptr);
  w.Gauge(3)->SetBackdrop(nullptr);
}

TEST_F(InitialiseTest, PutsEveryFieldAndControlIntoTheStartingState) {
  // The bus frequency picks the frequency meter; at 50 the checks below expect a backdrop 150
  // high.
  app->BusHZ = 50;
  Disturb(*w, *app);
  w->Initialise();

  EXPECT_EQ(w->TurbMode, "TURNING");
  EXPECT_TRUE(w->UpdateTimer()->Enabled());
  EXPECT_EQ(w->UpdateTimer()->Period(), 500);
  EXPECT_FALSE(w->SyncON);
  EXPECT_EQ(w->SpeedDiff, 0);
  EXPECT_EQ(w->runningSpeed, 3000);
  EXPECT_EQ(w->RunningVolt, 21);
  EXPECT_EQ(w->SyncClockPos, 0);
  EXPECT_EQ(w->RunningSpeedPos, 0);
  EXPECT_EQ(w->RunningVoltPos, 6);
  EXPECT_EQ(w->RunSpeedRefL1, InstabilityReferenceTables().RunSpeedRefL1);
  EXPECT_EQ(w->RunVoltRefL3, InstabilityReferenceTables().RunVoltRefL3);

  // The eleven controller values are grouped so one loop can compare them all; the streamed index
  // names the entry that fails.
  const double controller[] = {w->Kp,    w->Ki,       w->Kd,       w->Dt,         w->SP,    w->PV,
                               w->error, w->preerror, w->integral, w->derivative, w->output};
  const double expected[] = {1.2,     0.02,    6.0,      5.0, 35.0,    34.999999,
                             0.00013, 0.00013, 874.9999, 0,   17.49999};
  // EXPECT_EQ, not a tolerance, so each literal must be the exact double the reset assigns.
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(controller[i], expected[i]) << i;

  EXPECT_EQ(app->dial1POS, 100);
  EXPECT_EQ(app->dial2POS, 100);
  EXPECT_EQ(app->Schematic, 0);
  EXPECT_EQ(w->ResultOther, "");

  struct Lamp {
    std::shared_ptr<Rectangle> lamp;
    Color colour;
  };
  // After a reset only Rectangle1 is red; the other eight lamps are green.
  const Lamp lamps[] = {
      {w->Rectangle1(), kRed},   {w->Rectangle2(), kGreen}, {w->Rectangle3(), kGreen},
      {w->Rectangle4(), kGreen}, {w->Rectangle5(), kGreen}, {w->Rectangle6(), kGreen},
      {w->Rectangle7(), kGreen}, {w->Rectangle8(), kGreen}, {w->Rectangle9(), kGreen}};
  for (const Lamp& l : lamps) EXPECT_EQ(l.lamp->FillColor(), l.colour) << l.lamp->Name();

  struct Button {
    std::shared_ptr<PushButton> button;
    bool enabled;
  };
  // Only the run-up button starts enabled; the synchroscope, breaker and excitation buttons start
  // withdrawn.
  const Button buttons[] = {{w->SyncOffButton(), false},     {w->SyncOnButton(), false},
                            {w->TurbineRunUpButton(), true}, {w->CBCloseButtonNew(), false},
                            {w->CBOpenButton(), false},      {w->ExcitButtonUP(), false},
                            {w->ExcitButtonDOWN(), false}};
  for (const Button& b : buttons) EXPECT_EQ(b.button->Enabled(), b.enabled) << b.button->Name();

  // TapPos is drawn at random by the reset, so the label is compared with the drawn value rather
  // than a literal.
  EXPECT_EQ(w->Label15()->Text(), StringStrInt64(w->TapPos));
  EXPECT_EQ(w->Label14()->Text(), "0");
  EXPECT_EQ(w->Label24()->Text(), "--");
  ASSERT_TRUE(w->Gauge(1)->Backdrop());
  EXPECT_EQ(w->Gauge(1)->Backdrop()->Height(), 150);  // the kV bar
  ASSERT_TRUE(w->Gauge(3)->Backdrop());
  EXPECT_EQ(w->Gauge(3)->Backdrop()->Height(), 150);  // the 50 Hz bar
}

TEST_F(InitialiseTest, SystemFrequencyChoosesTheMeterAndTheRunUpTargetRange) {
  struct Case {
    int64_t busHz;
    int64_t meterHeight, low, high;
  };
  // A bus frequency of 0 behaves like 60 here: both give the meter 160 high and targets 3575 to
  // 3590, while 50 gives 150 and 2950 to 2990.
  const Case cases[] = {{50, 150, 2950, 2990}, {60, 160, 3575, 3590}, {0, 160, 3575, 3590}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.busHz);
    std::set<int64_t> targets;
    // Draws until every value has come up; 3000 draws miss one of 41 values with a chance of
    // about 10^-30.
    for (int i = 0; i < 3000 && int64_t(targets.size()) < c.high - c.low + 1; ++i) {
      ResetAt(c.busHz);
      // Every draw is checked against its bounds, so a single target out of range fails at once.
      ASSERT_GE(w->RunUpTarget, c.low);
      ASSERT_LE(w->RunUpTarget, c.high);
      targets.insert(w->RunUpTarget);
    }
    // 2950 to 2990 holds 41 values and 3575 to 3590 only 16, so the 60 Hz and 0 Hz cases fill
    // their sets sooner.
    EXPECT_EQ(int64_t(targets.size()), c.high - c.low + 1);
    EXPECT_EQ(w->Gauge(3)->Backdrop()->Height(), c.meterHeight);
  }
}

TEST_F(InitialiseTest, SynchroscopeStyleChoosesThePage) {
  // Styles 1 and 2 select pages 0 and 1; style 3 selects page 2, and so do the values 0 and 4.
  const std::pair<int64_t, int64_t> cases[] = {{1, 0}, {2, 1}, {3, 2}, {0, 2}, {4, 2}};
  for (auto [style, page] : cases) {
    app->dialTYPE = style;
    w->Initialise();
    EXPECT_EQ(w->PagePanelScope()->SelectedPanelIndex(), page) << style;
  }
}

TEST_F(InitialiseTest, RandomStartValuesStayInTheirRangesAndGiveTheGeneratorVoltage) {
  // The counts in allSeen are the range sizes: 13 taps, 20 excitation steps, voltage steps 0 to 31
  // and bus steps 0 to 53.
  std::set<int64_t> taps, excitations, voltSteps, busSteps;
  // Draws until every value has come up (5000 draws miss one with a chance below 10^-30).
  const auto allSeen = [&] {
    return taps.size() == 13 && excitations.size() == 20 && voltSteps.size() == 32 &&
           busSteps.size() == 54;
  };
  for (int i = 0; i < 5000 && !allSeen(); ++i) {
    w->Initialise();
    ASSERT_GE(w->TapPos, 1);
    ASSERT_LE(w->TapPos, 13);
    ASSERT_GE(w->ExcitPos, 1);
    ASSERT_LE(w->ExcitPos, 20);
    taps.insert(w->TapPos);
    excitations.insert(w->ExcitPos);
    // Each offset is n / 10 - 1.4 for a whole n in its range, computed in that order.
    const auto n = std::lround((app->VoltOffSet + 1.4) * 10);
    const auto m = std::lround((app->BusVoltOffSet + 1.4) * 10);
    ASSERT_EQ(app->VoltOffSet, double(n) / 10 - 1.4);
    ASSERT_EQ(app->BusVoltOffSet, double(m) / 10 - 1.4);
    voltSteps.insert(n);
    busSteps.insert(m);
    // The reset must compute incomingVolt with the same GeneratorVoltage function, using the drawn
    // tap, excitation and offset.
    ASSERT_EQ(w->incomingVolt, engine::GeneratorVoltage(w->TapPos, w->ExcitPos, app->VoltOffSet));
  }
  EXPECT_EQ(taps.size(), 13u);
  EXPECT_EQ(excitations.size(), 20u);
  // begin and rbegin of an ordered set are its smallest and largest members, so these pin the ends
  // of each range as well as its size.
  EXPECT_EQ(*voltSteps.begin(), 0);
  EXPECT_EQ(*voltSteps.rbegin(), 31);
  EXPECT_EQ(voltSteps.size(), 32u);
  EXPECT_EQ(*busSteps.begin(), 0);
  EXPECT_EQ(*busSteps.rbegin(), 53);
  EXPECT_EQ(busSteps.size(), 54u);
}

TEST_F(InitialiseTest, GeneratorVoltageFormulaAtItsExtremes) {
  // From the formula below, voltage is 242 - 2.46 × tap + 0.23 × excitation + offset. Tap 13,
  // excitation 1 and offset -1.4 give 242 - 31.98 + 0.23 - 1.4 = 208.85. Tap 1, excitation 20 and
  // offset 1.7 give 242 - 2.46 + 4.6 + 1.7 = 245.84.
  EXPECT_DOUBLE_EQ(engine::GeneratorVoltage(13, 1, 0.0 / 10 - 1.4), 208.85);
  EXPECT_DOUBLE_EQ(engine::GeneratorVoltage(1, 20, 31.0 / 10 - 1.4), 245.84);
  // Step 14 gives the zero offset exactly, and step 53 gives the largest bus offset, 3.9.
  EXPECT_EQ(14.0 / 10 - 1.4, 0.0);
  EXPECT_DOUBLE_EQ(53.0 / 10 - 1.4, 3.9);
  // The order of the terms is kept: the offset comes last.
  EXPECT_EQ(engine::GeneratorVoltage(7, 9, 0.3), ((242 - 2.46 * 7) + 0.23 * 9) + 0.3);
}

TEST_F(InitialiseTest, LeavesTheCarriedOverFieldsAndButtonsAlone) {
  // Each carried-over field is given a distinctive value, so any field the reset touched would
  // differ afterwards.
  w->TESTsp = 0.6;
  w->TESTdownsp = -0.4;
  w->ResultSpeed = 1.5;
  w->ResultVolt = 0.25;
  w->ResultPhase = 355;
  w->ResultVoltInstab = 3;
  w->ResultFregInstab = 2;
  w->incomingSpeed = 2998.5;
  w->FregInstab = 2;
  w->VoltInstab = 1;
  w->values = 9;
  w->SpeedButtonUP()->SetEnabled(true);
  w->SpeedButtonDOWN()->SetEnabled(false);
  w->TapButtonUP()->SetEnabled(false);
  // The trainee's settings for frequency, synchroscope style and sync window must come through the
  // reset unchanged.
  app->BusHZ = 60;
  app->dialTYPE = 3;
  app->SyncWindow = true;
  w->Initialise();
  EXPECT_EQ(w->TESTsp, 0.6);
  EXPECT_EQ(w->TESTdownsp, -0.4);
  EXPECT_EQ(w->ResultSpeed, 1.5);
  EXPECT_EQ(w->ResultVolt, 0.25);
  EXPECT_EQ(w->ResultPhase, 355);
  EXPECT_EQ(w->ResultVoltInstab, 3);
  EXPECT_EQ(w->ResultFregInstab, 2);
  EXPECT_EQ(w->incomingSpeed, 2998.5);
  EXPECT_EQ(w->FregInstab, 2);
  EXPECT_EQ(w->VoltInstab, 1);
  EXPECT_EQ(w->values, 9);
  EXPECT_TRUE(w->SpeedButtonUP()->Enabled());
  EXPECT_FALSE(w->SpeedButtonDOWN()->Enabled());
  EXPECT_FALSE(w->TapButtonUP()->Enabled());
  EXPECT_EQ(app->BusHZ, 60);
  EXPECT_EQ(app->dialTYPE, 3);
  EXPECT_TRUE(app->SyncWindow);
}

TEST_F(InitialiseTest, CancelsAClosingResultStillPending) {
  // An enabled delay timer is a closing result still due; the reset must stop it so that no result
  // appears after the restart.
  w->DelayTimer()->SetPeriod(2000);
  w->DelayTimer()->SetEnabled(true);
  w->Initialise();
  EXPECT_FALSE(w->DelayTimer()->Enabled());
}

TEST_F(InitialiseTest, TurbineRestsOnItsTurningGearNear35Rpm) {
  QuietBus();
  w->Initialise();
  Tick();
  // One tick after the reset, PV sits just under 35. The next 200 ticks keep it within 1e-4 of 35
  // and the mode stays TURNING, so the reset state holds still without any input.
  EXPECT_NEAR(w->PV, 34.999968, 5e-7);
  for (int i = 0; i < 200; ++i) {
    Tick();
    ASSERT_NEAR(w->PV, 35, 1e-4) << i;
  }
  EXPECT_EQ(w->TurbMode, "TURNING");
}

}  // namespace
