#pragma once

#include <string_view>

#include "framework/Picture.h"

class Graphics;

// Every embedded picture is drawn the same way, at every paint and without caching: decode
// the base64 text, make the picture from the PNG bytes, and stretch the whole picture over
// the whole canvas (each direction by its own factor).

// Decodes one embedded text into a new picture; raises NilObjectException when the text
// holds no picture.
PicturePtr DecodeEmbeddedPicture(std::string_view base64Text);

// Draws the whole picture over the canvas of the given size.
void DrawWholePicture(Graphics& g, const Picture& picture, double canvasWidth, double canvasHeight);

// Decodes the text and draws it over the canvas of the given size.
void DrawEmbeddedPicture(Graphics& g, std::string_view base64Text, double canvasWidth,
                         double canvasHeight);

// The same over the whole drawing surface.
void DrawEmbeddedPicture(Graphics& g, std::string_view base64Text);
