/*
 * Returns the panel to the start of an attempt. The turbine goes back to turning mode with the
 * update timer at 500 ms. The tap position, excitation step and both voltage offsets are drawn
 * afresh at random. Lamps and buttons return to their opening state, the instability tables are
 * copied in and the controller is seeded. The dials are redrawn and a new run-up target is drawn.
 * Event_Open calls it at start-up, and DelayTimer_Action calls it after showing the result window.
 */
#include "app/Kembit.h"
#include "framework/Random.h"
#include "framework/Strings.h"
#include "main_window/MainWindow.h"
#include "simulation/EngineMath.h"
#include "simulation/ReferenceTables.h"

void MainWindow::Initialise() {
  auto app = AppInstance();

  TurbMode = "TURNING";
  UpdateTimer()->SetPeriod(500);
  UpdateTimer()->SetEnabled(true);
  // A closing whose result is still pending belongs to the attempt that ends here: without
  // this, its result would be scored again and would reset the next attempt.
  DelayTimer()->SetEnabled(false);

  SyncON = false;
  SpeedDiff = 0;
  runningSpeed = engine::kBusSpeedBeforeFirstTick;
  RunningVolt = 21;

  Random first;
  TapPos = first.InRange(1, 13);
  ExcitPos = first.InRange(1, 20);

  Random second;
  // A draw of 0 gives -1.4 kV and a draw of 31 gives 1.7; the bus offset reaches 3.9 at a draw of
  // 53.
  app->VoltOffSet = double(second.InRange(0, 31)) / 10.0 - 1.4;
  app->BusVoltOffSet = double(second.InRange(0, 53)) / 10.0 - 1.4;

  Rectangle7()->SetFillColor(kGreen);
  Rectangle8()->SetFillColor(kGreen);

  // With tap 1, excitation 1 and no offset, this is 242 - 2.46 + 0.23 = 239.77 kV.
  incomingVolt = engine::GeneratorVoltage(TapPos, ExcitPos, app->VoltOffSet);
  SyncClockPos = 0;

  Label15()->SetText(StringStrInt64(TapPos));
  Label14()->SetText(StringStrDouble(0.0));

  SyncOffButton()->SetEnabled(false);
  SyncOnButton()->SetEnabled(false);
  TurbineRunUpButton()->SetEnabled(true);
  CBCloseButtonNew()->SetEnabled(false);
  CBOpenButton()->SetEnabled(false);
  ExcitButtonUP()->SetEnabled(false);
  ExcitButtonDOWN()->SetEnabled(false);

  Rectangle1()->SetFillColor(kRed);
  Rectangle2()->SetFillColor(kGreen);
  Rectangle3()->SetFillColor(kGreen);
  Rectangle4()->SetFillColor(kGreen);
  Rectangle5()->SetFillColor(kGreen);
  Rectangle6()->SetFillColor(kGreen);
  Rectangle9()->SetFillColor(kGreen);

  const InstabilityTables& tables = InstabilityReferenceTables();
  RunSpeedRefL1 = tables.RunSpeedRefL1;
  RunSpeedRefL2 = tables.RunSpeedRefL2;
  RunSpeedRefL3 = tables.RunSpeedRefL3;
  RunVoltRefL1 = tables.RunVoltRefL1;
  RunVoltRefL2 = tables.RunVoltRefL2;
  RunVoltRefL3 = tables.RunVoltRefL3;

  RunningSpeedPos = 0;
  RunningVoltPos = 6;

  Label24()->SetText("--");
  Gauge(1)->SetBackdrop(Render(engine::kVoltageMeter, 0));
  Gauge(3)->SetBackdrop(Render(engine::LimitsAt(app->BusHZ).frequencyMeter, 0));

  // Close to the controller's steady state at 35 rpm: the turbine stays on its turning gear.
  Kp = 1.2;
  Ki = 0.02;
  Kd = 6.0;
  Dt = 5.0;
  SP = 35.0;
  PV = 34.999999;
  error = 0.00013;
  preerror = 0.00013;
  integral = 874.9999;
  derivative = 0;
  output = 17.49999;

  // dialTYPE 1 shows page 0, 2 shows page 1, and any other value shows page 2.
  PagePanelScope()->SetSelectedPanelIndex(app->dialTYPE == 1 ? 0 : app->dialTYPE == 2 ? 1 : 2);

  app->dial1POS = 100;
  app->dial2POS = 100;
  Canvas1()->Refresh(true);
  app->Schematic = 0;
  Canvas2()->Refresh(true);
  Canvas3()->Refresh(true);

  const engine::FrequencyLimits& limits = engine::LimitsAt(app->BusHZ);
  // At 50 Hz the target lies in 2950 to 2990 rpm; at 60 Hz, in 3575 to 3590.
  RunUpTarget = SharedRandom().InRange(limits.runUpTargetLowest, limits.runUpTargetHighest);
  ResultOther = "";
}
