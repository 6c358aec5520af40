#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QRectF>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Events.h"

class Graphics;

// One image that reached the paint device, where it went and which part of it was used.
struct RecordedImage {
  QRectF target;
  QImage image;
  QRectF source;
};

// What one paint put on the surface: the images, and a count of every other drawing
// (lines, shapes, text, fills), which a paint handler of ours should never make.
struct PaintRecord {
  std::vector<RecordedImage> images;
  int otherDrawings = 0;
};

// Runs a paint over a recording surface of the given size, as a canvas of that size would.
PaintRecord RecordPaint(int width, int height, const std::function<void(Graphics&)>& paint);

// The record of drawing one embedded picture over a whole surface of the given size: what a
// handler that draws exactly that picture must leave.
PaintRecord RecordPicture(std::string_view text, int width, int height);

// True when the record holds exactly one image, the same as drawing `text` over the surface.
::testing::AssertionResult DrewExactly(const PaintRecord& record, std::string_view text, int width,
                                       int height);

// Replaces a control's Paint handler with one that counts its calls and then runs the old one.
std::shared_ptr<int> CountPaints(Control& control);
