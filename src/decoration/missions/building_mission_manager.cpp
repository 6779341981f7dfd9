/*
 * Hands out building commissions, follows them through their states and winds them up. Init
 * restores the lists from the saved ids; a day change, a level change or a cleared mission then
 * tries the daily hand-out. Accepting a mission moves it to Decoration and travels to its map, and
 * the party moves it on. Once a second the audit updates or drops missions and offers the end of a
 * finished or outdated one: notice, return of the furniture, then RealClearMissionInfo. That call
 * also frees ending_mission_id_, which lets one end run at a time.
 */
#include "decoration/missions/building_mission_manager.h"

#include <algorithm>

#include "city/prosperity/prosperity_level_manager.h"
#include "cloud/mission_building_server_data.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/missions/mission_rules.h"
#include "decoration/missions/panels/building_mission_dialog_ui.h"
#include "decoration/missions/panels/building_missioni_return_furniture_ui.h"
#include "decoration/schemes/building_system_local_data.h"
#include "events/activities/cloud_activity_manager.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "rooms/income.h"
#include "save/values/activity_progress.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "scenes/loading_ui.h"
#include "tables/building_mission.h"
#include "tables/building_mission_map.h"
#include "tables/building_system_furniture.h"
#include "tables/global.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/framework/float_canvas.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {

using enum MissionState;

namespace {

// Null while no such activity is in its running period.
const CloudActivityInfo* RunningActivity() {
  return CloudActivityManager::Instance()->FindActivity(CloudActivityType::BuildingMission,
                                                        CloudActivityDateStatus::During, false);
}

DateTime ServerNow() { return TimeManager::Instance().GetServerDateTime(); }

// The pieces that come back one by one: figures are the client's, and a buy-once piece never
// left the backpack.
std::map<int, int> CountedPieces(const MissionBuildingSystemLocalData& local) {
  // Three records of piece 5 and one of piece 7 give {5: 3, 7: 1}. An empty result, also for a
  // missing scheme, makes OnNoticeClosed skip the return panel.
  std::map<int, int> counts;
  const BuildingSchemeData::Records* records = local.GetCurrentSchemeBuildingInfo();
  if (!records) return counts;
  for (const auto& [idx, record] : *records) {
    if (LC_Helper::CheckFurnitureIsFriendClassType(record.cfg_id) ||
        LC_Helper::IsUnLimitItemFurniture(record.cfg_id)) {
      continue;
    }
    ++counts[record.cfg_id];
  }
  return counts;
}

}  // namespace

void BuildingMissionManager::OnPlayerOnLine() { InitBuildingMissionInfoData(); }

void BuildingMissionManager::InitBuildingMissionInfoData() {
  // Guards against a second set of handlers; Release clears the flag, so that the next init
  // subscribes and reads everything again.
  if (has_init_) return;
  TimeManager::Instance().OnRealDayChangedHandler.Add(
      this, &BuildingMissionManager::TryRefreshANewBuildingMission);
  if (const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance()) {
    prosperity->OnLevelChangedHandles.Add(this,
                                          &BuildingMissionManager::TryRefreshANewBuildingMission);
  }
  has_init_ = true;

  daily_mission_groups_.clear();
  all_festival_mission_ids_.clear();
  for (const BuildingMissionRow& row : BuildingMissionReps()) {
    // Left out of both lists, so neither the daily draw nor the festival hand-out picks one of
    // these; RefreshDailyBuildingMission steps through them by id.
    if (row.Id() >= 100 && row.Id() <= 199) continue;  // the teaching chain
    if (row.IsDailyMission() == 1) {
      daily_mission_groups_[row.MissionGroup()].push_back(row.Id());
    } else {
      all_festival_mission_ids_.push_back(row.Id());
    }
  }

  all_refresh_daily_mission_ids_.clear();
  // The first of equal ids stays and the order is kept: "7|9|7" gives 7 and 9.
  for (const int id : SplitValidInts(GameDataManager::AllRefreshedDailyMissionIds(), '|')) {
    if (std::ranges::find(all_refresh_daily_mission_ids_, id) ==
        all_refresh_daily_mission_ids_.end()) {
      all_refresh_daily_mission_ids_.push_back(id);
    }
  }

  missions_.clear();
  missing_row_ids_.clear();
  std::vector<int> seen;
  for (const int id : SplitValidInts(GameDataManager::AllInProgressMissionIds(), '|')) {
    if (std::ranges::find(seen, id) != seen.end()) continue;
    seen.push_back(id);
    BuildingMissionInfo mission{.MissionID = id};
    // An id whose own record cannot be read goes into neither list, so the next save of the ids
    // leaves it out.
    if (!mission.GetMissionInfo()) continue;
    // A row that a later version took away: its keys stay for a version that brings it back.
    if (!BuildingMissionReps().GetByPK(id)) {
      LogWarning("[BuildingMission] no row for the saved mission {0}; it is kept", id);
      missing_row_ids_.push_back(id);
      continue;
    }
    missions_.push_back(std::move(mission));
  }
}

