#include <cstdint>

#include "app/Kembit.h"
#include "framework/Strings.h"
#include "main_window/MainWindow.h"
#include "simulation/EngineMath.h"
#include "windows/ResultWindow.h"

namespace {
// The generator's read-outs and meters, shown while the excitation is on.
void UpdateGeneratorDisplay(MainWindow& w, bool releaseExcitationButtons) {
  auto app = AppInstance();
  const int64_t frequencyMeter = engine::LimitsAt(app->BusHZ).frequencyMeter;
  if (ExcitationOn(w)) {
    w.Label24()->SetText(StringFormat(engine::HzOf(w.incomingSpeed), "#.00"));
    w.Gauge(1)->SetBackdrop(w.Render(engine::kVoltageMeter, w.incomingVolt));
    w.Gauge(3)->SetBackdrop(w.Render(frequencyMeter, engine::HzOf(w.incomingSpeed)));
    w.incomingVolt = engine::GeneratorVoltage(w.TapPos, w.ExcitPos, app->VoltOffSet);
    if (releaseExcitationButtons) {
      w.ExcitButtonUP()->SetEnabled(true);
      w.ExcitButtonDOWN()->SetEnabled(true);
    }
    w.Label14()->SetText(StringFormat(w.incomingVolt, "#.0"));
    w.Label15()->SetText(StringStrInt64(w.TapPos));
  } else {
    w.Label24()->SetText("--");
    w.Gauge(1)->SetBackdrop(w.Render(engine::kVoltageMeter, 0));
    w.Gauge(3)->SetBackdrop(w.Render(frequencyMeter, 0));
  }
}

// One level's table, or none for a level outside 1 to 3.
const std::vector<double>* LevelTable(int64_t level, const std::vector<double>& l1,
                                      const std::vector<double>& l2,
                                      const std::vector<double>& l3) {
  switch (level) {
    case 1:
      return &l1;
    case 2:
      return &l2;
    case 3:
      return &l3;
    default:
      return nullptr;
  }
}

void Advance(int64_t& cursor) {
  cursor = cursor + 1;
  if (cursor > 108) cursor = 0;
}
}  // namespace

