#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace doorstep {

// The arithmetic of the troubles, in plain values.
namespace TroubleRules {

// A drawn trouble goes stale after three game days.
inline constexpr int64_t kExpiryGameMinutes = 3 * 24 * 60;

// The first ending whose highest score reaches the points, or the first of all when none does.
int ChooseEnding(std::span<const int> max_points, int points);

// Whether a trouble drawn at that many game minutes has gone stale by now.
inline bool HasExpired(int64_t drawn_at, int64_t now) {
  return now - drawn_at >= kExpiryGameMinutes;
}

// The wait for a result in whole hours, minutes and seconds, "26h5m9s" or "0h4m0s".
std::string CountDownText(int64_t seconds);

}  // namespace TroubleRules

}  // namespace doorstep
