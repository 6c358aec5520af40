#pragma once

#include <QPainter>
#include <cstdint>

class Picture;

// The drawing surface handed to Paint handlers.
class Graphics {
 public:
  Graphics(QPainter& painter, int64_t width, int64_t height)
      : painter_(painter), width_(width), height_(height) {}

  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }

  // Draws the source rectangle of the picture scaled into the destination rectangle;
  // x and y scale independently, with smooth scaling (shrinking averages the source pixels).
  // Only the part of the source inside the picture is drawn, into the matching part of the
  // destination. A NaN or infinite argument, or a width or height of 0 or below, draws nothing.
  void DrawPicture(const Picture& picture, double x, double y, double destWidth, double destHeight,
                   double sourceX, double sourceY, double sourceWidth, double sourceHeight);
  // Draws the whole picture unscaled at (x, y); nothing for a NaN or infinite position.
  void DrawPicture(const Picture& picture, double x, double y);

  QPainter& Painter() { return painter_; }

 private:
  QPainter& painter_;
  int64_t width_;
  int64_t height_;
};