// Lets go of the handlers and of an end that was under way, which would otherwise hold back every
// later one. The lists stay until the next init clears them.
void BuildingMissionManager::Release() {
  has_init_ = false;
  ending_mission_id_ = 0;
  TimeManager::Instance().OnRealDayChangedHandler.Remove(
      this, &BuildingMissionManager::TryRefreshANewBuildingMission);
  if (const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance()) {
    prosperity->OnLevelChangedHandles.Remove(
        this, &BuildingMissionManager::TryRefreshANewBuildingMission);
  }
}

// Hand-outs

void BuildingMissionManager::TryRefreshANewBuildingMission() {
  // The day counter is only meaningful with the server's time, and a commission needs a running
  // activity at a level the player has reached. Past these checks, -1 leaves the choice of mission
  // open and false keeps the limit of one hand-out a day.
  if (!has_init_) return;
  if (!TimeManager::Instance().IsGetServerTime()) return;
  const CloudActivityInfo* activity = RunningActivity();
  if (!activity || !activity->IsLevelReached()) return;
  RefreshDailyBuildingMission(-1, false);
}

// With the last hand-out on day 120, day 120 refuses and day 121 allows. An outdated mission
// blocks new ones until it has been cleared, and RealClearMissionInfo tries again right after
// that.
bool BuildingMissionManager::CanRefreshMission() const {
  return GameDataManager::LastRefreshTaskDays() < TimeManager::Instance().GetRealYearDays() &&
         std::ranges::none_of(missions_, [](const BuildingMissionInfo& mission) {
           return mission.State == Outdated;
         });
}

// Three sources in order of precedence: the mission asked for, the next of the teaching chain,
// then a random one of the daily group whose turn it is. With force, neither the day nor an
// outdated mission holds it back. The day is marked as used only after a row has been found.
void BuildingMissionManager::RefreshDailyBuildingMission(int target_mission_id, bool force) {
  using namespace GameDataManager;
  if (!CanRefreshMission() && !force) return;
  const int today = TimeManager::Instance().GetRealYearDays();
  if (target_mission_id >= 1) {
    if (!BuildingMissionReps().GetByPK(target_mission_id)) return;
    LastRefreshTaskDays.Set(today);
    AddOneNewMission(target_mission_id, std::nullopt);
    return;
  }
  if (TeachMissionId() >= 0) {
    // 0 means the chain has not begun, a positive value is the last one handed out, and a negative
    // one says that the chain is over. When the next id has no row, the chain is closed and the
    // same call goes on to the daily groups.
    const int candidate = TeachMissionId() == 0 ? firstTeachMissionId : TeachMissionId() + 1;
    if (BuildingMissionReps().GetByPK(candidate)) {
      TeachMissionId.Set(candidate);
      LastRefreshTaskDays.Set(today);
      AddOneNewMission(candidate, std::nullopt);
      return;
    }
    TeachMissionId.Set(-1);
  }

  std::vector<GroupTurn> loop;
  if (const GlobalRow global = GlobalReps().GetByPK(1)) {
    for (const CountObject& turn : global.BuilingMissionGroupLoopCount()) {
      loop.push_back({turn.id, turn.count});
    }
  }
  // The advanced count is stored only after a mission has been drawn, so a missing group or an
  // empty pool leaves the loop where it was.
  const GroupTurn turn = NextMissionGroup(loop, TotalRefreshCount());
  const auto group = daily_mission_groups_.find(turn.group);
  if (group == daily_mission_groups_.end()) return;
  const std::vector<int> pool =
      MissionPool(group->second, all_refresh_daily_mission_ids_, InProgressIds());
  if (pool.empty()) return;
  // Indexing with the result relies on Range leaving out its upper bound.
  const int id = pool[Random::Range(0, static_cast<int>(pool.size()))];
  if (id < 1) return;
  TotalRefreshCount.Set(turn.count);
  if (BuildingMissionReps().GetByPK(id)) {
    LastRefreshTaskDays.Set(today);
    AddOneNewMission(id, std::nullopt);
  }
}

