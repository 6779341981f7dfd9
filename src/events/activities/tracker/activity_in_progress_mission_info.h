#pragma once

#include <optional>

#include "platform/base/ref.h"
#include "platform/base/signal.h"

namespace doorstep {

// The tracker of one accepted activity task: its count, cached after the first read and written
// through to "ActivityMission" + id, and for a tenants' task its hourly check.
class ActivityInProgressMissionInfo {
 public:
  explicit ActivityInProgressMissionInfo(int mission_id) : MissionId(mission_id) {}
  ActivityInProgressMissionInfo(const ActivityInProgressMissionInfo&) = delete;
  ActivityInProgressMissionInfo& operator=(const ActivityInProgressMissionInfo&) = delete;
  ~ActivityInProgressMissionInfo() { UnregisterRenterBehaviourAction(); }

  int CurCount() {
    LoadCount();
    return cur_count_;
  }
  // The cache alone.
  void SetCachedCount(int count) {
    cur_count_ = count;
    init_ = true;
  }
  void LoadCount();
  void AddCurCount(int n);
  void SetCurCount(int n);
  // The saved value itself, past the cache.
  int ProgressCount() const;
  void SetProgressCount(int count) const;

  // A tenants' task checks its unit at each game hour, heard on behalf of `owner`.
  void RegisterRenterBehaviourAction(Owner owner);
  void UnregisterRenterBehaviourAction();
  // Whether every room of the task's unit is let and each of its tenants in the task's state at
  // the task's hour. An empty room fails it.
  bool CheckRenterBehaviour() const;
  // Its count goes with it.
  void OnFinish();

  const int MissionId;

 private:
  int cur_count_ = 0;
  bool init_ = false;
  std::optional<ListenerId> hourly_;
};

}  // namespace doorstep
