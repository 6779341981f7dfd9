/*
 * Runs one door as a state machine and moves riders through it. OnUpdate takes the timed steps,
 * while the ends of the clips km and gm finish Opening and Closing. Rides are served from the
 * front of the queue, and waiting characters board only a lift that has become empty. On closing,
 * the riders are put off the map and the whole ride is queued at another door, whose own updates
 * carry on from there.
 */
#include "characters/floors/elevator_info.h"

#include "characters/path_finding.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"

namespace doorstep {
namespace {

constexpr double kCallSeconds = 0.6;
constexpr double kStepSeconds = 0.5;  // For getting out, and for getting in.
constexpr int kRiderOrder = 20;

// With an action of its own, a walk's end is not taken for the arrival.
void StepTo(RoleStateData& role, const Object& place) {
  role.GoToPosition(place.Position(), [role = Ref<RoleStateData>(&role)] { role->SetIdleAnim(); });
}

}  // namespace

void ElevatorInfo::AddOneRoleToWaitingZone(Ref<RoleStateData> role) {
  // The size before the append is the newcomer's index, so the first to come gets spot 0.
  SendToWaitingSpot(*role, waiting_elevator_role_list_.size());
  waiting_elevator_role_list_.push_back(role);
  // A ride that is already queued will open the door anyway, and LetWaitersIn queues another if
  // people are left standing.
  if (take_elevator_order_.empty()) AddOneTakeElevatorOrder({Clock::Now() + kCallSeconds, {}});
}

void ElevatorInfo::AddOneTakeElevatorOrder(TakeElevatorData ride) {
  take_elevator_order_.push_back(std::move(ride));
}

void ElevatorInfo::SendToWaitingSpot(RoleStateData& role, size_t spot) const {
  if (spot < out_elevator_pos_tran_array_.size()) {
    StepTo(role, *out_elevator_pos_tran_array_[spot]);
  } else {
    role.SetIdleAnim();
  }
}

void ElevatorInfo::Dismiss(RoleStateData& role) {
  const Ref<RoleStateData> dismissed = &role;
  std::erase(waiting_elevator_role_list_, dismissed);
  size_t rode = std::erase(cur_take_elevator_data_.out_role_list, dismissed);
  for (TakeElevatorData& ride : take_elevator_order_) {
    rode += std::erase(ride.out_role_list, dismissed);
  }
  // Someone who was only waiting, or has already been let out, is on this floor and stays put. A
  // rider may be at kOffMap or in the lift's layer, and has to be brought back.
  if (rode == 0) return;
  role.SetPosition(EnterWaitPoint());
  role.SetRendererLayer(cur_floor_layer_, kRiderOrder, false);
}

void ElevatorInfo::OnStart() {
  elevator_skeleton_anim_->Loop("gm_0");
  elevator_skeleton_anim_->on_complete.Add(this, &ElevatorInfo::OnClipComplete);
}

void ElevatorInfo::OnUpdate() {
  using enum eElevatorState;
  ForgetTheDestroyed();
  const bool due = Clock::Now() >= next_action_time_;
  if (cur_elevator_state_ == Closed) {
    TakeNextRide();
  } else if (cur_elevator_state_ == Opened) {
    LetRidersOut();
    cur_elevator_state_ = WaitInElevator;
  } else if (cur_elevator_state_ == WaitInElevator && due) {
    LetWaitersIn();
    cur_elevator_state_ = WaitForClose;
  } else if (cur_elevator_state_ == WaitForClose && due) {
    elevator_skeleton_anim_->Play("gm");
    cur_elevator_state_ = Closing;
  }
}

void ElevatorInfo::OnClipComplete(const std::string& clip) {
  if (clip == "km") {
    cur_elevator_state_ = eElevatorState::Opened;
    elevator_skeleton_anim_->Loop("km_0");
  } else if (clip == "gm") {
    cur_elevator_state_ = eElevatorState::Closed;
    elevator_skeleton_anim_->Loop("gm_0");
    PassRideOn();
  }
}

void ElevatorInfo::ForgetTheDestroyed() {
  std::erase(waiting_elevator_role_list_, nullptr);
  std::erase(cur_take_elevator_data_.out_role_list, nullptr);
  for (TakeElevatorData& ride : take_elevator_order_) std::erase(ride.out_role_list, nullptr);
}

void ElevatorInfo::TakeNextRide() {
  if (take_elevator_order_.empty() || take_elevator_order_.front().next_open_time >= Clock::Now()) {
    return;
  }
  cur_take_elevator_data_ = std::move(take_elevator_order_.front());
  take_elevator_order_.pop_front();
  const auto& riders = cur_take_elevator_data_.out_role_list;
  // A ride that nobody needs any more is dropped with the door still closed, and the next update
  // looks at the one behind it.
  if (riders.empty() && waiting_elevator_role_list_.empty()) return;
  for (size_t i = 0; i < riders.size(); ++i) {
    riders[i]->SetRendererLayer(cur_floor_layer_, kRiderOrder, true);
    riders[i]->SetPosition(in_elevator_pos_trans_array_.at(i)->Position());
  }
  elevator_skeleton_anim_->Play("km");
  cur_elevator_state_ = eElevatorState::Opening;
}

void ElevatorInfo::LetRidersOut() {
  auto& riders = cur_take_elevator_data_.out_role_list;
  // With no riders next_action_time_ keeps its old value, so nobody waits half a second for an
  // empty lift.
  if (riders.empty()) return;
  const size_t spots = out_elevator_pos_tran_array_.size();
  size_t left = 0;
  // Going backwards keeps the remaining indexes right after an erase. Those who leave take the
  // outside places from the far end, because the waiting fill them from 0: with three places they
  // get 2, 1, 0, then 2 again.
  for (size_t i = riders.size(); i-- > 0;) {
    const Ref<RoleStateData> rider = riders[i];
    if (rider->TargetElevator()->CurFloorLayer() != cur_floor_layer_) continue;
    riders.erase(riders.begin() + static_cast<ptrdiff_t>(i));
    // The floor counts from now, in case the rider is called away on the threshold.
    rider->SetRendererLayer(cur_floor_layer_, kRiderOrder, false);
    const Vec2 spot = out_elevator_pos_tran_array_.at(spots - 1 - left++ % spots)->Position();
    rider->GoToPosition(spot, [rider] { rider->OnOutTargetElevator(); });
  }
  next_action_time_ = Clock::Now() + kStepSeconds;
}

void ElevatorInfo::LetWaitersIn() {
  auto& waiting = waiting_elevator_role_list_;
  auto& riders = cur_take_elevator_data_.out_role_list;
  if (waiting.empty()) return;
  // A ride that still carries someone goes on without taking anyone in.
  const bool boarding = riders.empty();
  if (boarding) {
    for (const Ref<Object>& place : in_elevator_pos_trans_array_) {
      if (waiting.empty()) break;
      RoleStateData& role = *riders.emplace_back(waiting.front());
      waiting.erase(waiting.begin());
      role.SetRendererLayer(role.CurFloor(), kRiderOrder, true);
      StepTo(role, *place);
    }
    for (size_t i = 0; i < waiting.size(); ++i) SendToWaitingSpot(*waiting[i], i);
    next_action_time_ = Clock::Now() + kStepSeconds;
  }
  // Whoever is left must have a ride to come. With two inside places and five waiting, two board,
  // three move up to spots 0 to 2, and a ride is queued for them. If nobody could board, a ride
  // already in the queue will do.
  if (!waiting.empty() && (boarding || take_elevator_order_.empty())) {
    AddOneTakeElevatorOrder({Clock::Now(), {}});
  }
}

void ElevatorInfo::PassRideOn() {
  // This runs at the end of a clip, so the sweep in OnUpdate may be out of date, and the riders
  // are dereferenced below.
  ForgetTheDestroyed();
  TakeElevatorData ride = std::exchange(cur_take_elevator_data_, {});
  // Upward first, and the nearest first.
  const auto rank = [this](const Ref<ElevatorInfo>& door) {
    const int rise = FloorNumber(door->CurFloorLayer()) - FloorNumber(cur_floor_layer_);
    // false sorts before true, so going up wins. From floor 2 with riders for 5, 3 and 1 the pairs
    // are (false, 3), (false, 1) and (true, 1), and the ride goes to 3.
    return std::pair(rise <= 0, std::abs(rise));
  };
  Ref<ElevatorInfo> next;
  for (const Ref<RoleStateData>& rider : ride.out_role_list) {
    rider->SetPosition(kOffMap);
    // Someone who was still stepping in would otherwise walk back from there.
    if (const auto state = rider->CurrentState()) state->StopWalking();
    rider->SetIdleAnim();
    if (!next || rank(rider->TargetElevator()) < rank(next)) next = rider->TargetElevator();
  }
  // The ride keeps its old next_open_time, which has passed, so it adds no delay at the next door.
  // Without riders the ride ends here.
  if (next) next->AddOneTakeElevatorOrder(std::move(ride));
}

REGISTER_COMPONENT(ElevatorInfo);

}  // namespace doorstep
