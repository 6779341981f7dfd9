#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/renter_state_type.h"
#include "characters/route.h"
#include "platform/animation/animator.h"
#include "platform/scene/parts.h"

namespace doorstep {

class ElevatorInfo;
class FloorBase;
class PathFinding;
class RoomInfo;
class SkeletonAnimation;
class SortingGroup;
enum class GameMapType : int;

// The base of everyone who moves about a district: tenants, pets, staff and vehicles. It holds the
// figure, the floor and the lift that the character is heading for. What the character does is up
// to the states of its animator (see PathFinding), which a subclass adds in its creation hook and
// chooses between; one of them is called "Idle".
//
// Attributes: speed, in world units a second. The figure is the first SkeletonAnimation on or
// under the object.
class RoleStateData : public Component {
 public:
  // One window of a schedule, in minutes of the day. The run-time pair is that of the present run.
  struct TimeData {
    std::string trigger_name;
    int64_t begin_time = 0;
    int64_t end_time = 0;
    int64_t run_time_begin_time = 0;
    int64_t run_time_end_time = 0;
  };

  // A window may pass midnight; one that ends as it begins is never open.
  static bool InTimeRange(int64_t time, int64_t begin_time, int64_t end_time);

  RoleStateData();

  virtual void Init() { force_next_state_ = RenterStateType::InValid; }
  virtual Ref<RoomInfo> OwnRoom() const { return own_room_; }
  virtual void OnRoleBeFired() {}

  // States

  // None while idle.
  Ref<PathFinding> CurrentState() const { return current_state_; }
  // Set for someone who was here already: the next state puts them in place with no walk.
  bool FirstInit() const { return first_init_; }
  void SetFirstInit(bool first_init) { first_init_ = first_init; }
  RenterStateType ForceNextState() const { return force_next_state_; }
  void SetForceNextState(RenterStateType state) { force_next_state_ = state; }
  // Ends the state and asks for the schedule's next entry, unless a lift is involved.
  virtual void GoToNextState();
  virtual void SetPlayerIdle();
  virtual void SetAndResetOtherTriggers(std::string_view trigger_name);

  // The figure. A clip that it lacks is ignored, and a loop that is playing is not restarted.

  Ref<SkeletonAnimation> SkeletonAnim() const;
  void SetAnimByName(std::string_view name, bool loop);
  void PlayAnim(std::string_view name, int scale_x, Vec2 position, bool loop);
  virtual void SetIdleAnim();
  virtual void SetRenterWalkAnim(bool back, bool flip_x);
  virtual void SetRenterAnimFlipReset(int flip);
  void ShowBuffVFX(bool open);

  // While set, it is asked instead of SetRenterWalkAnim's own choice.
  std::function<void(bool back, bool flip_x)> set_walk_animation_action;

  // Floors and rooms

  // The stairs or lifts of the building that it lives in, if it lives in one.
  virtual Ref<FloorBase> OwnBuildingFloor() const;
  BuildingLayer CurFloor() const { return cur_floor_; }
  // These two leave alone what is given as NoValid, or as an order of 0 or less.
  void OnlySetRoomLayer(BuildingLayer room_layer);
  virtual void SetRendererLayer(BuildingLayer room_layer, int sort_in_layer, bool only_render);
  void OnRoleRoomStateChange(RoomState room_state);
  virtual void OnEnterRoom() {}
  virtual void OnExitRoom() {}

  // Walking. The orders give false while no state runs.

  float PathSpeed() const { return path_speed_; }
  void SetPathSpeed(float speed) { path_speed_ = speed; }
  GameMapType UseGameMapType() const { return use_game_map_type_; }
  // In a straight line.
  bool GoToPosition(Vec2 position, Action finish_action);
  // Over the grid, to one after another.
  bool GoToPositionByPosList(const std::vector<Vec2>& positions);
  bool IsPlayerInPathFinding() const;

  // Lifts

  // The door at which the ride ends; set from the making of the route until then.
  Ref<ElevatorInfo> TargetElevator() const { return target_elevator_; }
  void SetWaitingElevatorInfo(Ref<ElevatorInfo> waiting_elevator, Ref<ElevatorInfo> target_elevator,
                              BuildingLayer target_layer, Vec2 target_pos);
  void AddWaitingElevator();
  void OnOutTargetElevator();
  // Gives up the wait or the ride, if there is one.
  void LeaveElevator();

 protected:
  struct WalkClips {
    std::string_view front, back;
  };
  static constexpr WalkClips kOutdoorWalk{"pao", "pao_b"};
  static constexpr WalkClips kIndoorWalk{"zou", "zou_b"};

  virtual WalkClips CurrentWalkClips() const { return kOutdoorWalk; }

  Child<Animator> animator_{this, "."};
  mutable Ref<RoomInfo> own_room_;
  GameMapType use_game_map_type_;

 private:
  friend class PathFinding;

  Value<float> path_speed_{this, "speed", 2.f};
  mutable Ref<SkeletonAnimation> skeleton_anim_;
  // Its own sorting group, asked for at every turn of a walk: looked for again only when its
  // components change.
  Ref<SortingGroup> OwnSortingGroup();
  Ref<SortingGroup> sorting_group_;
  size_t sorting_group_looked_among_ = 0;
  bool had_sorting_group_ = false;
  Ref<PathFinding> current_state_;
  bool first_init_ = false;
  RenterStateType force_next_state_ = RenterStateType::InValid;
  BuildingLayer cur_floor_ = BuildingLayer::Floor0;

  Ref<ElevatorInfo> target_elevator_;
  Ref<ElevatorInfo> waiting_elevator_;
  Vec2 target_pos_{0};
  BuildingLayer target_layer_ = BuildingLayer::Floor0;
};

}  // namespace doorstep
