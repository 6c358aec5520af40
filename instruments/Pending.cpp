/*
 * Gives empty bodies to the paint handlers and dial renderers, so those canvases paint nothing and
 * dial angles change no state.
 */
#include "main_window/MainWindow.h"

// Instrument handlers still to be drawn.

void MainWindow::Canvas1_Paint(std::shared_ptr<Canvas>, Graphics&, const std::vector<Rect>&) {}
void MainWindow::Canvas2_Paint(std::shared_ptr<Canvas>, Graphics&, const std::vector<Rect>&) {}
void MainWindow::Canvas3_Paint(std::shared_ptr<Canvas>, Graphics&, const std::vector<Rect>&) {}
void MainWindow::CanvasGauge_Paint(std::shared_ptr<Canvas>, Graphics&, const std::vector<Rect>&) {}
void MainWindow::Digit_Paint(std::shared_ptr<Canvas>, Graphics&, const std::vector<Rect>&) {}
// Any angle is ignored; neither the ring position nor Canvas1 is touched.
void MainWindow::RenderDial1(int64_t) {}
void MainWindow::RenderDial2(int64_t) {}
