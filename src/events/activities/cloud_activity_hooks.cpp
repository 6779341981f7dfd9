/*
 * Carries out the two hooks of a running activity. GainKeyInfo looks up how many keys a way is
 * worth and passes the count to the owner's callback. UpgradeInfo adds to a saved count, tells its
 * listeners the next threshold, and pays the rewards of each threshold that CrossedThresholds
 * finds.
 */
#include "events/activities/cloud_activity_hooks.h"

#include <algorithm>

#include "core/session/time_manager.h"
#include "economy/rewards/grant_rewards.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/cloud_activity_owners.h"
#include "save/values/activities.h"
#include "ui/base/tr.h"

namespace doorstep {

// The levels must ascend, since the loop stops at the first one above `after`. With levels 10, 20
// and 30, going from 10 to 20 gives position 1 only: 10 was passed before and is not paid twice.
std::vector<int> CrossedThresholds(const std::vector<int>& levels, int before, int after) {
  std::vector<int> crossed;
  for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
    if (levels[index] > after) break;
    if (levels[index] > before) crossed.push_back(index);
  }
  return crossed;
}

void GainKeyInfo::Fire(GainKeyWay way) const {
  const auto found = configs_.find(way);
  if (found == configs_.end() || !gain_key_) return;
  gain_key_(found->second, "");
}

void GainKeyInfo::Fire(int count, const std::string& reason) const {
  if (gain_key_) gain_key_(count, reason);
}

int GainKeyInfo::GetKeyCount(GainKeyWay way) const {
  // Only this query asks the calendar about the level; the Fire methods grant without that check.
  if (!CloudActivityManager::Instance()->CheckActivityLevel(ActivityType)) return 0;
  const auto found = configs_.find(way);
  return found == configs_.end() ? 0 : found->second;
}

// max_val_ is read from the member datas_, which is declared earlier and so already filled.
// Without thresholds it is 0, which makes a count of 0 or more complete.
UpgradeInfo::UpgradeInfo(CloudActivityType type, std::vector<UpgradeWay> ways,
                         std::vector<ValueRewardPair> datas)
    : ActivityType(type),
      ways_(std::move(ways)),
      datas_(std::move(datas)),
      curr_val_(GameDataManager::CommonUpgradeVal()),
      max_val_(datas_.empty() ? 0 : datas_.back().val) {}

int UpgradeInfo::GetIndex(int val) const {
  const auto next =
      std::ranges::find_if(datas_, [val](const ValueRewardPair& pair) { return pair.val > val; });
  return static_cast<int>(next - datas_.begin());
}

int UpgradeInfo::CurrTotal() const {
  if (datas_.empty()) return 0;
  return datas_[std::min(GetIndex(curr_val_), static_cast<int>(datas_.size()) - 1)].val;
}

void UpgradeInfo::OnProgressChanged(Owner owner, std::function<void(int, int)> listener) {
  on_progress_changed_.Add(owner, std::move(listener));
}

void UpgradeInfo::Add(UpgradeWay way, int val) {
  if (ways_.empty() || IsMax() || std::ranges::find(ways_, way) == ways_.end()) return;
  const int before = curr_val_;
  const int after = before + val;
  std::vector<int> levels;
  for (const ValueRewardPair& pair : datas_) levels.push_back(pair.val);
  const std::vector<int> crossed = CrossedThresholds(levels, before, after);
  // The new count is stored and saved before any reward is granted, so a later Add starts above
  // the thresholds paid here.
  curr_val_ = after;
  GameDataManager::CommonUpgradeVal.Set(after);
  const int next = GetIndex(after);
  if (next < static_cast<int>(datas_.size())) on_progress_changed_.Emit(after, datas_[next].val);
  if (crossed.empty()) return;
  std::vector<RewardInfo> rewards;
  // One jump over several thresholds makes a single grant with all their rewards; the text below
  // names the highest one reached.
  for (const int index : crossed) {
    rewards.insert(rewards.end(), datas_[index].rewards.begin(), datas_[index].rewards.end());
  }
  // Its panel comes in the middle of furnishing: it says whose track paid, and for what.
  const CloudActivityOwner* owner = CloudActivityOwnerOf(ActivityType);
  if (!owner || owner->name.empty()) return GrantRewardsAtOnce(std::move(rewards), "");
  GrantRewardsAtOnce(std::move(rewards), "", Tr(owner->name),
                     Tr("UpgradeTrack_Reached", datas_[crossed.back()].val));
}

}  // namespace doorstep
