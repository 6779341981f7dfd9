// The growth fund's claimed rows, which ActivityManager keeps for the run.

#include "city/prosperity/prosperity_level_manager.h"
#include "events/activities/local/activity_events.h"
#include "events/activities/local/activity_manager.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "save/values/offers.h"
#include "tables/fund_reward.h"

namespace doorstep {
namespace {

constexpr int kBoughtFundLevel = 30;

struct FundLists {
  std::vector<int> normal;  // FundGetRewardList_Normal
  std::vector<int> high;    // FundGetRewardList_High
};

FundLists& Lists() { return PerRun<FundLists>(); }

std::vector<int> ReadIds(const SavedString& saved) {
  std::vector<int> ids;
  const std::optional<Json> list = Json::TryParse(saved());
  if (!list || !list->IsArray()) {
    // An empty value is simply a fund with nothing claimed, so only text that is not a list is
    // logged. Entries that are not integers are skipped.
    if (!saved().empty()) LogWarning("The saved value {} is not a list of ids", saved.Key());
    return ids;
  }
  for (const Json& id : list->Items()) {
    if (id.IsInt()) ids.push_back(id.AsInt());
  }
  return ids;
}

std::string Text(const std::vector<int>& ids) {
  return Json::Array(std::vector<Json>(ids.begin(), ids.end())).Dump();
}

int ProsperityLevel() {
  const Ref<ProsperityLevelManager> levels = ProsperityLevelManager::Instance();
  // With no manager the level is 0, which keeps every row locked.
  return levels ? levels->CurProsperityLevel() : 0;
}

bool FundBought() { return GameDataManager::FundIsBuy() == 1; }

}  // namespace

// Has to run before FundAddData, which writes both lists back whole and would otherwise replace
// the saved ids with what is in memory.
void ActivityManager::FundInitData() {
  Lists().normal = ReadIds(GameDataManager::FundGetRewardListNormalFlag);
  Lists().high = ReadIds(GameDataManager::FundGetRewardListHighFlag);
}

bool ActivityManager::FundIsContain(bool normal, int id) {
  const std::vector<int>& list = normal ? Lists().normal : Lists().high;
  return std::ranges::count(list, id) > 0;
}

bool ActivityManager::FundIsUnlock(int id) { return ProsperityLevel() >= id; }

bool ActivityManager::FundIsReward(bool normal, int id) {
  // A row's id is also the level that unlocks it: id 5 opens at level 5. The normal reward needs
  // no purchase, the high one does.
  return FundIsUnlock(id) && !FundIsContain(normal, id) && (normal || FundBought());
}

void ActivityManager::FundAddData(bool normal, int id) {
  // An id already there is not added twice, but both lists are still saved and the dots refreshed.
  if (!FundIsContain(normal, id)) (normal ? Lists().normal : Lists().high).push_back(id);
  GameDataManager::FundGetRewardListNormalFlag.Set(Text(Lists().normal));
  GameDataManager::FundGetRewardListHighFlag.Set(Text(Lists().high));
  ActivityEvents::RefreshFundRedPoint();
}

std::pair<bool, bool> ActivityManager::NeedShowRedPoint_Fund() {
  const int rows = FundRewardReps().Count();
  // Ids start at 2, so three rows have ids 2, 3 and 4.
  for (int id = 2; id < rows + 2; ++id) {
    if (FundIsReward(true, id) || FundIsReward(false, id)) return {true, false};
  }
  // Reached only when no row is left to claim, so the two flags are never true together.
  return {false, FundBought() && ProsperityLevel() >= kBoughtFundLevel};
}

int ActivityManager::GetTopRewardIndex() {
  const int rows = FundRewardReps().Count();
  for (int id = 2; id < rows + 2; ++id) {
    // Turns the id into a row index from 0: id 4 gives 2. The 0 below, for nothing to claim, is
    // the same as the first row's index.
    if (FundIsReward(true, id) || FundIsReward(false, id)) return id - 2;
  }
  return 0;
}

}  // namespace doorstep
