#pragma once

#include <cstdint>

#include "framework/Picture.h"

// Draws one meter of the given kind (the engine::k...Meter numbers of simulation/EngineMath.h)
// at `value` into a new picture. Any other kind gives nullptr. The value is drawn as it is, also
// off the scale; nothing is kept between calls.
PicturePtr RenderMeter(int64_t kind, double value);
