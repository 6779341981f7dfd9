/*
 * Moves activity tasks through three saved lists (in progress, waiting for the claim, claimed) and
 * measures game events against them. AddMission lists a task and gives it a tracker;
 * OnTriggerOneMission collects an event's values and lets Advance compare them with each task's
 * row. A task that reaches its goal goes through OnFinishOneMission to the waiting list, and
 * SetMissionToFinishList moves it on to the claimed one. InitActivityMission fills the lists from
 * the save, and each id in progress needs its tracker in inProgressMissionDic from then on.
 */
#include "events/activities/tracker/activity_mission_manager.h"

#include <algorithm>
#include <exception>

#include "core/lc_helper.h"
#include "events/activities/local/activity_events.h"
#include "events/activities/table/scene_objects/activity_scene_obj_manager.h"
#include "events/missions/panels/mission_tips_ui.h"
#include "facilities/registry/facility_manager.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "rooms/career_lookups.h"
#include "rooms/room_manager.h"
#include "save/values/activity_progress.h"
#include "tables/activity_mission.h"
#include "tables/room.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

using enum ActivityMissionType;
namespace Keys = GameDataManager;

constexpr int kTipOrder = 300;

bool Holds(const std::vector<int>& list, int id) { return std::ranges::count(list, id) > 0; }

// A saved list, or none for a text that is no array of ids: a spoilt value is logged and read as
// empty, so the game goes on.
std::vector<int> ReadIds(const SavedString& saved) {
  std::vector<int> ids;
  const std::string text = saved();
  // An empty text is a list with nothing saved, so it gives no warning.
  if (text.empty()) return ids;
  const std::optional<Json> list = Json::TryParse(text);
  if (!list || !list->IsArray()) {
    LogWarning("The saved value {} is not a list of ids: {}", saved.Key(), text);
    return ids;
  }
  for (const Json& id : list->Items()) {
    // Items that are no whole numbers are dropped one by one: [3, "x", 5] reads as 3 and 5.
    if (id.IsInt()) ids.push_back(id.AsInt());
  }
  return ids;
}

void WriteIds(const SavedString& saved, const std::vector<int>& ids) {
  std::vector<Json> items(ids.begin(), ids.end());
  saved.Set(Json::Array(std::move(items)).Dump());
}

// Where a type's goal stands in its row's parameters, and its count in an event's values; the
// parameters before it name what the event must match. -1 for a type that has no goal.
int GoalAt(ActivityMissionType type) {
  // A FacilityReception row {4, 2, 10} has its goal, 10, at index 2, after the two values that an
  // event must match. An index of 0 means that there is nothing to match.
  switch (type) {
    case PublicServiceReception:
    case FacilityReception:
      return 2;
    case FacilityPositiveComment:
    case FindSceneObj:
    case GazeRenter:
    case RoomComplete:
      return 1;
    case FurnitureShop:
    case MaintainSleeplessCityPower:
    case RichManReward:
    case TalkLandlord:
    case ResponeTreeHole:
    case PlaceFurniture:
      return 0;
    default:
      return -1;
  }
}

// The task's goal from its row; 0 for a type that has none.
int TargetOf(const ActivityMissionRow& row) {
  const auto param = row.Param();
  const int at = GoalAt(row.Type());
  // A row too short for its type also gives 0, which InitActivityMission takes as no goal.
  return at >= 0 && at < param.size() ? param[at] : 0;
}

// A type whose goal is a count kept under "ActivityMission" + id.
bool IsCounted(ActivityMissionType type) {
  // The types left out keep no running count: one is checked by the clock, the other compares the
  // event's own figure with the goal.
  return type != None && type != RenterInRoomBehaviour && type != PublicServiceReception;
}

}  // namespace

