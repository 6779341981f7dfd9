/*
 * Keeps the district's current missions as two things that must match: the ordered id list, which
 * is saved, and a map of mission objects built from it. Entering the district reads or seeds the
 * list, opening a zone tops it up, and Claim pays, removes the mission and takes the next. The
 * district's notices end in CheckRewardState, which scans the current missions, stores completion
 * times and shows tips, and the result goes out through the HUD marker's signal. Until
 * InitMissionID has run, the list is empty and a scan finds nothing.
 */
#include "events/missions/mission_manager.h"

#include <algorithm>

#include "config/enum_names.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/currency_reasons.h"
#include "events/missions/mission_events.h"
#include "events/missions/panels/mission_tips_ui.h"
#include "platform/android/analytics.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs.h"
#include "platform/storage/saved.h"
#include "save/scene/zones.h"
#include "tables/mission.h"

namespace doorstep {
namespace {

constexpr SavedFor<int, int> kTipShown{"MissionCompleteTipsShow{0}", 0};

int District() { return GameManager::Instance()->CurSceneID(); }
int OpenedZone() { return GameManager::Instance()->CurSceneOpenedZoneID(); }
int64_t Now() { return TimeManager::Instance().GetServerDateTime().Ticks(); }

MissionRow RowOf(int mission_id) {
  return mission_id > 0 ? MissionReps().GetByPK(mission_id) : MissionRow();
}

template <class Enum>
bool Names(const MissionInfo& mission, Enum kind) {
  Enum named{};
  return !mission.mission_params.empty() && ParseValue(mission.mission_params[0], named) &&
         named == kind;
}

void SetHudMarker(bool show) { MissionEvents::CompleteChanged().Emit(show); }

}  // namespace

REGISTER_COMPONENT(MissionManager);

// The list

void MissionManager::InitMissionID() {
  mission_map_.clear();
  cur_mission_ids_.clear();
  const int scene = District();
  std::string text = Prefs::GetString(CommonSceneData::GetMissionSaveKey(scene));
  if (text.empty()) {
    std::vector<int> seeds;
    for (int n = 1; n <= kMaxCurrent; ++n) {
      // District 2 seeds from ids 20001 to 20003, leaving out those without a row or in a zone not
      // yet opened.
      const MissionRow row = RowOf(scene * 10000 + n);
      if (row && row.MissionBelongZone() <= OpenedZone()) seeds.push_back(row.Id());
    }
    text = Join(seeds, "|");
    SetMissionInfo(text);
  }
  for (const std::string& piece : Split(text, '|')) {
    if (const std::optional<int> id = TryParseInt(piece)) cur_mission_ids_.push_back(*id);
  }
  // A lone -1 means that all was claimed, so the chain is taken up after the highest id reached,
  // in case the table now goes on.
  if (cur_mission_ids_ == std::vector{-1}) return TryRefillMission();
  DropMissing();
}

// Last to first, as a failure takes its id out.
void MissionManager::DropMissing() {
  for (size_t i = cur_mission_ids_.size(); i-- > 0;) {
    if (!InitMission(cur_mission_ids_[i])) cur_mission_ids_.erase(cur_mission_ids_.begin() + i);
  }
}

bool MissionManager::InitMission(int mission_id) {
  if (mission_map_.contains(mission_id)) return true;
  const MissionRow row = RowOf(mission_id);
  // An id is refused when it has no row, belongs to another district or lies in an unopened zone;
  // the caller then takes it off the list or leaves it out.
  if (!row || MissionInfo::SceneOf(mission_id) != District() ||
      row.MissionBelongZone() > OpenedZone()) {
    return false;
  }
  auto mission = std::make_unique<MissionInfo>(row);
  if (mission->StartTime() == 0) mission->SetStartTime(Now());
  // This mark only rises, so it still tells TryRefillMission where the chain stopped after the
  // list has emptied.
  if (GetMaxMissionId() < mission_id) SetMaxMissionId(mission_id);
  mission_map_.emplace(mission_id, std::move(mission));
  return true;
}

void MissionManager::RefillMission(int open_zone_id, const MissionRow* last_row) {
  int free = kMaxCurrent - static_cast<int>(cur_mission_ids_.size());
  if (free <= 0) return;
  for (const MissionRow row : MissionReps()) {
    if (free == 0) break;
    if (row.MissionBelongZone() != open_zone_id) continue;
    // With a last row only rows with a higher flag follow: if its flag is 7, rows with 7 or less
    // are passed over, so that the chain moves forward.
    if (last_row && row.UpdateFlag() <= last_row->UpdateFlag()) continue;
    if (std::ranges::find(cur_mission_ids_, row.Id()) != cur_mission_ids_.end()) continue;
    cur_mission_ids_.push_back(row.Id());
    --free;
  }
  DropMissing();
  // After the chain has run out, nothing new leaves the "-1" that is stored.
  if (last_row && cur_mission_ids_.empty()) return;
  SaveList();
}

void MissionManager::TryRefillMission() {
  cur_mission_ids_.clear();
  const MissionRow last = RowOf(GetMaxMissionId());
  if (last) RefillMission(last.MissionBelongZone(), &last);
}

void MissionManager::OnNewZoneOpen() {
  RefillMission(OpenedZone(), nullptr);
  ShowMissionCompleteState();
}

int MissionManager::UpdateMissionID(int old_id) {
  // Worked out before the erase, which changes the size and may change the last id: claiming 10001
  // from 10001, 10002, 10003 brings 10004. A list already short of three takes nothing new.
  int next = std::ssize(cur_mission_ids_) == kMaxCurrent ? cur_mission_ids_.back() + 1 : -1;
  std::erase(cur_mission_ids_, old_id);
  mission_map_.erase(old_id);
  if (cur_mission_ids_.empty()) {
    SetMissionInfo(kAllClaimed);
    return -1;
  }
  if (next > 0 && InitMission(next)) {
    cur_mission_ids_.push_back(next);
  } else {
    next = -1;
  }
  SaveList();
  return next;
}

// An empty list is saved as "-1": an empty text would seed the district's first missions again.
void MissionManager::SaveList() const {
  SetMissionInfo(cur_mission_ids_.empty() ? kAllClaimed : Join(cur_mission_ids_, "|"));
}

void MissionManager::SetMissionInfo(const std::string& text) const {
  Prefs::SetString(CommonSceneData::GetMissionSaveKey(District()), text);
}

int MissionManager::GetMaxMissionId() const {
  return Prefs::GetInt(CommonSceneData::GetMaxMissionIdSaveKey(District()), -1);
}

void MissionManager::SetMaxMissionId(int mission_id) const {
  Prefs::SetInt(CommonSceneData::GetMaxMissionIdSaveKey(District()), mission_id);
}

const MissionInfo* MissionManager::Find(int mission_id) const {
  const auto found = mission_map_.find(mission_id);
  return found == mission_map_.end() ? nullptr : found->second.get();
}

// Completion

void MissionManager::OnStart() {
  if (CheckRewardState(false)) SetHudMarker(true);
}

bool MissionManager::CheckRewardState(bool show_complete_tips) {
  bool any = false;
  // Walks a copy of the ids, so a change to the list during the scan cannot upset the loop.
  for (const int id : std::vector(cur_mission_ids_)) {
    const MissionInfo* mission = Find(id);
    if (!mission || !mission->CheckMissionIsCompleted()) continue;
    any = true;
    // The flag is saved before the tip is made, so each mission gets one attempt, and one found
    // complete in gaze mode shows no tip later.
    if (show_complete_tips && kTipShown(id) == 0) {
      kTipShown.Set(id, 1);
      ShowMissionTips(*mission);
    }
    // Stored once, which also keeps the analytics event to one for each mission.
    // MissionInfo::Progress reads this time to hold some goals complete.
    if (mission->CompleteTime() == 0) {
      mission->SetCompleteTime(Now());
      Analytics::NewDesignEvent("task_completed:task_ID", static_cast<float>(id));
    }
  }
  return any;
}

void MissionManager::ShowMissionCompleteState() {
  if (CheckRewardState(true)) SetHudMarker(true);
}

void MissionManager::ShowMissionTips(const MissionInfo& mission) {
  if (InGazeMode()) return;
  if (const Ref<MissionTipsUI> tip = MissionTipsUI::Create()) {
    tip->Init(mission.GetMissionDes(), ++cur_misstion_tip_count_);
  }
}

// What the district tells it

void MissionManager::NotifyRecruitMission(int /*renter_type*/) { ShowMissionCompleteState(); }

void MissionManager::NotifyFacilityRecruitMission(int /*facility_type*/) {
  ShowMissionCompleteState();
}

void MissionManager::NotifyReceptionMission(int facility_type) {
  // Each current mission for this kind gains a guest, even one already at its target.
  for (const int id : cur_mission_ids_) {
    const MissionInfo* mission = Find(id);
    if (mission && mission->mission_type == MissionType::Reception &&
        Names(*mission, static_cast<EFacilityType>(facility_type))) {
      mission->AddCount(1);
    }
  }
  ShowMissionCompleteState();
}

void MissionManager::NotifyPublicReceptionMission(int public_service_type) {
  for (const int id : cur_mission_ids_) {
    const MissionInfo* mission = Find(id);
    if (mission && mission->mission_type == MissionType::Reception &&
        Names(*mission, static_cast<EPublicServiceType>(public_service_type))) {
      mission->AddCount(1);
    }
  }
  ShowMissionCompleteState();
}

// The claim

std::optional<int> MissionManager::Claim(int mission_id, Vec2 fly_from) {
  const MissionInfo* mission = Find(mission_id);
  // Asked again at the moment of payment, since a tenant may have left after the panel was drawn.
  if (!mission || !mission->CheckMissionIsCompleted()) return std::nullopt;
  const Ref<GameManager> game = GameManager::Instance();
  const auto fly = [&](RewardType type) { FlyRewardToHud(type, fly_from); };
  if (mission->mission_reward_type == 0) {
    game->RefreshCoin(mission->mission_reward_num, GoldReason::Mission);
    fly(RewardType::Coin);
  } else if (mission->mission_reward_type == 1) {
    game->RefreshDiamond(static_cast<int>(mission->mission_reward_num), DiamondReason::Mission);
    fly(RewardType::Diamond);
  }
  if (mission->renter_exp_num > 0) {
    game->RefreshRenterExp(mission->renter_exp_num, RenterExpReason::Mission);
    fly(RewardType::RenterExp);
  }

  // This destroys the object that mission points at, so every payment has to come before it.
  const int next = UpdateMissionID(mission_id);
  // The first scan may show a tip for a newcomer that is already complete; the second settles the
  // marker, and is the one place here that can put it out.
  if (next >= 1) CheckRewardState(true);
  SetHudMarker(CheckRewardState(false));
  return next;
}

}  // namespace doorstep
