#include "characters/activities/idle_activities.h"

#include <algorithm>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/furniture_animation.h"
#include "characters/tenant/renter_state_data.h"
#include "platform/base/random.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_info.h"

namespace doorstep {
namespace {

constexpr float kPauseSeconds = 3;
constexpr int kMostFidgets = 3;

}  // namespace

void SubStateWander::ExecuteGotoTargetPos() {
  wander_pos_list_.clear();
  LC_Helper::GetWanderPosList(Renter().OwnRoom()->CanGoTransList(), wander_pos_list_);
  WanderNextPos();
}

void SubStateWander::WanderNextPos() {
  if (wander_pos_list_.empty()) return ExitState();
  const Vec2 place = wander_pos_list_.front();
  wander_pos_list_.erase(wander_pos_list_.begin());
  path_finding_->GotoPosByNodeList(Renter().OwnRoom()->RoomLayer(), place, true);
}

std::vector<std::string> SubStateWander::GetAnimationNameList() const {
  std::vector<std::string> clips;
  for (int left = Random::Range(1, kMostFidgets + 1); left > 0; --left) {
    std::string clip = Concat("suiji0", Random::Range(1, 3));
    if (Role().SkeletonAnim()->HasAnimation(clip)) clips.push_back(std::move(clip));
  }
  return clips;
}

void SubStateWander::OnPathFindingFinish() {
  const std::vector<std::string> clips = GetAnimationNameList();
  Role().SetIdleAnim();
  SetRenterAnimByList(clips);
  float seconds = 0;
  for (const std::string& clip : clips) seconds += Role().SkeletonAnim()->Duration(clip);
  After(std::max(seconds, kPauseSeconds), [this] { WanderNextPos(); });
}

void SubStateStroll::ExecuteGotoTargetPos() {
  RndSortStrollPosList();
  StrollNextPos();
}

void SubStateStroll::RndSortStrollPosList() {
  current_pos_index_ = 0;
  stroll_pos_list_.clear();
  const int zone_id = Renter().OwnRoom()->belong_zone_id;
  for (const Ref<Object>& point : StateCommonPathfindingPoints::Instance()->StrollTrans(zone_id)) {
    stroll_pos_list_.push_back(point->Position());
  }
  // TODO(LandMarkManager): add the landmarks' points; a run starts at one of the first landmark's.
  Random::Shuffle(stroll_pos_list_);
}

void SubStateStroll::StrollNextPos() {
  if (stroll_pos_list_.empty()) return AngryAndLeave();
  path_finding_->GotoPosByNodeList(BuildingLayer::Floor0, stroll_pos_list_[current_pos_index_],
                                   true);
}

void SubStateStroll::OnPathFindingFinish() {
  Role().SetIdleAnim();
  if (++current_pos_index_ >= stroll_pos_list_.size()) RndSortStrollPosList();
  // TODO(LandMarkBuild): OnRenterArriveLandMark, at the first point of a run.
  After(kPauseSeconds, [this] { StrollNextPos(); });
  if (const auto talk = RenterTalkingManager::Instance()) talk->ShowStrollTalking(&Renter());
}

}  // namespace doorstep
