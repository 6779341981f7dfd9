/*
 * Registers a tenant's animator states, each under the text TriggerOf gives for its value, and
 * gives those states their shared walking and stepping. Entering idle asks the tenant's schedule
 * what comes next. In the other states a frame first moves the walk on and then steps the current
 * activity, and a finished walk is reported to that activity too.
 */
#include "characters/tenant/renter_states.h"

#include <array>

#include "characters/activities/sub_state.h"
#include "characters/grid/game_map.h"
#include "characters/tenant/renter_home_states.h"
#include "characters/tenant/renter_moving_states.h"
#include "characters/tenant/renter_outdoor_states.h"
#include "rooms/room_info.h"

namespace doorstep {

std::string_view TriggerOf(RenterStateType state) {
  // The value of the state is the index, so the entries must stay in the enum's order; at() throws
  // for a value past the last entry.
  static constexpr std::array<std::string_view, 11> kTriggers{
      "",        "Idle",    "CheckIn",  "Sleep",     "OutHouse",     "Work",
      "OffWork", "InHouse", "CheckOut", "InTrouble", "PublicService"};
  return kTriggers.at(static_cast<size_t>(state));
}

void AddRenterStates(Animator& animator) {
  using enum RenterStateType;
  const auto name = [](RenterStateType state) { return std::string(TriggerOf(state)); };
  animator.AddState<RenterIdleState>(name(Idle));
  animator.AddState<RenterCheckIn>(name(CheckIn));
  animator.AddState<RenterSleep>(name(Sleep));
  animator.AddState<RenterOutHouse>(name(OutHouse));
  animator.AddState<RenterWork>(name(Work));
  animator.AddState<RenterOffWork>(name(OffWork));
  animator.AddState<RenterInHouse>(name(InHouse));
  animator.AddState<RenterCheckOut>(name(CheckOut));
  animator.AddState<RenterInTrouble>(name(InTrouble));
  animator.AddState<RenterOutPublicService>(name(OutPublicService));
}

void RenterIdleState::OnStateEnter(Animator& animator) {
  animator.Get<RenterStateData>()->CheckNextActionFromIdle();
}

void RenterState::OnStateUpdate(Animator& animator) {
  PathFinding::OnStateUpdate(animator);
  // Tested after the walk has moved, so an activity that ended or began during that step is seen
  // as it now stands.
  if (cur_sub_state_) cur_sub_state_->SubStateUpdate();
}

RoomInfo& RenterState::Room() const { return *Renter().OwnRoom(); }

void RenterState::WalkInRoom(Vec2 position) {
  GotoPosByNodeList(Room().RoomLayer(), position, true);
}

void RenterState::WalkToWorkExit() {
  GotoPosByNodeList(BuildingLayer::Floor0, Renter().WorkPosTrans()->Position(), true);
}

bool RenterState::IsOnGrid() const {
  return CurUseGameMap() && CurUseGameMap()->GetNearestNodeByWorldPos(Renter().Position(), 0);
}

void RenterState::OnFinishPathFinding() {
  PathFinding::OnFinishPathFinding();
  if (cur_sub_state_) cur_sub_state_->OnPathFindingFinish();
}

// The tenant is put back in its room before the base deals with the failure, so whatever follows
// starts from there.
void RenterState::OnWalkFailed() {
  // From off the grid no later walk could start either.
  if (!IsOnGrid()) Renter().SetRenterInHomeForFirst();
  PathFinding::OnWalkFailed();
}

}  // namespace doorstep
