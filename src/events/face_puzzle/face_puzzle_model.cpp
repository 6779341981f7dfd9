#include "events/face_puzzle/face_puzzle_model.h"

#include <utility>

#include "core/session/time_manager.h"
#include "economy/rewards/grant_rewards.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/cards/card_system.h"
#include "events/face_puzzle/panels/face_puzzle_reward_ui.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/net/http.h"
#include "save/client/net_request.h"
#include "save/values/activities.h"
#include "save/values/minigames.h"

namespace doorstep {
namespace {

namespace Puzzle = GameDataManager;
using face_puzzle::kLevelStructures;

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

int StructureIndex() {
  const int saved = Puzzle::FacePuzzleLevelStructureIndex();
  return saved >= 0 && saved < std::ssize(kLevelStructures) ? saved : 0;
}

}  // namespace

REGISTER_COMPONENT(FacePuzzleModel);

void FacePuzzleModel::RefreshData() {
  key_ = bonus_ = bonus_earned_ = level_index_ = 0;
  is_first_ = true;
  Puzzle::FacePuzzleKey.Set(0);
  Puzzle::FacePuzzleBonus.Set(0);
  Puzzle::FacePuzzleBonusEarned.Set(0);
  Puzzle::FacePuzzleLevelIndex.Set(0);
  Puzzle::FacePuzzleIsFirst.Set(1);
  Puzzle::CommonUpgradeVal.Set(0);
  const int count = static_cast<int>(face_puzzle::kLevelModeTemplates.size());
  Puzzle::FacePuzzleLevelTemplateIndex.Set(face_puzzle::NextTemplateIndex(
      Puzzle::FacePuzzleLevelTemplateIndex(), Random::Range(0, count)));
  Puzzle::FacePuzzleLevelStructureIndex.Set((StructureIndex() + 1) % std::ssize(kLevelStructures));
  role_organ_pairs_ = face_puzzle::CreateRoleOrganPairs(COUNT_ROLES);
  Puzzle::FacePuzzleRoleOrganPairs.Set(face_puzzle::RoleOrganPairsToText(role_organ_pairs_));
  json_data_.reset();
}

void FacePuzzleModel::Init(const CloudActivityInfo& activityInfo) {
  is_end_ = false;
  activity_info_ = activityInfo;
  level_index_ = Puzzle::FacePuzzleLevelIndex();
  ReadPairs();
  level_modes_ = face_puzzle::GenerateLevels(Puzzle::FacePuzzleLevelTemplateIndex(),
                                             kLevelStructures[StructureIndex()]);
  max_key_ = activityInfo.Days() * 4 + 1;
  key_ = Puzzle::FacePuzzleKey();
  bonus_ = Puzzle::FacePuzzleBonus();
  bonus_earned_ = Puzzle::FacePuzzleBonusEarned();
  is_first_ = Puzzle::FacePuzzleIsFirst() == 1;
  ++fetch_;
  if (json_data_) {
    SetNetData();
    return Finish();
  }
  FetchFile();
}

void FacePuzzleModel::ReadPairs() {
  const std::string saved = Puzzle::FacePuzzleRoleOrganPairs();
  role_organ_pairs_ = face_puzzle::RoleOrganPairsFromText(saved);
  if (!role_organ_pairs_.empty()) return;
  // A spoilt order would leave the levels without a face: the instance goes on with a new one.
  // A new instance has none yet, which is no fault.
  if (!saved.empty())
    LogWarning("facePuzzle: the saved faces cannot be read; a new order is drawn");
  role_organ_pairs_ = face_puzzle::CreateRoleOrganPairs(COUNT_ROLES);
  Puzzle::FacePuzzleRoleOrganPairs.Set(face_puzzle::RoleOrganPairsToText(role_organ_pairs_));
}

void FacePuzzleModel::FetchFile() {
  const std::string url = CloudActivityManager::ContentUrl(FILE_NAME_FACEPUZZLE);
  // Without the file nothing is listed nor hooked; the next build asks again.
  if (url.empty() || !Http::IsReachable()) return;
  const auto read = [this, fetch = fetch_](const std::string& body) -> Action {
    Json json = Json::Parse(body);
    face_puzzle::ReadFacePuzzleFile(json);  // refuses, naming the fault, before it is kept
    return [this, fetch, json = std::move(json)]() mutable {
      if (fetch != fetch_) return;
      json_data_ = std::move(json);
      SetNetData();
      Finish();
    };
  };
  NetRequest::Fetch(this, url, read, [](const std::string& error) {
    LogWarning("facePuzzle: {} refused: {}", FILE_NAME_FACEPUZZLE, error);
  });
}

void FacePuzzleModel::SetNetData() {
  // Built afresh from the file each time, so that a second build does not add the tiers again.
  const face_puzzle::FacePuzzleFile file = face_puzzle::ReadFacePuzzleFile(*json_data_);
  upgrade_levels_ = file.upgrade_levels;
  bonus_reward_pairs_ = file.bonus_tiers;
  max_key_ += file.UpgradeKeys();
  max_bonus_ = file.MaxBonus();
}

void FacePuzzleModel::Finish() {
  LogInfo("Key is {}", max_key_);
  if (bonus_earned_ > 0) claim_at_start_ = true;
  CloudActivityManager& calendar = *CloudActivityManager::Instance();
  if (level_index_ >= max_key_ || TotalBonus() >= max_bonus_) {
    is_end_ = true;
    calendar.RemoveActivityInfo(CloudActivityType::FacePuzzle);
    return;
  }
  if (activity_info_.GetStatus(Now()) != CloudActivityDateStatus::During) return;
  calendar.AddToList(activity_info_);
  calendar.SetGainKeyInfo(CloudActivityType::FacePuzzle, {{GainKeyWay::TreeHole, 1}},
                          [](int count, const std::string& reason) {
                            FacePuzzleModel::Instance()->AddKey(count, reason);
                          });
  calendar.SetUpgradeInfo(CloudActivityType::FacePuzzle, {UpgradeWay::Count}, upgrade_levels_);
}

doorstep::LevelMode FacePuzzleModel::LevelMode() const {
  if (level_modes_.empty()) return doorstep::LevelMode::None;
  return level_modes_[level_index_ % level_modes_.size()];
}

OrganType FacePuzzleModel::Organ() const {
  if (role_organ_pairs_.empty()) return OrganType::Eyes;
  return role_organ_pairs_[level_index_ % role_organ_pairs_.size()].organ;
}

int FacePuzzleModel::Role() const {
  if (role_organ_pairs_.empty()) return 1;
  return role_organ_pairs_[level_index_ % role_organ_pairs_.size()].skin;
}

bool FacePuzzleModel::IsTimeOut() const { return !activity_info_.IsInDuring(Now()); }

void FacePuzzleModel::AddKey(int val, const std::string& reason) {
  if (val > 0) {
    LogInfo("facePuzzle: {} keys ({})", val, reason);
    get_key_ = true;
  }
  key_ += val;
  Puzzle::FacePuzzleKey.Set(key_);
}

void FacePuzzleModel::CompleteLevel() {
  AddKey(-1, strActivityName);
  ++level_index_;
  Puzzle::FacePuzzleLevelIndex.Set(level_index_);
  if (level_index_ >= max_key_) EndGame();
}

void FacePuzzleModel::AddBonus(int bonus) {
  bonus_earned_ += bonus;
  Puzzle::FacePuzzleBonusEarned.Set(bonus_earned_);
  if (TotalBonus() >= max_bonus_) EndGame();
}

void FacePuzzleModel::EndGame() {
  if (std::exchange(is_end_, true)) return;
  CloudActivityManager& calendar = *CloudActivityManager::Instance();
  calendar.RemoveActivityInfo(CloudActivityType::FacePuzzle);
  calendar.ClearGainKeyInfo();
  calendar.ClearUpgradeInfo();
}

void FacePuzzleModel::GetReward(Action callBack) {
  // Before the tiers have come there is nothing to claim, and a merge would cap the points at 0.
  if (bonus_reward_pairs_.empty()) return Call(callBack);
  // The tiers of an open claim are paid as its panel closes: a second claim made before that would
  // find them still unpaid and pay them again. It waits for the first to close instead.
  if (claiming_ && RewardsShowing()) {
    after_claim_.push_back(std::move(callBack));
    return;
  }
  std::vector<RewardInfo> rewards =
      face_puzzle::CollectTierRewards(bonus_reward_pairs_, bonus_, TotalBonus());
  if (rewards.empty()) {
    AddBonusEarnedToTotal();
    return Call(callBack);
  }
  claiming_ = true;
  // Paid as the panel closes, or as the game pauses under it, and merged in that frame: a kill
  // finds both or neither.
  GrantRewardsOnClose(
      std::move(rewards), strActivityName, [this] { AddBonusEarnedToTotal(); },
      [this, callBack = std::move(callBack)] {
        claiming_ = false;
        Call(callBack);
        for (Action& waiting : std::exchange(after_claim_, {})) Call(waiting);
      });
}

void FacePuzzleModel::AddBonusEarnedToTotal() {
  bonus_ = std::min(max_bonus_, TotalBonus());
  bonus_earned_ = 0;
  Puzzle::FacePuzzleBonus.Set(bonus_);
  Puzzle::FacePuzzleBonusEarned.Set(0);
}

void FacePuzzleModel::FirstOpen() {
  is_first_ = false;
  Puzzle::FacePuzzleIsFirst.Set(0);
}

void FacePuzzleModel::Refresh() {
  if (!FacePuzzleRewardUI::InstanceIsActive()) return;
  FacePuzzleRewardUI::Instance()->Refresh(key_, bonus_, bonus_earned_, bonus_reward_pairs_);
}

void FacePuzzleModel::SetModes(int i, const std::string& modes) {
  if (modes.empty()) return;
  Puzzle::FacePuzzleLevelTemplateIndex.Set(i);
  level_modes_ = face_puzzle::GenerateLevels(i, modes);
}

// Left unclaimed by the last run: claimed once the card system can tell its packs.
void FacePuzzleModel::OpenAppGetReward() {
  if (!claim_at_start_ || !CollectionCardSystemManager::Instance().bInit) return;
  claim_at_start_ = false;
  GetReward(nullptr);
}

void FacePuzzleModel::OnUpdate() {
  OpenAppGetReward();
  if (is_end_ || activity_info_.Key.empty()) return;
  if (activity_info_.IsOverdue(Now())) EndGame();
}

}  // namespace doorstep
