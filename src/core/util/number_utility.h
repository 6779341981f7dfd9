// Clamps, each named for the bound that it takes: Max gives the smaller value, Min the larger.
#pragma once

#include <algorithm>

namespace doorstep::NumberUtility {

template <class T>
constexpr T Max(T value, T max) {
  return std::min(value, max);
}

template <class T>
constexpr T Min(T value, T min) {
  return std::max(value, min);
}

}  // namespace doorstep::NumberUtility
