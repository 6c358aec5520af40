/*
 * Forwards to RenderMeter, so an unknown kind gives callers nullptr.
 */
#include "instruments/MeterRender.h"
#include "main_window/MainWindow.h"

PicturePtr MainWindow::Render(int64_t kind, double value) {
  return RenderMeter(kind, value);
}