void BuildingMissionManager::RefreshFestivalBuildingMission() {
  // No festival missions before the teaching chain has begun.
  if (GameDataManager::TeachMissionId() == 0) return;
  const DateTime now = ServerNow();
  for (const int id : all_festival_mission_ids_) {
    if (std::ranges::find(all_refresh_daily_mission_ids_, id) !=
        all_refresh_daily_mission_ids_.end()) {
      break;
    }
    if (IsMissionInProgress(id)) continue;
    const std::string window = BuildingMissionReps().GetByPK(id).MissionTime();
    const std::optional<DateTime> start = MissionWindowStart(window);
    const std::optional<DateTime> end = MissionWindowEnd(window);
    // A window that does not parse costs only this mission; the others are still looked at.
    if (!start || !end) {
      LogError("[BuildingMission] {0}", window);
      continue;
    }
    // Both ends of the window are included, and its end becomes the time at which the mission goes
    // out of date.
    if (*start <= now && now <= *end) AddOneNewMission(id, end);
  }
}

void BuildingMissionManager::AddOneNewMission(int mission_id,
                                              std::optional<DateTime> outdated_time) {
  // A mission already in the list is not added again, so its state and its furniture stay as they
  // are.
  if (IsMissionInProgress(mission_id)) return;
  BuildingMissionInfo mission{.MissionID = mission_id,
                              .State = Dialog,
                              .CloudActivityKey = GameDataManager::CurBuildingMissionKey(),
                              .OutdatedTime = outdated_time};
  // The mission's own record is written before its id joins the saved list, because init skips a
  // listed id that has no record.
  mission.SaveMissionInfo();
  missions_.push_back(std::move(mission));
  SaveAllInProgressMissionIds();
  // A mission handed out again after its end adds its id a second time; init drops the repeat when
  // it reads the list.
  all_refresh_daily_mission_ids_.push_back(mission_id);
  SaveAllRefreshedMissionIdList();
  MissionsChanged.Emit();
}

// Look-ups

bool BuildingMissionManager::IsMissionInProgress(int mission_id) const {
  return std::ranges::any_of(missions_, [&](const BuildingMissionInfo& mission) {
    return mission.MissionID == mission_id;
  });
}

// The pointer leads into missions_, so adding or clearing a mission can invalidate it. Keep the id
// across such calls and look it up again.
BuildingMissionInfo* BuildingMissionManager::GetMissionInfo(int mission_id) {
  const auto found = std::ranges::find(missions_, mission_id, &BuildingMissionInfo::MissionID);
  return found == missions_.end() ? nullptr : &*found;
}

std::vector<int> BuildingMissionManager::InProgressIds() const {
  std::vector<int> ids;
  for (const BuildingMissionInfo& mission : missions_) ids.push_back(mission.MissionID);
  return ids;
}

bool BuildingMissionManager::HasNeedShowMissions() const {
  // Relies on the order of the MissionState values, as do the comparisons in
  // OpenBuildingMissionDialog and ShowMissionFinishTip: inserting or moving a state changes what
  // they accept.
  return std::ranges::any_of(missions_,
                             [](const auto& mission) { return mission.State >= Dialog; });
}

bool BuildingMissionManager::HasNeedShowRedPoint() const {
  return std::ranges::any_of(missions_,
                             [](const auto& mission) { return mission.State == Dialog; });
}

bool BuildingMissionManager::HasNeedShowMainSceneFlag() const {
  return std::ranges::any_of(missions_,
                             [](const auto& mission) { return mission.State == Decoration; });
}

// The first flag is for daily missions, the second for the others.
std::pair<bool, bool> BuildingMissionManager::HasFirstAppearDailyMission() const {
  std::pair<bool, bool> found{false, false};
  for (const BuildingMissionInfo& mission : missions_) {
    if (mission.State != FirstAppear) continue;
    const bool daily = BuildingMissionReps().GetByPK(mission.MissionID).IsDailyMission() == 1;
    (daily ? found.first : found.second) = true;
  }
  return found;
}

