#pragma once

#include <QColor>
#include <cstdint>

// A colour as the property sets store it: 0xAARRGGBB where the top byte is the
// transparency (0 opaque). Equality compares all four parts.
struct Color {
  uint32_t value = 0;

  constexpr Color() = default;
  constexpr explicit Color(uint32_t v) : value(v) {}

  constexpr int Red() const { return (value >> 16) & 0xFF; }
  constexpr int Green() const { return (value >> 8) & 0xFF; }
  constexpr int Blue() const { return value & 0xFF; }
  constexpr int Alpha() const { return (value >> 24) & 0xFF; }  // transparency, 0 = opaque

  QColor ToQColor() const { return QColor(Red(), Green(), Blue(), 255 - Alpha()); }

  friend constexpr bool operator==(Color a, Color b) { return a.value == b.value; }
};

constexpr Color RuntimeRGBA(int red, int green, int blue, int alpha) {
  return Color((uint32_t(alpha & 0xFF) << 24) | (uint32_t(red & 0xFF) << 16) |
               (uint32_t(green & 0xFF) << 8) | uint32_t(blue & 0xFF));
}

// Pure opaque red and green: a lamp or indicator lit and unlit.
inline constexpr Color kRed = RuntimeRGBA(255, 0, 0, 0);
inline constexpr Color kGreen = RuntimeRGBA(0, 255, 0, 0);
