/*
 * HelpAboutQuorvel_Action returns true and does nothing else.
 */
#include "main_window/MainWindow.h"

bool MainWindow::HelpAboutQuorvel_Action() {
  return true;
}