bool BuildingMissionManager::IsOnlyFirstTeachMission() const {
  return missions_.size() == 1 && missions_.front().MissionID == firstTeachMissionId;
}

void BuildingMissionManager::OpenBuildingMissionDialog(bool daily_mission) {
  for (const BuildingMissionInfo& mission : missions_) {
    // Takes the first match in list order that has not got past its dialog, and opens only that
    // one.
    if (mission.State > Dialog) continue;
    const BuildingMissionRow row = BuildingMissionReps().GetByPK(mission.MissionID);
    if (row && (row.IsDailyMission() == 1) == daily_mission) {
      BuildingMissionDialogUI::Instance()->OpenUI(mission.MissionID);
      return;
    }
  }
}

// The translated name and the scene's name; both are empty without a row, which
// GoBuildingMissionMap treats as having no map.
std::pair<std::string, std::string> BuildingMissionManager::GetBuildingMissionMapName(int map_id) {
  const BuildingMissionMapRow row = BuildingMissionMapReps().GetByPK(map_id);
  if (!row) return {};
  return {Tr(row.MapName()), row.MapSceneName()};
}

std::string BuildingMissionManager::GetBuildingMissionMapIcon(int map_id) {
  const BuildingMissionMapRow row = BuildingMissionMapReps().GetByPK(map_id);
  return row ? row.MapIcon() : std::string();
}

void BuildingMissionManager::SaveAllInProgressMissionIds() {
  std::vector<int> ids = InProgressIds();
  // Ids without a row are written back behind the live ones: missions 12 and 15 with a missing 40
  // give "12|15|40".
  ids.insert(ids.end(), missing_row_ids_.begin(), missing_row_ids_.end());
  GameDataManager::AllInProgressMissionIds.Set(Join(ids, "|"));
}

void BuildingMissionManager::SaveAllRefreshedMissionIdList() {
  GameDataManager::AllRefreshedDailyMissionIds.Set(Join(all_refresh_daily_mission_ids_, "|"));
}

// States and travel

void BuildingMissionManager::OnAcceptOneMission(int mission_id) {
  if (BuildingMissionInfo* mission = GetMissionInfo(mission_id)) {
    // The state changes before the trip, so the mission already counts as being decorated when its
    // map loads.
    mission->SetState(Decoration);
    MissionsChanged.Emit();
  }
  GoBuildingMissionMap(mission_id);
}

void BuildingMissionManager::SetOneMissionBeginParty(int mission_id) {
  BuildingMissionInfo* mission = GetMissionInfo(mission_id);
  // Only a mission being decorated is paid and partied: a second end panel finds it past that.
  if (!mission || mission->State != Decoration) return;
  mission->SetState(Party);
  MissionsChanged.Emit();
}

void BuildingMissionManager::RefreshIncomePerMinute() {
  income_per_minute_ = MissionIncomePerMinute(GetMaxSceneTotalIncomeWithMinutes(1));
}

// An id of -1 lets the code choose: the mission last visited if it is still being decorated, else
// a random one of those that are. An explicit id is taken without a look at its state. False means
// that no trip has started.
bool BuildingMissionManager::GoBuildingMissionMap(int mission_id) {
  using namespace GameDataManager;
  if (mission_id == -1 && LastGoMapMissionId() > 0) {
    if (const BuildingMissionInfo* last = GetMissionInfo(LastGoMapMissionId());
        last && last->State == Decoration) {
      mission_id = last->MissionID;
    }
  }
  if (mission_id == -1) {
    std::vector<int> decorating;
    for (const BuildingMissionInfo& mission : missions_) {
      if (mission.State == Decoration) decorating.push_back(mission.MissionID);
    }
    if (decorating.empty()) return false;
    mission_id = decorating[Random::Range(0, static_cast<int>(decorating.size()))];
  }
  if (mission_id <= 0) return false;
  const BuildingMissionRow row = BuildingMissionReps().GetByPK(mission_id);
  const std::string scene = GetBuildingMissionMapName(row ? row.MapID() : 0).second;
  if (scene.empty()) {
    LogError("[BuildingMission] mission {0} has no map", mission_id);
    return false;
  }
  // All refusals lie above this line, so a failed call leaves the saved values and the current
  // mission untouched.
  LastGoMapMissionId.Set(mission_id);
  RefreshIncomePerMinute();
  current_decoration_mission_id_ = mission_id;
  OnReloadGame();
  CurrentSceneID.Set(GetMaxSceneID());  // the trip back leads to the highest district
  LoadingUI::Instance()->Init(scene, SceneSwitchType::goBuildingSystemMission);
  SoundManager::PlaySound("UI/UI_home_loading");
  return true;
}

