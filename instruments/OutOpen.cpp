/*
 * Switches off double buffering, background erasing and transparency on the canvas that is
 * opening.
 */
#include "main_window/MainWindow.h"

void MainWindow::out_Open(std::shared_ptr<Canvas> sender) {
  sender->SetDoubleBuffer(false);
  sender->SetEraseBackground(false);
  sender->SetTransparent(false);
}
