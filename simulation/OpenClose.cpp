#include "app/Kembit.h"
#include "framework/Application.h"
#include "main_window/MainWindow.h"
#include "simulation/EngineMath.h"
#include "windows/SettingsWindow.h"

void MainWindow::Event_Open() {
  UpdateTimer()->SetEnabled(false);
  DelayTimer()->SetEnabled(false);
  runningSpeed = engine::kBusSpeedBeforeFirstTick;
  RunningVolt = 21.0;

  // The run's instability levels and frequency come into being only through the settings
  // window's buttons: selecting one from code runs its handler. The reset below reads them.
  SettingsWindowInstance()->FreqButton4()->SetValue(true);
  SettingsWindowInstance()->VoltButton4()->SetValue(true);
  SettingsWindowInstance()->RadioHZbutton(0)->SetValue(true);

  AppInstance()->dialTYPE = 1;
  Initialise();
  values = 0.0;
  out()->SetBackdrop(Render(engine::kSynchroscopeMeter, values));
}

void MainWindow::Event_Close() {
  UpdateTimer()->SetEnabled(false);
  QuitApplication(0);
}
