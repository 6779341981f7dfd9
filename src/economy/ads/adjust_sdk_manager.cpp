/*
 * Compares the current prosperity level with five milestones and passes on the token of an equal
 * one; level 5, for example, matches none.
 */
#include "economy/ads/adjust_sdk_manager.h"

#include "city/prosperity/prosperity_level_manager.h"

namespace doorstep {

void AdjustSDKManager::AdjustEventUpdate() {
  constexpr std::pair<int, std::string_view> kMilestones[] = {
      {2, Level_2}, {3, Level_3}, {4, Level_4}, {8, Level_8}, {10, Level_10}};
  for (const auto& [level, token] : kMilestones) {
    if (level == ProsperityLevelManager::Instance()->CurProsperityLevel()) AdjustTrackEvent(token);
  }
}

}  // namespace doorstep
