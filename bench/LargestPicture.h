#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

// The largest text of a family of pictures: the one whose decoding costs the most.
template <class Texts>
std::string_view LargestOf(const Texts& texts) {
  return *std::max_element(texts.begin(), texts.end(), [](std::string_view a, std::string_view b) {
    return a.size() < b.size();
  });
}

template <std::size_t N>
std::string_view LargestPicture(const std::array<std::string_view, N>& family) {
  return LargestOf(family);
}

inline std::string_view LargestPicture(std::initializer_list<std::string_view> texts) {
  return LargestOf(texts);
}
