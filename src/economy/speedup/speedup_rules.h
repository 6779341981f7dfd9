#pragma once

#include <algorithm>
#include <cstdint>

namespace doorstep {

// A diamond for every minute of a build that has begun.
inline int FastBuildDiamonds(int64_t seconds_left) {
  return seconds_left <= 0 ? 0 : static_cast<int>((seconds_left + 59) / 60);
}

// How far a build has come, from 0 to 1, even for an end that lies further off than the whole
// build.
inline float BuildProgress(int64_t seconds_left, int total_seconds) {
  if (total_seconds <= 0) return 1;
  return std::clamp(1 - static_cast<float>(seconds_left) / static_cast<float>(total_seconds), 0.f,
                    1.f);
}

// What a full speed-up gauge costs.
inline constexpr int kGaugeDiamonds = 10;

}  // namespace doorstep
