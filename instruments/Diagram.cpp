#include <array>
#include <string_view>

#include "app/Kembit.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/PictureFamilies.h"

void MainWindow::Canvas2_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  // 0 both breakers open, 1 the field breaker closed, 2 both closed; no other state is drawn.
  const int64_t state = AppInstance()->Schematic;
  if (state < 0 || state > 2) return;
  const PicturePtr diagram = DecodeEmbeddedPicture(DiagramPictures()[size_t(state)]);
  const double width = double(Canvas2()->Width());
  const double height = double(Canvas2()->Height());
  DrawWholePicture(g, *diagram, width, height);
}
