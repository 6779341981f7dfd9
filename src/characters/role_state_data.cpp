/*
 * Gives every moving character its figure, sorting, walking orders and lift bookkeeping. Walking
 * is handed to current_state_, so without a running state an order is refused. A lift ride is
 * recorded by SetWaitingElevatorInfo, joined by AddWaitingElevator, and closed either by
 * OnOutTargetElevator, which resumes the walk, or by LeaveElevator, which drops it.
 */
#include "characters/role_state_data.h"

#include "characters/floors/elevator_info.h"
#include "characters/grid/game_map.h"
#include "characters/path_finding.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/scene/template.h"
#include "rooms/building_unit.h"
#include "rooms/room_info.h"

namespace doorstep {

bool RoleStateData::InTimeRange(int64_t time, int64_t begin_time, int64_t end_time) {
  // The window passes midnight. From 1320 to 360, minutes 1380 and 300 are inside and 720 is not;
  // the end minute itself is outside in both forms.
  if (end_time < begin_time) return time < end_time || time >= begin_time;
  return begin_time <= time && time < end_time;
}

RoleStateData::RoleStateData() : use_game_map_type_(GameMapType::eRole) {}

void RoleStateData::GoToNextState() {
  // The door stays set until the ride ends or is given up, so a character is not pulled out of its
  // state halfway through a lift.
  if (target_elevator_) return;
  // A forced InTrouble must survive to the next state; anything else is replaced by the request
  // for the next action.
  if (force_next_state_ != RenterStateType::InTrouble) {
    force_next_state_ = RenterStateType::NextAction;
  }
  if (current_state_) current_state_->EndState();
}

void RoleStateData::SetPlayerIdle() {
  // From here until another state runs, GoToPosition and GoToPositionByPosList return false.
  current_state_ = nullptr;
  SetAndResetOtherTriggers("Idle");
  SetAnimByName("huxi", true);
  LeaveElevator();
}

void RoleStateData::SetAndResetOtherTriggers(std::string_view trigger_name) {
  animator_->SetTrigger(trigger_name);
}

Ref<SkeletonAnimation> RoleStateData::SkeletonAnim() const {
  // Kept once found. While there is no figure, each call searches again, so one that is added
  // later is still picked up.
  if (!skeleton_anim_) skeleton_anim_ = GetObject().GetInChildren<SkeletonAnimation>(true);
  return skeleton_anim_;
}

void RoleStateData::SetAnimByName(std::string_view name, bool loop) {
  const Ref<SkeletonAnimation> figure = SkeletonAnim();
  // Only loops are spared a restart: a one-shot clip starts over even if it is the one playing. An
  // early return also leaves the time scale untouched.
  if (!figure || (loop && figure->AnimationName() == name) || !figure->HasAnimation(name)) return;
  figure->SetAnimation(0, name, loop);
  figure->SetTimeScale(1);
}

void RoleStateData::PlayAnim(std::string_view name, int scale_x, Vec2 position, bool loop) {
  SetAnimByName(name, loop);
  // The qualified call bypasses a subclass's override, so scale_x reaches the figure as given.
  RoleStateData::SetRenterAnimFlipReset(scale_x);
  SetPosition(position);
}

void RoleStateData::SetIdleAnim() { SetAnimByName("huxi", true); }

void RoleStateData::SetRenterWalkAnim(bool back, bool flip_x) {
  // Asked in every step of every walker: the figure is looked up once, and the clip it already
  // plays is not looked for again.
  const Ref<SkeletonAnimation> figure = SkeletonAnim();
  if (!figure) return;
  // The action takes over completely: neither the clip nor the flip below is applied, so it has to
  // set both itself.
  if (set_walk_animation_action) return Call(set_walk_animation_action, back, flip_x);
  const WalkClips clips = CurrentWalkClips();
  const std::string_view clip = back ? clips.back : clips.front;
  if (figure->AnimationName() != clip) SetAnimByName(clip, true);
  figure->SetScaleX(flip_x ? -1.f : 1.f);
}

void RoleStateData::SetRenterAnimFlipReset(int flip) {
  if (const auto figure = SkeletonAnim()) figure->SetScaleX(static_cast<float>(flip));
}

void RoleStateData::ShowBuffVFX(bool open) {
  Ref<Object> holder = GetObject().Find("LeaderVFX");
  if (!holder) {
    // Switching off an effect that was never made creates nothing. Once made, the holder stays and
    // its first child is only switched on and off.
    if (!open) return;
    holder = Object::Create("LeaderVFX", ObjectRef());
    Template::Find("Prefabs/Leader/LeaderVFXPrefab").Instantiate(holder);
  }
  if (holder->ChildCount() > 0) holder->ChildAt(0)->SetActive(open);
}

Ref<FloorBase> RoleStateData::OwnBuildingFloor() const {
  const Ref<RoomInfo> room = OwnRoom();
  return room && room->OwnerUnit() ? room->OwnerUnit()->BuildingFloor() : nullptr;
}

void RoleStateData::OnlySetRoomLayer(BuildingLayer room_layer) {
  if (room_layer != BuildingLayer::NoValid) cur_floor_ = room_layer;
}

void RoleStateData::SetRendererLayer(BuildingLayer room_layer, int sort_in_layer,
                                     bool only_render) {
  if (!only_render) OnlySetRoomLayer(room_layer);
  // A sorting group takes precedence, since it orders everything beneath it as one; without one,
  // the figure itself is sorted.
  Ref<Sortable> sorted = OwnSortingGroup();
  if (!sorted) sorted = SkeletonAnim();
  if (!sorted) return;
  if (sort_in_layer > 0) sorted->SetSortingOrder(sort_in_layer);
  // The enum's name serves as the sorting layer's name, so renaming a BuildingLayer value means
  // renaming the layer as well.
  if (room_layer != BuildingLayer::NoValid) sorted->SetSortingLayer(EnumName(room_layer));
}

Ref<SortingGroup> RoleStateData::OwnSortingGroup() {
  const size_t count = GetObject().Components().size();
  // A search that finds nothing is remembered too, through the component count. The second test
  // catches a group that was held and has since gone.
  if (count != sorting_group_looked_among_ || (had_sorting_group_ && !sorting_group_)) {
    sorting_group_ = Get<SortingGroup>();
    had_sorting_group_ = static_cast<bool>(sorting_group_);
    sorting_group_looked_among_ = count;
  }
  return sorting_group_;
}

void RoleStateData::OnRoleRoomStateChange(RoomState room_state) {
  if (room_state == RoomState::kEntered) OnEnterRoom();
  if (room_state == RoomState::kLeft) OnExitRoom();
}

bool RoleStateData::GoToPosition(Vec2 position, Action finish_action) {
  // A refused order is dropped: finish_action is neither kept nor run.
  if (!current_state_) return false;
  current_state_->RunByPoint(position, std::move(finish_action));
  return true;
}

bool RoleStateData::GoToPositionByPosList(const std::vector<Vec2>& positions) {
  if (!current_state_) return false;
  current_state_->GotoPosByNodeList(positions);
  return true;
}

bool RoleStateData::IsPlayerInPathFinding() const {
  return current_state_ && current_state_->FindingPath();
}

void RoleStateData::SetWaitingElevatorInfo(Ref<ElevatorInfo> waiting_elevator,
                                           Ref<ElevatorInfo> target_elevator,
                                           BuildingLayer target_layer, Vec2 target_pos) {
  waiting_elevator_ = waiting_elevator;
  target_elevator_ = target_elevator;
  target_layer_ = target_layer;
  target_pos_ = target_pos;
}

void RoleStateData::AddWaitingElevator() {
  if (waiting_elevator_) waiting_elevator_->AddOneRoleToWaitingZone(this);
}

void RoleStateData::OnOutTargetElevator() {
  // Cleared before walking on, so that a new route can record its own lift without having it
  // wiped, and GoToNextState is free to act again.
  target_elevator_ = waiting_elevator_ = nullptr;
  if (current_state_) current_state_->GotoPosByNodeList(target_layer_, target_pos_, true);
}

void RoleStateData::LeaveElevator() {
  if (!target_elevator_) return;
  // Every door is told, not just the two held here. The check above spares characters with no lift
  // this search of the whole scene.
  for (const Ref<ElevatorInfo>& door : FindAllOfType<ElevatorInfo>()) door->Dismiss(*this);
  target_elevator_ = waiting_elevator_ = nullptr;
}

}  // namespace doorstep