void ActivityMissionManager::InitActivityMission() {
  if (bInit) return;
  // Set before the work, because OnFinishOneMission below calls EnsureInit and a nested call has
  // to return at the guard above.
  bInit = true;
  finish_ = ReadIds(Keys::ActivityFinishedMissionData);
  wait_ = ReadIds(Keys::ActivityWaitFinishedMissionData);
  // A claimed task never waits to be claimed again, and one that waits is no longer in progress.
  const size_t waiting = wait_.size();
  std::erase_if(wait_, [this](int id) { return Holds(finish_, id); });
  if (wait_.size() != waiting) WriteIds(Keys::ActivityWaitFinishedMissionData, wait_);
  const std::vector<int> saved = ReadIds(Keys::ActivityInProgressMissionData);
  for (const int id : saved) {
    // The last test also removes repeats: a saved [7, 7, 9] with 9 already claimed becomes [7],
    // and the shorter list is then written back.
    if (!Holds(finish_, id) && !Holds(wait_, id) && !Holds(InProgressMissionList, id)) {
      InProgressMissionList.push_back(id);
    }
  }
  if (InProgressMissionList != saved) {
    WriteIds(Keys::ActivityInProgressMissionData, InProgressMissionList);
  }
  // Listeners do not outlive a restart, so this is also where the hourly checks of tenants' tasks
  // start again.
  for (const int id : InProgressMissionList) Track(id);
  // A count that reached its goal before the game stopped, or in a copy from the cloud, is a task
  // done: it waits for its claim now.
  for (const int id : std::vector(InProgressMissionList)) {
    // The loop walks a copy because OnFinishOneMission erases the id from InProgressMissionList.
    const ActivityMissionRow row = ActivityMissionReps().GetByPK(id);
    // Without the test for a goal above 0, a task that has none would count as done, since 0 >= 0.
    if (row && IsCounted(row.Type()) && TargetOf(row) > 0 &&
        GetMissionProgress(id) >= TargetOf(row)) {
      OnFinishOneMission(id);
    }
  }
}

// Clears the state in memory and leaves the saved values alone. With bInit false again, the next
// InitActivityMission reads them afresh.
void ActivityMissionManager::Reset() {
  for (auto& [id, tracker] : inProgressMissionDic) tracker->UnregisterRenterBehaviourAction();
  inProgressMissionDic.clear();
  finish_.clear();
  wait_.clear();
  InProgressMissionList.clear();
  MissionFinishCallback.Clear();
  bInit = false;
}

void ActivityMissionManager::Track(int id) {
  // The lookup creates an empty entry for a new id, filled on the next line. For a known id the
  // tracker stays, and its cached count with it.
  auto& tracker = inProgressMissionDic[id];
  if (!tracker) tracker = std::make_unique<ActivityInProgressMissionInfo>(id);
  tracker->RegisterRenterBehaviourAction(this);
}

void ActivityMissionManager::Untrack(int id) {
  const auto found = inProgressMissionDic.find(id);
  if (found == inProgressMissionDic.end()) return;
  // OnFinish deletes the saved count and has to run while the tracker still exists; the erase then
  // destroys it.
  found->second->OnFinish();
  inProgressMissionDic.erase(found);
}

bool ActivityMissionManager::AddMission(int missionId) {
  EnsureInit();
  // Keeps a task in one list at a time: one that is running, waiting or claimed is not accepted
  // again.
  if (IsInProgressMission(missionId) || GetMissionIsWaitFinished(missionId) ||
      GetMissionIsFinished(missionId)) {
    return false;
  }
  const ActivityMissionRow row = ActivityMissionReps().GetByPK(missionId);
  if (missionId == 0 || !row) {
    LogError("找不到id为{0}的任务，检查配置", missionId);
    return false;
  }
  const auto param = row.Param();
  if (row.Type() == FindSceneObj && param.size() > 0) {
    // Has to come before the placement, which reads the flags: otherwise things found in an
    // earlier hunt of this kind would stay hidden.
    Keys::SetSceneObjFindFlag(param[0], 0);
    if (const Ref<ActivitySceneObjManager> things = ActivitySceneObjManager::Instance()) {
      things->InitTargetSceneObj(static_cast<SceneObjType>(param[0]));
    }
  }
  if (row.Type() == RoomComplete && param.size() >= 2) {
    const Ref<RoomManager> rooms = RoomManager::Instance();
    if (rooms && rooms->GetOneRoomComplete(param[0]) >= param[1]) {
      // A room that is already far enough, say at 85 for a goal of 80, sends the task straight to
      // the waiting list. It never enters the list in progress, yet counts as accepted.
      OnFinishOneMission(missionId);
      return true;
    }
  }
  // The tracker reads the save at its first use, so a count left under this id has to be cleared
  // by then.
  SetMissionProgress(missionId, 0);
  InProgressMissionList.push_back(missionId);
  Track(missionId);
  WriteIds(Keys::ActivityInProgressMissionData, InProgressMissionList);
  return true;
}

