// How a state walks its character: along a route of waypoints, and to each of them over the grid.

#include "characters/floors/floor_base.h"
#include "characters/grid/a_star.h"
#include "characters/grid/game_map.h"
#include "characters/path_finding.h"
#include "characters/tenant/renter_state_data.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "ui/base/delay.h"

namespace doorstep {
namespace {

// A walker turns towards the next node a little before it reaches this one, which rounds corners.
constexpr float kNodeReachSquared = 0.05f;
// Less than this along an axis says nothing about which way to face.
constexpr float kFacingSlack = 0.1f;
constexpr float kPauseAfterFailure = 1;
// Cells, each way.
constexpr int kFarthestOffTheGrid = 6;

}  // namespace

void PathFinding::GotoPosByNodeList(BuildingLayer floor_layer, Vec2 position, bool set_layer) {
  StopWalking();
  if (!cur_role_data_) return;
  cur_role_data_->LeaveElevator();
  const std::optional<Route> route =
      FloorManager::GoTargetFloorPos(floor_layer, *cur_role_data_, position, set_layer);
  if (!route) return FailWalk();
  route_.assign(route->begin(), route->end());
  RunToNextNode();
}

void PathFinding::GotoPosByNodeList(const std::vector<Vec2>& positions) {
  if (positions.empty() || !cur_role_data_) return;
  StopWalking();
  for (const Vec2 position : positions) route_.push_back({.target_pos = position});
  RunToNextNode();
}

void PathFinding::RunByPoint(Vec2 point, Action finish_action) {
  StopWalking();
  goal_ = point;
  finish_path_finding_action_ = std::move(finish_action);
  now_state_ = RoleBehaviorState::RunByPoint;
}

void PathFinding::StopWalking() {
  now_state_ = RoleBehaviorState::None;
  facing_back_ = false;
  route_.clear();
  failed_walk_.reset();
}

void PathFinding::RunToNextNode() {
  if (route_.empty()) return OnFinishPathFinding();
  if (route_.front().need_transfer) {
    cur_role_data_->SetPosition(route_.front().target_pos);
    OnReachWaypoint();
  } else if (!RunTo(route_.front().target_pos)) {
    FailWalk();
  }
}

void PathFinding::OnReachWaypoint() {
  now_state_ = RoleBehaviorState::None;
  const RunToNode reached = route_.front();
  route_.pop_front();
  OnPreRunToNextNode(reached);
  // The lift gives a new order at the end of the ride.
  reached.waiting_elevator ? cur_role_data_->AddWaitingElevator() : RunToNextNode();
}

void PathFinding::OnPreRunToNextNode(const RunToNode& node) {
  if (node.set_floor_layer) {
    cur_role_data_->SetRendererLayer(node.floor_num, -1, false);
  } else {
    cur_role_data_->OnlySetRoomLayer(node.floor_num);
  }
  cur_role_data_->OnRoleRoomStateChange(node.room_state);
}

bool PathFinding::RunTo(Vec2 point) {
  const std::string& name = cur_role_data_->ObjectName();
  if (!cur_use_game_map_) {
    LogError("PathFinding.Runto 报错：\n {} has no walk grid", name);
    return false;
  }
  MapGrid& grid = cur_use_game_map_->Grid();
  GridNode* end = grid.GetNearestNodeByWorldPos(point, 0);
  if (!end) {
    LogError("{} path endNode为null", name);
    return false;
  }
  // One left where nobody walks, as a pet still in the spa's pool when its visit ends, first steps
  // onto the nearest walkable cell.
  GridNode* start = grid.GetNearestNodeByWorldPos(cur_role_data_->Position(), 0);
  if (!start) start = grid.GetNearestNodeWithin(cur_role_data_->Position(), kFarthestOffTheGrid);
  if (!start) {
    LogError("startNode is null : {}", cur_renter_data_ ? cur_renter_data_->RenterName() : name);
    return false;
  }

  AStar& search = AStar::Instance();
  if (grid.CanDirectSeeByIndex(start->Index(), end->Index())) {
    path_ = {start, end};
  } else if (search.Search(grid, start, end)) {
    path_ = search.Path();
  } else {
    LogError("PathFinding.Runto 报错：\n {} finds no way from {} to {}", name, start->ToString(),
             end->ToString());
    return false;
  }
  path_index_ = 0;
  goal_ = grid.GetCellCenterWorld(start->Index());
  // The first node is walked to only for the sake of what is painted on it.
  if (!start->IsSpecialNode()) TargetNextPathNode();
  now_state_ = RoleBehaviorState::Run;
  return true;
}

void PathFinding::FailWalk() {
  StopWalking();
  cur_role_data_->LeaveElevator();
  cur_role_data_->SetIdleAnim();
  // Not at once: whoever hears of it is likely to try the same walk again.
  DelayCallExtention::Delay(
      &failed_walk_.emplace(), [this] { OnWalkFailed(); }, kPauseAfterFailure);
}

// Goes on from the node in hand to the farthest one that it sees in a straight line.
void PathFinding::TargetNextPathNode() {
  const Vec2i from = path_[path_index_++]->Index();
  if (path_index_ == path_.size()) return;
  const MapGrid& grid = cur_use_game_map_->Grid();
  for (size_t i = path_.size() - 1; i > path_index_; --i) {
    if (grid.CanDirectSeeByIndex(from, path_[i]->Index())) path_index_ = i;
  }
  goal_ = grid.GetCellCenterWorld(path_[path_index_]->Index());
}

void PathFinding::OnReachGridNode(const GridNode& node) {
  if (node.tile.sort_in_layer > 0) {
    cur_role_data_->SetRendererLayer(node.tile.layer, node.tile.sort_in_layer, true);
  }
  // A courier overrides this to mount or leave its scooter, pausing the walk.
}

void PathFinding::StepOnGrid() {
  if (is_pause_finding_) return;
  if (path_index_ < path_.size()) {
    const Vec2 left = goal_ - cur_role_data_->Position();
    if (left.x * left.x + left.y * left.y < kNodeReachSquared) {
      const GridNode& reached = *path_[path_index_];
      TargetNextPathNode();
      OnReachGridNode(reached);
      if (is_pause_finding_ || now_state_ != RoleBehaviorState::Run) return;
    }
  }
  const bool arrived = MoveTo(goal_, cur_role_data_->PathSpeed() + rnd_speed_offset_);
  if (arrived && path_index_ == path_.size()) OnReachWaypoint();
}

void PathFinding::StepToPoint() {
  if (!MoveTo(goal_, cur_role_data_->PathSpeed())) return;
  now_state_ = RoleBehaviorState::None;
  const Action finish = std::exchange(finish_path_finding_action_, nullptr);
  finish ? finish() : OnFinishPathFinding();
}

bool PathFinding::MoveTo(Vec2 goal, float speed) {
  const Vec2 from = cur_role_data_->Position();
  const Vec2 to = MoveTowards(from, goal, speed * Clock::Delta());
  FaceTarget(goal - from);
  cur_role_data_->SetPosition(to);
  return to == goal;
}

// The grid's diagonals run level and upright on the screen. Along them one half of the facing
// stays as it was, but the legs still have to move.
void PathFinding::FaceTarget(Vec2 direction) {
  const bool sideways = std::abs(direction.x) > kFacingSlack;
  const bool upright = std::abs(direction.y) > kFacingSlack;
  const Ref<SkeletonAnimation> figure = cur_role_data_->SkeletonAnim();
  if (!figure || (!sideways && !upright)) return;
  if (upright) facing_back_ = direction.y > 0;
  cur_role_data_->SetRenterWalkAnim(facing_back_,
                                    sideways ? direction.x > 0 : figure->ScaleX() < 0);
}

}  // namespace doorstep
