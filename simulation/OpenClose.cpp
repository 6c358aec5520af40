#include "framework/Application.h"
#include "main_window/MainWindow.h"

void MainWindow::Event_Open() {}

void MainWindow::Event_Close() {
  UpdateTimer()->SetEnabled(false);
  QuitApplication(0);
}
