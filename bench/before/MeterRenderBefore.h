// Frozen from instruments/MeterRender.h as commit 5cf74e0 left it.
#pragma once

#include <cstdint>

#include "framework/Picture.h"

namespace before {

// Draws one meter of the given kind at `value` into a new picture: 1 synchroscope, 2 kV bar,
// 3 Hz bar (50 Hz), 4 tap bar, 5 "% Amp" bar, 6 tap dial, 7 Hz bar (60 Hz). Any other kind
// gives nullptr. The value is drawn as it is, also off the scale; nothing is kept between calls.
PicturePtr RenderMeter(int64_t kind, double value);

}  // namespace before
