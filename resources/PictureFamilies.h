#pragma once

#include <array>
#include <string_view>

// The embedded pictures by family, in the numbering the program draws them by.

// 0 both breakers open, 1 the field breaker closed, 2 both closed.
const std::array<std::string_view, 3>& DiagramPictures();
// 0 dark, 1 minus, 2 to 11 the digits; 12 to 22 the same with the decimal point.
const std::array<std::string_view, 23>& DigitPictures();
// 0 dark, 1 to 36 that lamp lit, 37 the top and SYNC lamps lit.
const std::array<std::string_view, 38>& Ring36Faces();
// 0 dark, 1 to 24 that lamp lit, 25 the top and SYNC lamps lit.
const std::array<std::string_view, 26>& Ring24Faces();