void MainWindow::UpdateTimer_Action(std::shared_ptr<Timer>) {
  // The model holds still while a modal window shown from the panel is open: a tick from the
  // nested event loop must not trip (and open a result window) on top of it.
  if (modalOverPanel) return;

  auto app = AppInstance();
  const engine::FrequencyLimits& limits = engine::LimitsAt(app->BusHZ);

  // 1. Click-accumulator decay; a value between 0 and 1 goes negative for one tick.
  TESTsp = TESTsp > 0 ? TESTsp - 1 : 0;
  TESTdownsp = TESTdownsp > 0 ? TESTdownsp - 1 : 0;

  // 2. Bus speed.
  if (FregInstab == 0) {
    runningSpeed = limits.busSpeed;
  } else if (auto* table = LevelTable(FregInstab, RunSpeedRefL1, RunSpeedRefL2, RunSpeedRefL3)) {
    runningSpeed = engine::BusSpeedFromEntry((*table)[RunningSpeedPos], app->BusHZ);
    Advance(RunningSpeedPos);
  }

  // 3. Bus voltage.
  if (VoltInstab == 0) {
    RunningVolt = 229.95 + app->BusVoltOffSet;
  } else if (auto* table = LevelTable(VoltInstab, RunVoltRefL1, RunVoltRefL2, RunVoltRefL3)) {
    RunningVolt = engine::BusVoltFromEntry((*table)[RunningVoltPos], app->BusVoltOffSet);
    Advance(RunningVoltPos);
  }

  // 4. Run-up ramp.
  if (TurbMode == "RUNUP") {
    if (SP < limits.rampFastBelow)
      SP = SP + 50;
    else if (SP < limits.rampSlowBelow)
      SP = SP + 10;
    else if (SP < double(RunUpTarget))
      SP = SP + 5;
    Gauge(3)->SetBackdrop(Render(limits.frequencyMeter, 0));
  }

  // 5. Bus read-outs.
  Label19()->SetText(StringFormat(engine::HzOf(runningSpeed), "#.00"));
  Label12()->SetText(StringFormat(RunningVolt, "#.0"));

  // 6. Speed controller and turbine.
  preerror = error;
  error = SP - PV;
  integral = integral + error * Dt;
  derivative = (error - preerror) / Dt;
  output = (Kp * error + Ki * integral) + Kd * derivative;
  PV = (PV + 0.2 * output) - 0.1 * PV;

  // 7. With the breaker closed the generator shows the bus's values.
  if (TurbMode == "SYNC") {
    Label24()->SetText(StringFormat(engine::HzOf(runningSpeed), "#.00"));
    Label14()->SetText(StringFormat(RunningVolt, "#.0"));
  }

  // 8. Generator speed and the run-to-speed lamps.
  incomingSpeed = PV;
  const double nearTarget = double(RunUpTarget - 20);
  if (PV < nearTarget && PV > 40) {
    Rectangle1()->SetFillColor(kGreen);
    Rectangle2()->SetFillColor(kRed);
  } else {
    Rectangle2()->SetFillColor(kGreen);
  }

  // 9. Full speed, no load; below it the synchroscope is not permitted, nor the speed buttons
  //    until the run-up is over.
  if (PV > limits.fsnlAbove && TurbMode != "SYNC") {
    TurbMode = "FSNL";
    if (!SyncON) {
      SyncOnButton()->SetEnabled(true);
      UpdateGeneratorDisplay(*this, true);
      Rectangle3()->SetFillColor(kRed);
      app->Schematic = 1;
      Canvas2()->Refresh(true);
    }
  } else {
    // Once the run-up is over, the speed buttons stay with the trainee below full speed: a
    // set-point trimmed below the run-up target never brings the release of step 10 back,
    // and without them nothing could raise the speed or end the attempt.
    const bool runUpOver = TurbMode == "FSNL";
    SpeedButtonUP()->SetEnabled(runUpOver);
    SpeedButtonDOWN()->SetEnabled(runUpOver);
    SyncON = false;
    SyncOnButton()->SetEnabled(false);
    SyncOffButton()->SetEnabled(false);
  }

  // 10. Release of the speed buttons near the run-up target.
  if (PV > nearTarget && TurbMode != "SYNC") {
    SpeedButtonUP()->SetEnabled(true);
    SpeedButtonDOWN()->SetEnabled(true);
    Rectangle4()->SetFillColor(kRed);
    UpdateGeneratorDisplay(*this, false);
  }

  // 11. Run-up complete.
  if (PV > limits.runUpCompleteAbove && TurbMode != "SYNC") {
    Rectangle4()->SetFillColor(kGreen);
    Rectangle5()->SetFillColor(kRed);
    UpdateGeneratorDisplay(*this, false);
  }

  // 12. Synchroscope angle, or the closed breaker.
  if (TurbMode == "SYNC") {
    SyncClockPos = 0;
    Rectangle4()->SetFillColor(kGreen);
    Rectangle5()->SetFillColor(kGreen);
    Rectangle6()->SetFillColor(kRed);
    app->Schematic = 2;
    app->dial1POS = 50;
    app->dial2POS = 50;
    Canvas1()->Refresh(true);
    Canvas2()->Refresh(true);
    Canvas3()->Refresh(true);
  } else {
    SpeedDiff = (runningSpeed - incomingSpeed) * 10;
    if (SyncON) SyncClockPos = engine::TurnedAngle(SyncClockPos, SpeedDiff);
    SyncClockPos = engine::CorrectedAngle(SyncClockPos);
  }

  // 13. Pushes to the instruments.
  out()->SetBackdrop(Render(engine::kSynchroscopeMeter, SyncClockPos));
  const auto whole = static_cast<int64_t>(SyncClockPos);
  RenderDial1(whole);
  RenderDial2(whole);
  Gauge(0)->SetBackdrop(Render(engine::kVoltageMeter, RunningVolt));
  Gauge(2)->SetBackdrop(Render(limits.frequencyMeter, engine::HzOf(runningSpeed)));
  Gauge(5)->SetBackdrop(Render(engine::kTapDialMeter, double(TapPos)));
  CanvasGauge()->Refresh(true);

  // 14. Overspeed trip.
  if (incomingSpeed > engine::OverspeedLimit(app->BusHZ)) {
    Rectangle1()->SetFillColor(kGreen);
    Rectangle2()->SetFillColor(kGreen);
    Rectangle3()->SetFillColor(kGreen);
    Rectangle4()->SetFillColor(kGreen);
    Rectangle5()->SetFillColor(kGreen);
    Rectangle6()->SetFillColor(kGreen);
    Rectangle9()->SetFillColor(kRed);
    ResultOther = "Turbine Overspeed TRIP - try again";
    ShowModalOverPanel(ResultWindowInstance());
    Initialise();
  }
}
