/*
 * Turns base64 PNG text into pictures and stretches whole pictures over a canvas; the two-argument
 * draw takes its size from the Graphics surface.
 */
#include "instruments/EmbeddedPicture.h"

#include "framework/Graphics.h"

PicturePtr DecodeEmbeddedPicture(std::string_view base64Text) {
  // The decoded bytes and the block holding them live only until the picture is made.
  return Picture::FromData(MemoryBlock(DecodeBase64(base64Text)));
}

void DrawWholePicture(Graphics& g, const Picture& picture, double canvasWidth,
                      double canvasHeight) {
  // The source rectangle is the full picture, so a 100 by 50 picture on a 200 by 200 canvas scales
  // by 2 and 4.
  g.DrawPicture(picture, 0, 0, canvasWidth, canvasHeight, 0, 0, double(picture.Width()),
                double(picture.Height()));
}

void DrawEmbeddedPicture(Graphics& g, std::string_view base64Text, double canvasWidth,
                         double canvasHeight) {
  const PicturePtr picture = DecodeEmbeddedPicture(base64Text);
  DrawWholePicture(g, *picture, canvasWidth, canvasHeight);
}

void DrawEmbeddedPicture(Graphics& g, std::string_view base64Text) {
  DrawEmbeddedPicture(g, base64Text, double(g.Width()), double(g.Height()));
}
