#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/Exceptions.h"

// The bounds of a real desktop. A property set is bytes from outside the type system: a value
// past these bounds is refused before it reaches Qt, whose geometry is in `int` and whose
// allocations follow the counts it is given.
namespace limits {

// Positions lie within this distance of the window's origin, and no size exceeds it; it is
// also the largest window the framework makes.
inline constexpr int64_t kCoordinate = 32000;
// Pages of one page panel.
inline constexpr int64_t kPanelCount = 256;
// Text sizes, in any unit, and border widths.
inline constexpr double kFontSize = 1000.0;
inline constexpr double kBorderThickness = 1000.0;

inline void Refuse(const char* property, const std::string& value) {
  throw InvalidArgumentException(std::string(property) + " " + value + " is out of range");
}

inline int64_t Position(int64_t v, const char* property) {
  if (v < -kCoordinate || v > kCoordinate) Refuse(property, std::to_string(v));
  return v;
}

inline int64_t Size(int64_t v, const char* property) {
  if (v < 0 || v > kCoordinate) Refuse(property, std::to_string(v));
  return v;
}

// NaN fails every comparison, so it is refused as well.
inline double Magnitude(double v, double most, const char* property) {
  if (!(v >= 0.0 && v <= most)) Refuse(property, std::to_string(v));
  return v;
}

}  // namespace limits
