#pragma once

#include <string_view>

namespace doorstep {

// How a motion spends its time. After the first two, each family comes as in, out and in-out.
// clang-format off
enum class Ease {
  kLinear, kStep,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInQuint, kOutQuint, kInOutQuint,
  kInBack, kOutBack, kInOutBack,
  kInElastic, kOutElastic, kInOutElastic,
  kInBounce, kOutBounce, kInOutBounce,
};
// clang-format on

// The share of the way covered at the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

// An ease is written as its name without the k, such as "OutBack".
bool ParseValue(std::string_view name, Ease& ease);

}  // namespace doorstep
