#include "app/Kembit.h"
#include "framework/Application.h"
#include "main_window/MainWindow.h"
#include "simulation/PanelWindows.h"

void MainWindow::Event_Open() {
  UpdateTimer()->SetEnabled(false);
  DelayTimer()->SetEnabled(false);
  runningSpeed = 3000.0;
  RunningVolt = 21.0;

  // The run's frequency and instability levels come into being only through the settings
  // window's buttons; the reset after them reads the frequency.
  PresetSettingsWindow();

  AppInstance()->dialTYPE = 1;
  Initialise();
  values = 0.0;
  out()->SetBackdrop(Render(1, values));
}

void MainWindow::Event_Close() {
  UpdateTimer()->SetEnabled(false);
  QuitApplication(0);
}
