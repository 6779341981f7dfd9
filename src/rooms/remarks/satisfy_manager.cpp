/*
 * Turns the comment log into a satisfaction figure, and that figure into a rent bonus. The two
 * rules work on their arguments alone; the getters feed them from the log, the current scene and
 * the saved counters.
 */
#include "rooms/remarks/satisfy_manager.h"

#include <algorithm>

#include "config/districts.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "save/values/balances.h"
#include "save/values/game.h"

namespace doorstep::SatisfyManager {

constexpr int kSatisfyLimit = 50;

int AverageSatisfy(int positive, int total) {
  if (total == 0) return 0;
  // Divided as floats and then cut, not rounded: 2 of 3 gives 66.
  return static_cast<int>(static_cast<float>(positive) / static_cast<float>(total) * 100);
}

int ProfitFactor(int average, bool pet_scene) {
  // An average of 70 gives 20, or 40 in a pet scene; 50 and below give 0.
  return std::max(average - kSatisfyLimit, 0) * (pet_scene ? 2 : 1);
}

int GetAverageSatisfy() {
  const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance();
  if (!talk) return 0;
  const auto& log = talk->GetTalkingCommentList();
  return AverageSatisfy(static_cast<int>(std::ranges::count_if(log, &TalkingCommentInfo::positive)),
                        static_cast<int>(log.size()));
}

int GetProfitFactor() { return ProfitFactor(GetAverageSatisfy(), GameDataManager::IsPetScene()); }

int GetTotalPositiveCommentCount() { return RenterTalkingManager::TotalPositiveCommentCount(); }

int GetTotalPetPositiveCommentCount() {
  const BigSceneRow district = FindDistrict(PetDistrictId());
  if (!district) return 0;
  int total = 0;
  for (const int zone_id : district.ZoneIdList()) {
    total += GameDataManager::GetTotalPetPositiveCommentCount(district.Id(), zone_id);
  }
  return total;
}

}  // namespace doorstep::SatisfyManager
