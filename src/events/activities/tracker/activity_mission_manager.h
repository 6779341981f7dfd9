#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/activities/tracker/activity_in_progress_mission_info.h"
#include "platform/base/signal.h"
#include "tables/enums.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The activities' small tasks that the player has accepted (serve visitors at an amenity, good
// remarks at a shop, a machine repaired, the landlord spoken to, hidden things found...): it counts
// them from the events of ordinary play, moves one that reaches its goal to the completed list
// with a tip and the HUD's dot, and to the claimed list when its activity pays for it. The three
// lists and each count are saved at once, so a kill between two frames loses nothing that was
// shown. There is one for the whole run, across scenes; Reset unloads it.
//
// Gameplay reports its events through Report, which returns before any work while no task is in
// progress:
//
//   ActivityMissionManager::Report(ActivityMissionType::TalkLandlord,
//                                  [](std::vector<int>& values) { values.push_back(1); });
class ActivityMissionManager final
    : public DontDestroyOnLoadSingletonScript<ActivityMissionManager> {
 public:
  using Fill = std::function<void(std::vector<int>&)>;

  // The cheap way in for gameplay: nothing at all while nothing is in progress.
  template <class F>
  static void Report(ActivityMissionType type, F&& fill) {
    const Ref<ActivityMissionManager>& cached = Cached();
    if (cached && cached->bInit && cached->InProgressMissionList.empty()) return;
    Instance()->OnTriggerOneMission(type, std::forward<F>(fill));
  }

  // Loads the saved lists, once a run or once after Reset. A task in progress whose saved count
  // already reaches its goal is completed then, and one found in two lists keeps the later.
  void InitActivityMission();
  // Forgets the lists, the trackers and the finish listeners, for a game applied from the cloud.
  void Reset();

  // Accepts a task; false for one in progress, completed, claimed or not in the table.
  bool AddMission(int missionId);
  // One event of play; `fill` appends its values and is not called while nothing is in progress.
  void OnTriggerOneMission(ActivityMissionType missionType, const Fill& fill);
  // The task reached its goal: it waits to be claimed.
  void OnFinishOneMission(int missionId);
  void OneMissionFinished(int missionId) { OnFinishOneMission(missionId); }
  // Its reward is taken.
  void SetMissionToFinishList(int missionId);

  bool GetMissionIsFinished(int id) const;
  bool GetMissionIsWaitFinished(int id) const;
  bool IsInProgressMission(int id) const;
  // A task in progress looks for hidden things of that kind.
  bool HasFindSceneObjMission(int objType) const;

  // The task's text, with its count and goal or its goal alone; "" for an unknown id.
  std::string GetMissionDesc(int missionId, bool bShowProgress);
  std::string GetMissionProgressStr(int missionId, int target, bool show);

  static int GetMissionProgress(int missionId);
  static void SetMissionProgress(int missionId, int count);
  static std::string ActivityInProgressMissionData();
  static void SetActivityInProgressMissionData(const std::string& text);
  static std::string ActivityFinishedMissionData();
  static void SetActivityFinishedMissionData(const std::string& text);
  static std::string ActivityWaitFinishedMissionData();
  static void SetActivityWaitFinishedMissionData(const std::string& text);

  // Told the id of every task that completes.
  void RegisterFinishCallback(Owner owner, std::function<void(int)> listener);
  void UnRegisterFinishCallback(Owner owner) { MissionFinishCallback.RemoveAll(owner); }
  Signal<int> MissionFinishCallback;

  const std::vector<int>& FinishMissionList() const { return finish_; }
  const std::vector<int>& WaitFinishMissionList() const { return wait_; }
  const std::vector<int>& InProgressList() const { return InProgressMissionList; }

 private:
  void OnMyDestroy() override { Reset(); }
  void EnsureInit() {
    if (!bInit) InitActivityMission();
  }
  void Track(int id);
  void Untrack(int id);
  // Applies one task's rule to the event's values; true when it reached its goal.
  bool Advance(int id, ActivityMissionType type);

  std::vector<int> finish_;
  std::vector<int> wait_;
  std::vector<int> InProgressMissionList;
  std::map<int, std::unique_ptr<ActivityInProgressMissionInfo>> inProgressMissionDic;
  bool bInit = false;
  std::vector<int> tmpMissionParamList;
  bool bUpdatingOneMission = false;
  std::vector<int> willFinishedList;
};

}  // namespace doorstep
