#pragma once

#include <array>

namespace doorstep {

// The day's video milestones: so many videos watched, so many diamonds.
struct AdsMilestone {
  int ads;
  int diamonds;
};

inline constexpr std::array<AdsMilestone, 3> kAdsMilestones = {{{2, 5}, {4, 10}, {7, 20}}};

// With `watched` videos today and milestones claimed up to `claimed`.
inline bool IsMilestoneClaimable(const AdsMilestone& milestone, int watched, int claimed) {
  return claimed < milestone.ads && watched >= milestone.ads;
}

inline bool AnyMilestoneClaimable(int watched, int claimed) {
  for (const AdsMilestone& milestone : kAdsMilestones) {
    if (IsMilestoneClaimable(milestone, watched, claimed)) return true;
  }
  return false;
}

}  // namespace doorstep
