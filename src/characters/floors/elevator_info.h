#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/animation/skeleton_animation.h"
#include "platform/scene/parts.h"
#include "tables/enums.h"

namespace doorstep {

class RoleStateData;

enum class eElevatorState { Closed, Opening, Opened, WaitInElevator, WaitForClose, Closing };

// One ride, passed from door to door.
struct TakeElevatorData {
  double next_open_time = 0;
  std::vector<Ref<RoleStateData>> out_role_list;  // The riders, in boarding order.
};

// A lift's door on one floor. There is no car: a door opens for each ride in its queue, lets riders
// out and in, and on closing hands the ride to the next door that one of them wants.
//
// Attribute: floor. Children: "Door" (a skeleton with the clips km, km_0, gm and gm_0),
// "WaitPoint", and the lists of places "Inside" and "Outside".
class ElevatorInfo : public Component {
 public:
  BuildingLayer CurFloorLayer() const { return cur_floor_layer_; }
  Vec2 EnterWaitPoint() const { return enter_wait_point_trans_->Position(); }
  eElevatorState State() const { return cur_elevator_state_; }

  void AddOneRoleToWaitingZone(Ref<RoleStateData> role);
  void AddOneTakeElevatorOrder(TakeElevatorData ride);
  // Strikes the character off this door's lists. A rider is put down in front of it.
  void Dismiss(RoleStateData& role);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnClipComplete(const std::string& clip);
  void ForgetTheDestroyed();
  void TakeNextRide();
  void LetRidersOut();
  void LetWaitersIn();
  void PassRideOn();
  void SendToWaitingSpot(RoleStateData& role, size_t spot) const;

  Value<BuildingLayer> cur_floor_layer_{this, "floor", BuildingLayer::Floor1};
  Child<SkeletonAnimation> elevator_skeleton_anim_{this, "Door"};
  Children<Object> in_elevator_pos_trans_array_{this, "Inside"};
  Children<Object> out_elevator_pos_tran_array_{this, "Outside"};
  Child<Object> enter_wait_point_trans_{this, "WaitPoint"};

  eElevatorState cur_elevator_state_ = eElevatorState::Closed;
  std::vector<Ref<RoleStateData>> waiting_elevator_role_list_;
  std::deque<TakeElevatorData> take_elevator_order_;
  TakeElevatorData cur_take_elevator_data_;
  double next_action_time_ = 0;
};

}  // namespace doorstep
