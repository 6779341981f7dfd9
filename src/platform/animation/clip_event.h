#pragma once

#include <string>

namespace doorstep {

// A named moment of a clip.
struct ClipEvent {
  float time = 0;
  std::string name;
};

// Sixty steps of a sixtieth must make a second, however they round: a moment counts as reached
// when it is this near.
inline constexpr float kClipSlack = 1e-4f;

}  // namespace doorstep
