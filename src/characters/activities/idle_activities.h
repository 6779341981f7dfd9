// The ways in which a tenant passes time without furniture.
#pragma once

#include <vector>

#include "characters/activities/sub_state.h"

namespace doorstep {

class LandMarkBuild;

// Nothing at all, for as long as the pause before any activity.
class SubStateEmpty final : public ISubState {
 private:
  void ExecuteGotoTargetPos() override { ExitState(); }
};

// A few steps to some spot of the room, and a fidget or two there.
class SubStateWander final : public ISubState {
 public:
  void OnPathFindingFinish() override;

 private:
  void ExecuteGotoTargetPos() override;
  void WanderNextPos();
  std::vector<std::string> GetAnimationNameList() const;

  std::vector<Vec2> wander_pos_list_;
};

// A round of the zone's stroll points in random order, with a pause at each. It goes on until its
// state ends.
class SubStateStroll final : public ISubState {
 public:
  bool CheckCanInterruptState() override { return true; }
  void OnPathFindingFinish() override;

 private:
  void ExecuteGotoTargetPos() override;
  void RndSortStrollPosList(bool first);
  void StrollNextPos();

  std::vector<Vec2> stroll_pos_list_;
  std::vector<Ref<LandMarkBuild>> land_mark_build_list_;
  Ref<LandMarkBuild> scroll_target_land_mark_;
  size_t current_pos_index_ = 0;
};

}  // namespace doorstep
