#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "characters/role_state_data.h"
#include "platform/animation/animator.h"

namespace doorstep {

class CommonTalking;
class GameMap;
class ISubState;
class RenterStateData;
struct GridNode;

enum class RoleBehaviorState { Run, RunByPoint, None };

// The base of every state in which a character does something. On entry it starts the subclass's
// work; it then walks the character wherever it is sent, by stairs and lifts as needed, and reports
// the arrival. It may run one activity at a time. EndState sends the character back to idle, where
// its schedule chooses the next state.
class PathFinding : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

  // A subclass may put the end off, until its activity is over.
  virtual void EndState();
  // Breaks off the activity too.
  virtual void ForceEndState();
  bool InState() const { return in_state_; }
  bool CanExitState() const { return can_exit_state_; }
  void SetCanExitState(bool can_exit) { can_exit_state_ = can_exit; }

  // The character; or the same as one of its kinds, and none if it is of another.
  Ref<RoleStateData> CurRoleData() const { return cur_role_data_; }
  Ref<RenterStateData> CurRenterData() const { return cur_renter_data_; }
  template <class Kind>
  Ref<Kind> CurRoleAs() const {
    return cur_role_data_.As<Kind>();
  }

  // Walking. Each order replaces the last; one that cannot be carried out ends in OnWalkFailed.

  // To the grid point of a position on a floor.
  void GotoPosByNodeList(BuildingLayer floor_layer, Vec2 position, bool set_layer);
  // To one position after another, on the present floor.
  void GotoPosByNodeList(const std::vector<Vec2>& positions);
  // In a straight line, whatever the grid says. The action is called instead of the arrival hook.
  void RunByPoint(Vec2 point, Action finish_action);
  void StopWalking();
  RoleBehaviorState NowState() const { return now_state_; }
  bool FindingPath() const { return now_state_ != RoleBehaviorState::None; }
  // Holds a walk over the grid.
  void SetPauseFinding(bool pause) { is_pause_finding_ = pause; }
  bool IsPauseFinding() const { return is_pause_finding_; }
  // Added to the speed over the grid; drawn anew at each entry.
  float RndSpeedOffset() const { return rnd_speed_offset_; }
  void SetRndSpeedOffset(float offset) { rnd_speed_offset_ = offset; }
  // Plays the walk that suits the direction.
  void FaceTarget(Vec2 direction);
  void SetAnimByName(std::string_view name, bool loop);

  std::function<void(PathFinding&)> on_path_finding_finish_callback;

  // The activity

  Ref<ISubState> CurSubState() const { return cur_sub_state_; }
  void ExitSubState();

  // Effects, talk and sounds

  void PlayChangeEffect();
  // Perhaps a remark on the room's piece of this type.
  Ref<CommonTalking> ShowRoomTalking(FurnitureType type);
  // None while the room panel is shut.
  static Ref<RoomInfo> RoomOnPanel();
  // One of the sounds of life at home, by its number in the sound bank.
  static void PlayRoomSound(int index);
  // Whether the room panel is open on the character's own room.
  bool CanPlayInteractSound() const;
  // The room panel asks for the sound of whatever the tenant, or the pet, is doing.
  virtual void PlayInteractSound() {}
  virtual void PlayPetInteractSound() {}
  // Unless the room panel shows another room, whose sounds they then are.
  void StopInteractSounds() const;

 protected:
  // One of these two starts the state's work: the first when the character is to be put in place.
  virtual void SetFirstInitState() {}
  virtual void SetNormalAction() {}
  // A waypoint is reached.
  virtual void OnPreRunToNextNode(const RunToNode& node);
  // A node of a path is reached.
  virtual void OnReachGridNode(const GridNode& node);
  // The walk's end is reached.
  virtual void OnFinishPathFinding();
  // Comes a moment after the failure. The base ends the activity, or with none the state.
  virtual void OnWalkFailed();
  // The last step of ForceEndState. The base sets the character idle without asking EndState.
  virtual void FinishForcedEnd();

  // Owns what must not outlast this stay in the state, such as its delayed calls.
  Owner Stay() const { return stay_ ? &*stay_ : nullptr; }
  // Begins a run of the activity, which calls back when it is over.
  void StartSubState(ISubState& activity, Action on_exit);
  Ref<GameMap> CurUseGameMap() const { return cur_use_game_map_; }

  Ref<ISubState> cur_sub_state_;
  int last_act_idx_ = -1;
  bool need_finish_state_ = false;  // End as soon as the activity has.

 private:
  void Leave();
  void RunToNextNode();
  bool RunTo(Vec2 point);
  void FailWalk();
  void StepOnGrid();
  void StepToPoint();
  void TargetNextPathNode();
  bool MoveTo(Vec2 goal, float speed);
  void OnReachWaypoint();

  Ref<RoleStateData> cur_role_data_;
  Ref<RenterStateData> cur_renter_data_;
  Ref<GameMap> cur_use_game_map_;
  std::optional<Tracked> stay_;
  bool in_state_ = false;
  bool can_exit_state_ = true;

  RoleBehaviorState now_state_ = RoleBehaviorState::None;
  float rnd_speed_offset_ = 0;
  bool is_pause_finding_ = false;
  bool facing_back_ = false;
  std::optional<Tracked> failed_walk_;

  std::deque<RunToNode> route_;        // The first is being walked to.
  std::vector<const GridNode*> path_;  // To that waypoint.
  size_t path_index_ = 0;  // The node being walked to; past the end on the last stretch.
  Vec2 goal_{0};
  Action finish_path_finding_action_;
};

}  // namespace doorstep