// Makes a mission the current one without a trip, and takes the income afresh as a trip does.
void BuildingMissionManager::ChangeCurrentMissionInfo(int mission_id) {
  current_decoration_mission_id_ = mission_id;
  RefreshIncomePerMinute();
}

// The audit

void BuildingMissionManager::OnUpdate() {
  // Before the schedule has arrived no activity can be found, and the audit would judge every
  // mission as if the activity were not running.
  if (!has_init_ || !CloudActivityManager::Instance()->HasFetchScheduleData()) return;
  check_time_ += Clock::Delta();
  if (check_time_ < 1) return;
  // Subtracting keeps the remainder: at 1.3 seconds, 0.3 carries over. After a stall of 3.5
  // seconds the audit runs on this frame and the next two.
  check_time_ -= 1;
  CheckInProgressMissionState();
}

void BuildingMissionManager::CheckInProgressMissionState() {
  const CloudActivityInfo* activity = RunningActivity();
  const std::string key = GameDataManager::CurBuildingMissionKey();
  // Built once, so that all missions of a round are judged by the same time and the same activity.
  const MissionAuditWorld world{
      .activity_running = activity != nullptr, .activity_key = key, .now = ServerNow()};
  bool changed = false;
  // Backwards, because a drop erases the element at i and leaves the lower indices as they were. A
  // mission handed out by that drop joins at the end and waits for the next round.
  for (std::size_t i = missions_.size(); i-- > 0;) {
    BuildingMissionInfo& mission = missions_[i];
    const BuildingMissionRow row = BuildingMissionReps().GetByPK(mission.MissionID);
    const MissionAuditStep step = AuditMission(
        mission, {.party_seconds = row.PartyTime(), .daily = row.IsDailyMission() == 1}, world);
    if (step.drop) {
      // The reference to the mission must not be used after this call, which erases the element
      // and may append a new one.
      RealClearMissionInfo(mission.MissionID, true);
      changed = true;
    } else if (step.state) {
      mission.SetState(*step.state);
      changed = true;
    }
  }
  // A second pass, so that ends are offered from the states just updated, the newest mission
  // first. One that cannot be shown yet lets an older one try, and the next audit asks again.
  // GuestLeave is not offered, so an end that is done is not announced twice.
  for (std::size_t i = missions_.size(); i-- > 0;) {
    const MissionState state = missions_[i].State;
    if ((state == Finish || state == Outdated) && ShowMissionFinishTip(missions_[i].MissionID)) {
      break;
    }
  }
  if (changed) MissionsChanged.Emit();
}

// The end of a mission

bool BuildingMissionManager::ShowMissionFinishTip(int mission_id) {
  const BuildingMissionInfo* mission = GetMissionInfo(mission_id);
  if (!mission) return false;
  if (mission->State < Finish) {
    LogInfo("[BuildingMission] {0}这个任务状态不对，不是Finish就进来了。当前状态是{1}", mission_id,
            static_cast<int>(mission->State));
    return false;
  }
  // One end at a time: the notice and the return of a mission run once, and nothing else starts
  // until they are done.
  if (ending_mission_id_ != 0) return false;
  const std::shared_ptr<MissionBuildingServerData> record =
      GameDataManager::GetMissionBuildingServerData(mission_id);
  // The pieces to give back are counted from this record, so the end waits until it is loaded.
  if (!record->GetLocalData().IsAllLoaded()) return false;
  if (const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
      map && map->BuildingSystemId() == mission_id) {
    // On the mission's own map an outdated mission is announced even over an open canvas, while a
    // finished one waits until all are closed.
    if (mission->State != Outdated && FloatCanvasEvent::IsShowingCanvas()) return false;
  } else {
    // Anywhere else the HUD must be up, and the only canvas allowed is a single one with one of
    // the two names below; a second canvas on top of it postpones the notice.
    if (!HudUp()) return false;
    if (FloatCanvasEvent::IsShowingCanvas()) {
      const Ref<AFloatCanvas> top = FloatCanvasEvent::TopCanvas();
      const bool beside_missions = FloatCanvasEvent::GetShowingCanvasCount() == 1 && top &&
                                   (top->GetObject().Name() == "TreeHoleUI" ||
                                    top->GetObject().Name() == "BuildingMissionActivityUI");
      if (!beside_missions) return false;
    }
  }
  ShowReturnFurnitureDialogUI(mission_id);
  return true;
}