void ActivityMissionManager::OnTriggerOneMission(ActivityMissionType missionType,
                                                 const Fill& fill) {
  EnsureInit();
  // Leaves before `fill` runs, so an event costs next to nothing while no task is in progress.
  if (InProgressMissionList.empty()) return;
  // The value and result lists are members shared by all calls. An event raised while another is
  // handled, for example by a finish listener, would overwrite them, so it is logged and dropped.
  if (bUpdatingOneMission) {
    LogError("这个报错感觉是异步触发了任务，不应该出现，只是为了验证");
    return;
  }
  bUpdatingOneMission = true;
  // An exception must not skip the reset of bUpdatingOneMission below, or later events would all
  // be refused.
  try {
    tmpMissionParamList.clear();
    fill(tmpMissionParamList);
    willFinishedList.clear();
    for (const int id : std::vector(InProgressMissionList)) {
      if (Advance(id, missionType)) willFinishedList.push_back(id);
      // One event finishes at most one task, the earliest in the list. With two matching tasks at
      // 4 of 5, an event worth 1 finishes the first and the second stays at 4.
      if (!willFinishedList.empty()) break;
    }
    if (!willFinishedList.empty()) OnFinishOneMission(willFinishedList.front());
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
  bUpdatingOneMission = false;
}

bool ActivityMissionManager::Advance(int id, ActivityMissionType type) {
  const ActivityMissionRow row = ActivityMissionReps().GetByPK(id);
  if (!row || row.Type() != type) return false;
  const auto param = row.Param();
  const std::vector<int>& value = tmpMissionParamList;
  // An event has to supply one value for each parameter of the row, which lets the code below
  // index both lists alike.
  if (param.size() != static_cast<int>(value.size())) return false;
  // Throws for an id without a tracker; OnTriggerOneMission catches and logs that.
  ActivityInProgressMissionInfo& tracker = *inProgressMissionDic.at(id);
  // Each addition is saved at once, and a count may pass its goal: 9 plus 3 is done for a goal of
  // 10.
  const auto add = [&](int amount, int target) {
    tracker.AddCurCount(amount);
    return tracker.CurCount() >= target;
  };
  switch (type) {
    case PublicServiceReception:
      // Any staff member (-1) or the one named; the goal is the event's own figure, not a count.
      return param[0] == value[0] && (param[1] == -1 || param[1] == value[1]) &&
             value[2] >= param[2];
    case RoomComplete:
      // The room's completion as it stands now.
      if (param[0] != value[0]) return false;
      // The event carries the whole figure, so it replaces the count: 40 followed by 60 leaves 60,
      // not 100.
      tracker.SetCurCount(value[1]);
      return tracker.CurCount() >= param[1];
    case FindSceneObj:
      ShowTip(Tr("ActivityMissionDes19"));
      break;
    default:
      break;
  }
  const int at = GoalAt(type);
  // RenterInRoomBehaviour ends here if an event of that type comes; its tracker's hourly check
  // finishes it instead.
  if (at < 0 || at >= param.size()) return false;
  // With a row {4, 2, 10}, the values {4, 2, 1} add 1 to the count, while {4, 3, 1} leave it as it
  // is.
  for (int i = 0; i < at; ++i) {
    if (param[i] != value[i]) return false;
  }
  return add(value[at], param[at]);
}

void ActivityMissionManager::OnFinishOneMission(int missionId) {
  EnsureInit();
  // The waiting list is saved before the id leaves the list in progress. If the game stops between
  // the two writes, the id is in both and InitActivityMission sorts it out; the other order could
  // lose the task.
  if (!Holds(wait_, missionId)) {
    wait_.push_back(missionId);
    WriteIds(Keys::ActivityWaitFinishedMissionData, wait_);
  }
  if (Holds(InProgressMissionList, missionId)) {
    std::erase(InProgressMissionList, missionId);
    WriteIds(Keys::ActivityInProgressMissionData, InProgressMissionList);
  }
  // For a tenants' task this destroys the tracker whose hourly check made the call, so only the id
  // is used from here on.
  Untrack(missionId);
  // Listeners run after the lists are updated, so a query from one of them already sees the task
  // as waiting.
  MissionFinishCallback.Emit(missionId);
  LogInfo("[ActivityMission]{0} 任务完成", missionId);
  if (const Ref<MissionTipsUI> tip = MissionTipsUI::Create()) {
    // Without progress, because the tracker and its count are gone by now.
    tip->Init(GetMissionDesc(missionId, false), kTipOrder);
  }
  ActivityEvents::RefreshRedPoint();
}

void ActivityMissionManager::SetMissionToFinishList(int missionId) {
  EnsureInit();
  // Both steps test first, so a repeated claim changes and writes nothing. The tracker needs no
  // care here, as OnFinishOneMission has dropped it.
  if (Holds(wait_, missionId)) {
    std::erase(wait_, missionId);
    WriteIds(Keys::ActivityWaitFinishedMissionData, wait_);
  }
  if (!Holds(finish_, missionId)) {
    finish_.push_back(missionId);
    WriteIds(Keys::ActivityFinishedMissionData, finish_);
  }
}

// These queries read the lists in memory and do not load them, so each answers false until
// InitActivityMission has run.
bool ActivityMissionManager::GetMissionIsFinished(int id) const { return Holds(finish_, id); }
bool ActivityMissionManager::GetMissionIsWaitFinished(int id) const { return Holds(wait_, id); }
bool ActivityMissionManager::IsInProgressMission(int id) const {
  return Holds(InProgressMissionList, id);
}

// Hidden things are placed by this answer, which is why their start step has to follow the loading
// of the tasks.
bool ActivityMissionManager::HasFindSceneObjMission(int objType) const {
  return std::ranges::any_of(InProgressMissionList, [objType](int id) {
    const ActivityMissionRow row = ActivityMissionReps().GetByPK(id);
    return row && row.Type() == FindSceneObj && row.Param().size() > 0 && row.Param()[0] == objType;
  });
}

std::string ActivityMissionManager::GetMissionProgressStr(int missionId, int target, bool show) {
  // Without progress the text is the bare goal, "5" rather than a coloured "2/5".
  if (!show) return ToString(target);
  int count = 0;
  if (GetMissionIsFinished(missionId)) {
    // The saved count was deleted when the task finished, so a claimed task shows its goal as
    // reached.
    count = target;
  } else if (const auto found = inProgressMissionDic.find(missionId);
             found != inProgressMissionDic.end()) {
    count = found->second->CurCount();
  }
  return Format("<color=#EE8C14>{0}</color>/<color=#87CF27>{1}</color>", count, target);
}

std::string ActivityMissionManager::GetMissionDesc(int missionId, bool bShowProgress) {
  EnsureInit();
  const ActivityMissionRow row =
      missionId != 0 ? ActivityMissionReps().GetByPK(missionId) : ActivityMissionRow();
  if (!row) return "";
  const auto param = row.Param();
  // A missing parameter reads as 0, so a short row still gives a text.
  const auto at = [&](int index) { return index < param.size() ? param[index] : 0; };
  const auto progress = [&](int target) {
    return GetMissionProgressStr(missionId, target, bShowProgress);
  };
  const std::string format = Tr(row.Desc());
  std::string text;
  switch (row.Type()) {
    case PublicServiceReception:
      // This type keeps no count, so its goal is shown bare whatever bShowProgress says.
      text = Format(format, at(0), at(1), GetMissionProgressStr(missionId, at(2), false));
      break;
    case FacilityPositiveComment:
      text = Format(format, FacilityManager::GetFacilityName(at(0)), progress(at(1)));
      break;
    case FacilityReception:
      // The career is the row's second parameter but the format's third argument. For {4, 2, 10}
      // the arguments are facility 4, the count with goal 10, and career 2; the translated texts
      // depend on this order.
      text = Format(format, FacilityManager::GetFacilityName(at(0)), progress(at(2)),
                    LC_Helper::GetCareerNameByRenterType(at(1)));
      break;
    case FindSceneObj: {
      const int kind = at(0);
      const std::string count = progress(at(1));
      // The kind picks the scene names and the inner text that carries the count; kind 3 names
      // both scenes. bShowProgress itself goes in as the last argument for the format to use.
      if (kind == 1) {
        text = Format(format, LC_Helper::GetSceneName(1), Tr("ActivityMissionDes6", count),
                      bShowProgress);
      } else if (kind == 2) {
        text = Format(format, LC_Helper::GetSceneName(2), Tr("ActivityMissionDes7", count),
                      bShowProgress);
      } else if (kind == 3) {
        text = Format(format, Concat(LC_Helper::GetSceneName(1), "、", LC_Helper::GetSceneName(2)),
                      Tr("ActivityMissionDes18", count), bShowProgress);
      } else {
        text = Format(format, "", "", bShowProgress);
      }
      break;
    }
    case GazeRenter:
      text = Format(format, LC_Helper::GetCareerNameByRenterType(at(0)), progress(at(1)));
      break;
    case RoomComplete: {
      // Id 0 skips the lookup, and a room that is not found leaves its name empty.
      const RoomRow room = at(0) != 0 ? RoomReps().GetByPK(at(0)) : RoomRow();
      text = Format(format, room ? Tr(room.Name()) : "", progress(at(1)));
      break;
    }
    case MaintainSleeplessCityPower:
    case RichManReward:
    case TalkLandlord:
    case ResponeTreeHole:
    case PlaceFurniture:
      text = Format(format, progress(at(0)));
      break;
    default:
      text = format;
      break;
  }
  return text.empty() ? format : text;
}

int ActivityMissionManager::GetMissionProgress(int missionId) {
  return Keys::GetMissionProgress(missionId);
}
// Writes past the tracker: one that has already read its count keeps the old value. AddMission can
// use it because the tracker is made afterwards.
void ActivityMissionManager::SetMissionProgress(int missionId, int count) {
  Keys::SetMissionProgress(missionId, count);
}

std::string ActivityMissionManager::ActivityInProgressMissionData() {
  return Keys::ActivityInProgressMissionData();
}
// Like the other two setters below, this replaces the saved text and leaves the loaded lists as
// they are. The new value counts once InitActivityMission reads it after a Reset, and a change to
// a list before then would write over it.
void ActivityMissionManager::SetActivityInProgressMissionData(const std::string& text) {
  Keys::ActivityInProgressMissionData.Set(text);
}
std::string ActivityMissionManager::ActivityFinishedMissionData() {
  return Keys::ActivityFinishedMissionData();
}
void ActivityMissionManager::SetActivityFinishedMissionData(const std::string& text) {
  Keys::ActivityFinishedMissionData.Set(text);
}
std::string ActivityMissionManager::ActivityWaitFinishedMissionData() {
  return Keys::ActivityWaitFinishedMissionData();
}
void ActivityMissionManager::SetActivityWaitFinishedMissionData(const std::string& text) {
  Keys::ActivityWaitFinishedMissionData.Set(text);
}

// The listener receives the task's id when the task starts to wait for its claim, not when it is
// claimed. Reset drops the listeners, so an owner has to register again after it.
void ActivityMissionManager::RegisterFinishCallback(Owner owner,
                                                    std::function<void(int)> listener) {
  MissionFinishCallback.Add(owner, std::move(listener));
}

REGISTER_COMPONENT(ActivityMissionManager);

}  // namespace doorstep
