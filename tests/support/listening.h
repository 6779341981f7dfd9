#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/audio/audio.h"

// For tests that have called Audio::OpenRecorder. The mixer runs in real time, so listen briefly.

namespace doorstep {

inline constexpr float kAudible = 0.005f;

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The loudest sample of the next moment, once changes of volume have had time to settle.
inline float SettledPeak(float settle_seconds = 0.1f) {
  Audio::Record(settle_seconds);
  return Peak(Audio::Record(0.1f));
}

}  // namespace doorstep