void BuildingMissionManager::ShowReturnFurnitureDialogUI(int mission_id) {
  const BuildingMissionInfo* mission = GetMissionInfo(mission_id);
  const BuildingMissionRow row = BuildingMissionReps().GetByPK(mission_id);
  // Taken before the notice opens and held until RealClearMissionInfo or Release, so later audits
  // start no other end in between.
  ending_mission_id_ = mission_id;
  const std::string title = Concat(Tr("BuildingMission_CommonName"), "-",
                                   GetBuildingMissionMapName(row ? row.MapID() : 0).first);
  const std::string text = Tr(mission->State == Outdated ? "BuildingMissionActivity_Outdated"
                                                         : "BuildingMission_GuestLeave");
  NormalNoticeUI::Instance()->InitUI(title, text,
                                     [this, mission_id] { OnNoticeClosed(mission_id); });
}

void BuildingMissionManager::OnNoticeClosed(int mission_id) {
  const std::shared_ptr<MissionBuildingServerData> record =
      GameDataManager::GetMissionBuildingServerData(mission_id);
  const std::map<int, int> counts = CountedPieces(record->GetLocalData());
  // With pieces to count, the panel takes over from here with the record, and the mission remains
  // the one that is ending.
  if (!counts.empty()) {
    BuildingMissioniReturnFurnitureUI::Instance()->InitUI(mission_id, counts, record);
    return;
  }
  // Figures and buy-once pieces alone: the slot is emptied all the same, then the player leaves
  // the map.
  ::doorstep::StartRoutine(Owner::Run(), [](int id, auto kept) -> Routine {
    // The id and the record are parameters rather than captures: they are copied into the
    // coroutine's frame, while captures would go with the temporary lambda at the first
    // suspension.
    co_await ReturnMissionFurniture(id, kept);
    // Only a player who is on a mission map is sent back; elsewhere the end leaves the scene as it
    // is.
    if (MissionGridBuildingSystem::Instance()) {
      LoadingUI::Instance()->Init(GameDataManager::GetCurrentSceneName(), SceneSwitchType::goMain);
    }
  }(mission_id, record));
}

// Empties the scheme first and clears the mission only when the removal reports that it is done.
// The shared pointer keeps the record alive during the wait and past its removal by the clearing.
// Without a scheme the mission is cleared at once.
Routine ReturnMissionFurniture(int mission_id, std::shared_ptr<MissionBuildingServerData> record) {
  if (const Ref<BuildingSchemeData> scheme =
          record->GetLocalData().GetCurrentBuildingSchemeData()) {
    co_await scheme->OnRemoveAllPlacedObject(false);
    while (!scheme->HasRemoveAll()) co_await NextFrame();
  }
  BuildingMissionManager::Instance()->RealClearMissionInfo(mission_id, false);
}

void BuildingMissionManager::RealClearMissionInfo(int mission_id, bool force_clear) {
  // Freed before the look-up, so that a mission already gone from the list cannot keep other ends
  // waiting.
  if (ending_mission_id_ == mission_id) ending_mission_id_ = 0;
  const auto found = std::ranges::find(missions_, mission_id, &BuildingMissionInfo::MissionID);
  if (found == missions_.end()) return;
  // A forced clear, a mission without an activity key and an outdated one are erased along with
  // their record. A finished mission of an activity, cleared without force, stays in the list as
  // GuestLeave and keeps its record.
  if (force_clear || found->CloudActivityKey.empty() || found->State == Outdated) {
    // Clear works on the element, so it comes before the erase, and the ids are saved after it
    // because they are read from the list.
    found->Clear();
    missions_.erase(found);
    GameDataManager::RemoveMissionBuildingServerData(mission_id);
    SaveAllInProgressMissionIds();
    MissionsChanged.Emit();
    // The erased mission may have been the outdated one that blocked the day's hand-out, so it is
    // tried again here.
    TryRefreshANewBuildingMission();
  } else {
    found->SetState(GuestLeave);
    MissionsChanged.Emit();
  }
}

}  // namespace doorstep
