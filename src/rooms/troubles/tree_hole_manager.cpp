/*
 * Runs the life of troubles in the current scene: drawing one for a tenant, recording the answer,
 * and waiting until its reward is due. Loading splits the scene's table rows into answered
 * troubles and a pool still to be drawn, and answering moves an id from the pool to the answered
 * list. At most one trouble is current, held as a saved id beside a reference to its tenant.
 * Clearing that id also drops the reference, so the tenant has to be released first. Answered
 * records are shared with the panels and written to storage as they change.
 */
#include "rooms/troubles/tree_hole_manager.h"

#include <algorithm>

#include "characters/tenant/renter_state_data.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/framework/hud_buttons.h"
#include "core/language/language_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/storage/saved.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/troubles/can_consult_info.h"
#include "rooms/troubles/panels/tree_hole_dialog_ui.h"
#include "rooms/troubles/panels/tree_hole_ui.h"
#include "rooms/troubles/panels/trouble_ask_ui.h"
#include "rooms/troubles/trouble_events.h"
#include "rooms/troubles/trouble_rules.h"
#include "tables/tree_hole.h"

namespace doorstep {
namespace {

// By scene.
constexpr SavedFor<int, int> kRefreshTroubleID{"scene{0}TreeHole_RefreshTroubleID"};
// Total game time at the draw, kept as text and parsed back when expiry is checked.
constexpr SavedFor<std::string, int> kRefreshTroubleGameTime{
    "scene{0}TreeHole_RefreshTroubleGameTime", "0"};
// Count and day have no scene in their keys, so all scenes share one daily allowance.
constexpr SavedInt kDailyFinishCount{"TreeHole_DailyTroubleFinishCount"};
constexpr SavedInt kDailyRefreshTime{"TreeHole_DailyTrouble_refresh_time"};
// By trouble.
constexpr SavedFor<int, int> kTroubleRenterId{"{0}TreeHoleTroubleRenterId"};
constexpr SavedFor<int, int> kTroubleRenterRoomId{"{0}TreeHoleTroubleRenterRoomId"};
constexpr SavedFor<int, int> kEndConsult{"TreeHole_TroubleEndConsult{0}"};
constexpr SavedFor<int, int> kState{"{0}TreeHole_State", 1};
constexpr SavedFor<int, int> kEndResultIdx{"{0}TreeHole_EndResultIdx"};
constexpr SavedFor<std::string, int> kShowResultTime{"{0}TreeHole_ShowResultTime"};
constexpr SavedFor<int, int> kRenterExpState{"{0}TreeHole_RenterExpState"};

// An area value that matches in every language, compared with the same list as the language
// number.
constexpr int kCommonArea = 5;

int Scene() { return GameManager::Instance()->CurSceneID(); }
DateTime ServerNow() { return TimeManager::Instance().GetServerDateTime(); }

std::vector<int> AreasOf(TreeHoleRow row) {
  std::vector<int> areas;
  for (const int area : row.Area()) areas.push_back(area);
  return areas;
}

void RefreshHudRewardMark() { TroubleEvents::RewardsChanged().Emit(); }

}  // namespace

DOORSTEP_HUD_BUTTON(TroubleFlag, "TroubleFlag", [] {
  if (const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance()) {
    troubles->GoTroubleRenterPos();
  }
});

REGISTER_COMPONENT(TreeHoleManager);

// One answered trouble

bool TreeHoleManager::EndTroubleInfo::IsListed() const {
  // The trouble shows if its areas include the current language or the common area. An empty area
  // list never matches.
  const int language = static_cast<int>(LanguageManager::Instance().CurLanguageType());
  return std::ranges::any_of(trouble_areas,
                             [&](int area) { return area == language || area == kCommonArea; });
}

void TreeHoleManager::EndTroubleInfo::CheckTroubleState() {
  if (trouble_state != TroubleState::WaitEnding) return;
  // The time must have passed, not just been reached: a result due at 12:00:00 is still waiting at
  // exactly that moment and opens at the first check after it.
  if ((show_result_time - ServerNow()).Ticks() >= 0) return;
  trouble_state = TroubleState::GetBonus;
  kState.Set(trouble_id, static_cast<int>(trouble_state));
}

// Records the claim only; the caller pays out. The state check makes a second call harmless, and
// the experience is marked too because the full claim includes it.
void TreeHoleManager::EndTroubleInfo::OnGetReward() {
  if (trouble_state != TroubleState::GetBonus) return;
  trouble_state = TroubleState::Finish;
  kState.Set(trouble_id, static_cast<int>(trouble_state));
  OnGetRewardExp();
}

void TreeHoleManager::EndTroubleInfo::OnGetRewardExp() {
  renter_exp_state = true;
  kRenterExpState.Set(trouble_id, 1);
}

bool TreeHoleManager::EndTroubleInfo::GetTroubleEndConsultInfo() {
  // This flag tells whether the trouble was ever answered. Without it the other saved values are
  // not read, and the caller puts the trouble in the pool.
  if (kEndConsult(trouble_id) != 1) return false;
  trouble_state = static_cast<TroubleState>(kState(trouble_id));
  end_result_idx = kEndResultIdx(trouble_id);
  const std::optional<int64_t> binary = TryParseInt64(kShowResultTime(trouble_id));
  // If the saved time cannot be parsed, the result counts as due now, so the trouble cannot wait
  // forever.
  show_result_time = binary ? DateTime::FromBinary(*binary) : ServerNow();
  renter_exp_state = kRenterExpState(trouble_id) == 1;
  return true;
}

void TreeHoleManager::EndTroubleInfo::SaveConsultInfo() const {
  kEndConsult.Set(trouble_id, 1);
  kState.Set(trouble_id, static_cast<int>(trouble_state));
  kEndResultIdx.Set(trouble_id, end_result_idx);
  kShowResultTime.Set(trouble_id, ToString(show_result_time.ToBinary()));
  kRenterExpState.Set(trouble_id, renter_exp_state ? 1 : 0);
}

// Removes the five values of the answer. The saved tenant and room belong to the draw and are left
// alone.
void TreeHoleManager::EndTroubleInfo::Clear() const {
  kEndConsult.Delete(trouble_id);
  kState.Delete(trouble_id);
  kEndResultIdx.Delete(trouble_id);
  kShowResultTime.Delete(trouble_id);
  kRenterExpState.Delete(trouble_id);
}

// Loading

void TreeHoleManager::OnPlayerOnLine() {
  // Both lists are rebuilt from scratch, so loading again adds no duplicates.
  all_end_trouble_info_list_.clear();
  all_trouble_cfg_dic_.clear();
  for (TreeHoleRow row : TreeHoleReps()) {
    if (row.Scene() != Scene()) continue;
    auto answered = std::make_shared<EndTroubleInfo>();
    answered->trouble_id = row.Id();
    answered->trouble_areas = AreasOf(row);
    if (answered->GetTroubleEndConsultInfo()) {
      // Catches up with waits that ran out while the game was closed.
      answered->CheckTroubleState();
      all_end_trouble_info_list_.push_back(std::move(answered));
    } else {
      all_trouble_cfg_dic_.push_back(row.Id());
    }
  }
  RefreshHudRewardMark();

  const int trouble = CurRefreshTroubleID();
  if (trouble <= 0) return;
  const int renter_id = GetTroubleRenterId(trouble);
  // The tenant is no longer there, so the trouble stops being current. Its id is still in the pool
  // and can be drawn again.
  if (!RenterManager::Instance() || !RenterManager::Instance()->RenterMap().contains(renter_id)) {
    SetCurRefreshTroubleID(0);
    SetTroubleRenterId(trouble, 0, 0);
    return;
  }
  // The room comes from the tenant's present data, not from the one saved at the draw.
  const int room_id = RenterManager::Instance()->RenterMap().at(renter_id)->rent_room_id;
  ForceIntoTrouble(room_id, renter_id);
  // The clock has just been zeroed for the district and reads game minute 0 until it is set:
  // whether the trouble has gone stale can only be told after that.
  expiry_pending_ = true;
  TimeManager::Instance().OnTimeResetHandler.Add(this, &TreeHoleManager::OnClockSet);
  // If the clock was set before the handler was added, the check runs now.
  if (TimeManager::Instance().HasInitTime()) OnClockSet();
}

void TreeHoleManager::OnClockSet() {
  // The flag is taken and cleared in one step, so the check runs once per load and later clock
  // resets do nothing here.
  if (!std::exchange(expiry_pending_, false)) return;
  const int trouble = CurRefreshTroubleID();
  if (trouble > 0 && IsExpired(trouble)) {
    // Must come before the id is cleared, since clearing it forgets the tenant and the call would
    // be skipped.
    if (cur_trouble_renter_) cur_trouble_renter_->EndConsult(false);
    SetCurRefreshTroubleID(0);
  }
}

// Drawing

bool TreeHoleManager::IsExpired(int trouble_id) const {
  (void)trouble_id;
  // Missing or unreadable text counts as drawn at time 0.
  const int64_t drawn_at = TryParseInt64(kRefreshTroubleGameTime(Scene())).value_or(0);
  return TroubleRules::HasExpired(drawn_at, TimeManager::Instance().GetTotalTimeOfGame());
}

void TreeHoleManager::RefreshANewTrouble() {
  // No draw while the player is reading or answering a trouble, as that could replace the one on
  // screen.
  if (all_trouble_cfg_dic_.empty() || TroubleAskUI::InstanceIsActive() ||
      TreeHoleDialogUI::InstanceIsActive()) {
    return;
  }
  if (InGazeMode()) return;
  // In debug mode the limit is the number of rows in the table instead of the daily maximum.
  const int limit = Vals::Instance().debug_mod ? TreeHoleReps().Count() : DailyMaxTrouble;
  if (DailyTroubleFinishCount() >= limit) {
    LogError("今日次数已达上限");
    return;
  }
  const int current = CurRefreshTroubleID();
  // A current trouble blocks new draws until it expires or is cleared.
  if (current > 0 && !IsExpired(current)) return;

  std::vector<CanConsultInfo> candidates;
  const Ref<RoomManager> rooms = RoomManager::Instance();
  if (!rooms) return;
  for (const int id : all_trouble_cfg_dic_) {
    const TreeHoleRow row = TreeHoleReps().GetByPK(id);
    // The two columns are read as pairs, so a row with unequal lengths is logged and skipped.
    if (row.ProfessionCondition().size() != row.GenderCondition().size()) {
      LogError("{} 表租客类型个数和性别条件个数不一致，填表错误！！！", id);
      continue;
    }
    CanConsultInfo info{.trouble_id = id};
    if (rooms->CheckAllRoomTroubleConsult(info, row)) candidates.push_back(std::move(info));
  }
  if (candidates.empty()) return;
  // Drawn in two steps, first the trouble, then one of its tenants. With three candidates that
  // have 10, 1 and 1 suitable tenants, each trouble still fills one slot of three.
  const CanConsultInfo& chosen = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  const int at = Random::Range(0, static_cast<int>(chosen.room_list.size()));
  // Room and tenant lists run in parallel, so one index has to serve both.
  const int room_id = chosen.room_list[at];
  const int renter_id = chosen.trouble_renter_id_list[at];
  SetTroubleRenterId(chosen.trouble_id, renter_id, room_id);

  if (cur_trouble_renter_) {
    if (cur_trouble_renter_->UniqueID() == renter_id) return;
    cur_trouble_renter_->EndConsult(false);
    cur_trouble_renter_ = nullptr;
  }
  SetCurRefreshTroubleID(chosen.trouble_id);
  ForceIntoTrouble(room_id, renter_id);
}

// With no such room the current tenant is left as it was; with a room but no such tenant it
// becomes null.
void TreeHoleManager::ForceIntoTrouble(int room_id, int renter_id) {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const Ref<RoomInfo> room = rooms ? rooms->GetRoomByID(room_id) : nullptr;
  if (!room) return;
  cur_trouble_renter_ = room->GetRenterStateData(renter_id);
  if (cur_trouble_renter_) cur_trouble_renter_->ForceInTroubleState();
}

// Answering and leaving

void TreeHoleManager::OnOneTroubleEndConsult(int trouble_id, int ending) {
  // Releases the tenant while the reference still exists; the next line clears it.
  if (cur_trouble_renter_) cur_trouble_renter_->EndConsult(true);
  SetCurRefreshTroubleID(0);

  auto answered = std::make_shared<EndTroubleInfo>();
  answered->trouble_id = trouble_id;
  // Without a table row there is no wait, and the area list stays empty, which keeps the trouble
  // out of the panel.
  int hours = 0;
  if (const TreeHoleRow row = TreeHoleReps().GetByPK(trouble_id)) {
    answered->trouble_areas = AreasOf(row);
    hours = row.EndingCD();
  }
  answered->end_result_idx = ending;
  answered->trouble_state = TroubleState::WaitEnding;
  // With an EndingCD of 2, an answer at 10:00 can be collected shortly after 12:00 server time.
  answered->show_result_time = ServerNow().AddHours(hours);
  answered->SaveConsultInfo();
  // The getter resets the count on a new day before 1 is added, so the first answer of a day
  // stores 1.
  SetDailyTroubleFinishCount(DailyTroubleFinishCount() + 1);
  all_end_trouble_info_list_.push_back(answered);
  std::erase(all_trouble_cfg_dic_, trouble_id);

  // The first answered trouble of the scene opens the list by itself.
  if (all_end_trouble_info_list_.size() == 1) TreeHoleUI::Instance()->OpenUI();
  TroubleEvents::AnswersChanged().Emit();
}

void TreeHoleManager::OnRenterLeave(int renter_id) {
  const int trouble = CurRefreshTroubleID();
  // Only the tenant of the current trouble matters. For answered troubles the saved tenant and
  // room stay, because the result panel needs them later.
  if (trouble <= 0 || GetTroubleRenterId(trouble) != renter_id) return;
  SetTroubleRenterId(trouble, 0, 0);
  SetCurRefreshTroubleID(0);
}

void TreeHoleManager::CheckTroubleIdValid() {
  const int trouble = CurRefreshTroubleID();
  if (trouble <= 0 || !IsExpired(trouble)) return;
  if (cur_trouble_renter_) cur_trouble_renter_->EndConsult(false);
  SetCurRefreshTroubleID(0);
}

void TreeHoleManager::GoTroubleRenterPos() const {
  const Ref<RenterStateData> renter = cur_trouble_renter_;
  if (!renter) return;
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  camera->ChangeCameraSizeToDefault({}, 0.1f);
  camera->MoveToPos(renter->GetObject().Position());
}

// Saved values

int TreeHoleManager::CurRefreshTroubleID() { return kRefreshTroubleID(Scene()); }

void TreeHoleManager::AskAboutTrouble(Ref<RenterStateData> renter) {
  TroubleAskUI::Instance()->OpenUI(CurRefreshTroubleID(), renter);
}

// A nonzero id also stamps the time of the draw, from which expiry is measured. Zero forgets the
// tenant without telling it, so callers end its consultation beforehand.
void TreeHoleManager::SetCurRefreshTroubleID(int trouble_id) {
  if (trouble_id != 0) {
    TroubleEvents::FlagChanged().Emit(true);
    kRefreshTroubleGameTime.Set(
        Scene(), trouble_id >= 1 ? ToString(TimeManager::Instance().GetTotalTimeOfGame()) : "0");
  } else {
    TroubleEvents::FlagChanged().Emit(false);
    cur_trouble_renter_ = nullptr;
    kRefreshTroubleGameTime.Set(Scene(), "0");
  }
  kRefreshTroubleID.Set(Scene(), trouble_id);
}

bool TreeHoleManager::HaveFinishTrouble() const {
  return std::ranges::any_of(all_end_trouble_info_list_, [](const Answered& answered) {
    // Means a reward ready to collect, not the Finish state, and only for troubles that the panel
    // would list.
    return answered->trouble_state == TroubleState::GetBonus && answered->IsListed();
  });
}

int TreeHoleManager::CurTroubleRenterId() const {
  return cur_trouble_renter_ ? cur_trouble_renter_->UniqueID() : 0;
}

// Reading has a side effect: on a new day it stores the day and sets the count to zero.
int TreeHoleManager::DailyTroubleFinishCount() {
  const int today = TimeManager::Instance().GetRealYearDays();
  if (kDailyRefreshTime() != today) {
    kDailyRefreshTime.Set(today);
    kDailyFinishCount.Set(0);
  }
  return kDailyFinishCount();
}

void TreeHoleManager::SetDailyTroubleFinishCount(int count) { kDailyFinishCount.Set(count); }

int TreeHoleManager::GetTroubleRenterId(int trouble_id) { return kTroubleRenterId(trouble_id); }
int TreeHoleManager::GetTroubleRenterRoomId(int trouble_id) {
  return kTroubleRenterRoomId(trouble_id);
}

// Tenant and room are written together so that they always match; zeros clear the pair.
void TreeHoleManager::SetTroubleRenterId(int trouble_id, int renter_id, int room_id) {
  kTroubleRenterId.Set(trouble_id, renter_id);
  kTroubleRenterRoomId.Set(trouble_id, room_id);
}

// Once a second of game time.
void TreeHoleManager::OnUpdate() {
  check_time_ += Clock::Delta();
  if (check_time_ < 1) return;
  // The remainder carries over: 1.25 seconds leaves 0.25 for the next round. After a long frame of
  // 3.5 seconds the checks catch up one per update.
  check_time_ -= 1;
  for (const Answered& answered : all_end_trouble_info_list_) answered->CheckTroubleState();
  RefreshHudRewardMark();
}

}  // namespace doorstep
