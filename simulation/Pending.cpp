#include "main_window/MainWindow.h"

// Simulation handlers that the engine fills in; the panel is laid out and inert until then.

void MainWindow::UpdateTimer_Action(std::shared_ptr<Timer>) {}
void MainWindow::TurbineRunUpButton_Action(std::shared_ptr<PushButton>) {}
void MainWindow::TapButtonDOWN_Action(std::shared_ptr<PushButton>) {}
void MainWindow::TapButtonUP_Action(std::shared_ptr<PushButton>) {}
void MainWindow::SpeedButtonDOWN_Action(std::shared_ptr<PushButton>) {}
void MainWindow::SpeedButtonUP_Action(std::shared_ptr<PushButton>) {}
void MainWindow::CBCloseButtonNew_Action(std::shared_ptr<PushButton>) {}
void MainWindow::ExcitButtonDOWN_Action(std::shared_ptr<PushButton>) {}
void MainWindow::ExcitButtonUP_Action(std::shared_ptr<PushButton>) {}
void MainWindow::SyncOnButton_Action(std::shared_ptr<PushButton>) {}
void MainWindow::SyncOffButton_Action(std::shared_ptr<PushButton>) {}
void MainWindow::DelayTimer_Action(std::shared_ptr<Timer>) {}
void MainWindow::SettingButton_Action(std::shared_ptr<PushButton>) {}
void MainWindow::Initialise() {}
bool MainWindow::HelpAboutQuorvel_Action() {
  return true;
}
