/*
 * Passes a tenant's time in a chain of walks and pauses. Each arrival calls OnPathFindingFinish,
 * which plays something and books the next walk through After, so the chain breaks by itself when
 * the run ends. A wander uses up its list of spots and then exits, while a stroll shuffles a new
 * round whenever the old one is done.
 */
#include "characters/activities/idle_activities.h"

#include <algorithm>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/furniture_animation.h"
#include "characters/tenant/renter_state_data.h"
#include "city/landmarks/land_mark_manager.h"
#include "city/landmarks/land_mark_slot.h"
#include "platform/base/random.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_info.h"

namespace doorstep {
namespace {

constexpr float kPauseSeconds = 3;
constexpr int kMostFidgets = 3;

}  // namespace

void SubStateWander::ExecuteGotoTargetPos() {
  // The object is reused, and a run that was cut short can leave spots behind.
  wander_pos_list_.clear();
  LC_Helper::GetWanderPosList(Renter().OwnRoom()->CanGoTransList(), wander_pos_list_);
  WanderNextPos();
}

void SubStateWander::WanderNextPos() {
  // Ends the run both when the room offers no spot and after the pause at the last one.
  if (wander_pos_list_.empty()) return ExitState();
  const Vec2 place = wander_pos_list_.front();
  wander_pos_list_.erase(wander_pos_list_.begin());
  path_finding_->GotoPosByNodeList(Renter().OwnRoom()->RoomLayer(), place, true);
}

// Draws a number of fidgets, then a clip for each. A clip the figure lacks still uses up its draw,
// so the list may come out shorter or empty, and the same clip may come twice.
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
  // Two clips of 1 second each still give the full 3-second pause; clips of 5 seconds in all
  // stretch it to 5.
  After(std::max(seconds, kPauseSeconds), [this] { WanderNextPos(); });
}

void SubStateStroll::ExecuteGotoTargetPos() {
  RndSortStrollPosList(true);
  StrollNextPos();
}

// A fresh run starts at one of the points of the zone's first landmark, where the visit counts.
void SubStateStroll::RndSortStrollPosList(bool first) {
  current_pos_index_ = 0;
  stroll_pos_list_.clear();
  const int zone_id = Renter().OwnRoom()->belong_zone_id;
  std::vector<Vec2> points;
  for (const Ref<Object>& point : StateCommonPathfindingPoints::Instance()->StrollTrans(zone_id)) {
    points.push_back(point->Position());
  }
  LandMarkManager::Instance().GetZoneLandMarkBuildList(land_mark_build_list_, zone_id);
  for (const Ref<LandMarkBuild>& land_mark : land_mark_build_list_) {
    const size_t own_first = points.size();
    for (const Ref<Object>& point : land_mark->RenterStrollTransList()) {
      points.push_back(point->Position());
    }
    // Only the first landmark of a fresh run, and only if it has points, gives up one of them to
    // head the list.
    if (!first || land_mark != land_mark_build_list_.front() || points.size() == own_first)
      continue;
    // The pick must stay among this landmark's own points: with 4 points before it and 7 in all,
    // the offset runs from 0 to 2 and the pick from 4 to 6.
    const size_t pick = own_first + Random::Range(0, static_cast<int>(points.size() - own_first));
    stroll_pos_list_.push_back(points[pick]);
    // Taken out of the rest, so that this round doesn't come to the same point twice.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(pick));
    scroll_target_land_mark_ = land_mark;
  }
  Random::Shuffle(points);
  stroll_pos_list_.insert(stroll_pos_list_.end(), points.begin(), points.end());
}

void SubStateStroll::StrollNextPos() {
  if (stroll_pos_list_.empty()) return AngryAndLeave();
  path_finding_->GotoPosByNodeList(BuildingLayer::Floor0, stroll_pos_list_[current_pos_index_],
                                   true);
}

void SubStateStroll::OnPathFindingFinish() {
  Role().SetIdleAnim();
  // With 5 points the fifth arrival moves the index from 4 to 5, which starts a new round at 0.
  // This must happen before the next StrollNextPos, which reads the list at this index.
  if (++current_pos_index_ >= stroll_pos_list_.size()) RndSortStrollPosList(false);
  // Emptied as it is read, so the landmark hears of one arrival in a run; later rounds set no new
  // target.
  if (const Ref<LandMarkBuild> land_mark = std::exchange(scroll_target_land_mark_, nullptr)) {
    land_mark->OnRenterArriveLandMark(&Renter());
  }
  After(kPauseSeconds, [this] { StrollNextPos(); });
  if (const auto talk = RenterTalkingManager::Instance()) talk->ShowStrollTalking(&Renter());
}

}  // namespace doorstep
