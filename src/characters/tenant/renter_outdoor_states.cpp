/*
 * Takes tenants outdoors for errands and for work. An errand counts its turns in last_act_idx_:
 * DoNextAction raises it, the subclass picks the activity for that turn, and the activity's end
 * calls DoNextAction again. Work instead hides the tenant off the map and brings it back at the
 * work exit when the state is left.
 */
#include "characters/tenant/renter_outdoor_states.h"

#include "characters/activities/activity_factory.h"
#include "characters/floors/floor_base.h"
#include "core/session/time_manager.h"
#include "platform/base/random.h"
#include "rooms/building_unit.h"
#include "rooms/room_info.h"

namespace doorstep {
namespace {

constexpr int kDoorstepOrder = 20;
constexpr int kWorkExitOrder = 3;

}  // namespace

void RenterErrand::SetFirstInitState() {
  Renter().SetPosition(Room().OwnerUnit()->BuildingFloor()->GetFirstFloorEntryPos(Room().RoomID()));
  Renter().SetRendererLayer(BuildingLayer::Floor0, kDoorstepOrder, false);
  DoNextAction();
}

void RenterErrand::DoNextAction() {
  if (!InState()) return;
  // Must be emptied before EndState is called, which would otherwise take the finished activity
  // for a running one.
  cur_sub_state_ = nullptr;
  if (need_finish_state_) return EndState();
  ++last_act_idx_;
  BeginNextActivity();
}

void RenterErrand::Begin(ISubState& activity) {
  StartSubState(activity, [this] { DoNextAction(); });
}

// Ends at once when nothing is running, breaks off an activity that allows it, and otherwise
// leaves a note that DoNextAction acts on when the activity is over.
void RenterErrand::EndState() {
  if (!cur_sub_state_) {
    RenterState::EndState();
  } else if (cur_sub_state_->CheckCanInterruptState()) {
    ForceEndState();
  } else {
    need_finish_state_ = true;
  }
}

void RenterOutHouse::SetFirstInitState() {
  // With a pet that can go out, the errand starts inside the room and not at the building's entry.
  if (!Renter().HasPetGoOut()) return RenterErrand::SetFirstInitState();
  Renter().SetRenterInHomeForFirst();
  SetNormalAction();
}

void RenterOutHouse::BeginNextActivity() {
  // Only turn 0 has a visit. On turn 1, or with no outing for this window, the tenant moves on to
  // its next state.
  ISubState* visit = last_act_idx_ == 0 ? Renter().CurOuting() : nullptr;
  visit ? Begin(*visit) : Renter().GoToNextState();
}

RenterOutPublicService::RenterOutPublicService() : stroll_state_(MakeStroll()) {}

void RenterOutPublicService::BeginNextActivity() {
  // The amenity is visited on turn 0 only; later turns, and a tenant without one, get the stroll,
  // which repeats until the state ends.
  ISubState* visit = last_act_idx_ == 0 ? Renter().CurSubStateGoPublicService() : nullptr;
  if (ISubState* activity = visit ? visit : stroll_state_.get()) Begin(*activity);
}

void RenterCommute::SetRenterOffworkPos() {
  // A tenant still on the grid never went off the map, so it is not moved to the exit.
  if (IsOnGrid()) return Renter().GoToNextState();
  Renter().SetRendererLayer(BuildingLayer::Default, kWorkExitOrder, true);
  Renter().SetPosition(Renter().WorkPosTrans()->Position());
}

void RenterWork::OnFinishPathFinding() {
  RenterState::OnFinishPathFinding();
  Renter().SetIdleAnim();
  // Moved off the map only on arrival, so the walk to the exit stays visible.
  Renter().SetPosition(kOffMap);
}

void RenterWork::OnStateExit(Animator& animator) {
  RenterState::OnStateExit(animator);
  SetRenterOffworkPos();
}

void RenterOffWork::SetNormalAction() {
  const auto pause = static_cast<float>(Random::Range(0, 3));
  TimeManager::Instance().RegisterDelayFuncEvent(Stay(), pause,
                                                 [this] { Renter().GoToNextState(); });
  SetRenterOffworkPos();
}

}  // namespace doorstep
