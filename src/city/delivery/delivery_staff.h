#pragma once

#include "characters/path_finding.h"
#include "characters/role_state_data.h"
#include "city/delivery/delivery_order.h"
#include "platform/base/signal.h"

namespace doorstep {

class AudioEmitter;
class DeliveryCenterBuild;
class SkeletonAnimation;

enum class DeliveryStaffStateType : int {
  Idle = 0,          // at the centre, free
  DeliverGoods = 1,  // carrying an order
  Goback = 2,        // handed over, on the way back
  NotAvailable = 3,  // gone
};

// A courier of a delivery centre. Given an order it walks to its own bike, rides to the tenant's
// door (walking where the grid says the bike cannot go), rings, and is paid at the end of the
// hand-over; then it rides back, parks and walks to its waiting spot. A temporary courier leaves
// when its time is up and it has nothing in hand.
//
// Parts of the template: DeliveringFlagObj and GobackingFlagObj, the markers over its head, and
// the emitters BeginDeliveryEmitter and CallEmitter, all optional. Its clips: "kc" and "tc"
// (mounting, dismounting, with "_b" forms), "sm" (the hand-over), "che_zou" and "che_zou_b"
// (riding), and the walks. The bike's: "xh1" parked, "xh2" and "xh2_b" left at a door.
class DeliveryStaffStateData final : public RoleStateData {
 public:
  bool IsTmpStaff() const { return StaffExistTime >= 0; }

  void Init() override;
  void SetPlayerIdle() override;
  void SetStaffState(DeliveryStaffStateType state);
  void OnReceiveOneOrder(const DeliveryOrder& order);
  // The hand-over is over: the centre pays, and the courier heads back.
  void SuccessDeliveryOrder();
  // Its room is gone: the order is dropped and the courier comes back.
  void AbandonDeliveryOrder();
  // One second less for a temporary courier.
  void RefreshStaffExistTime();
  // Gone, or going now that its time is up with nothing in hand.
  bool CheckStaffIsNotAvailable();
  void OnSoundVolChange();
  void SetDeliveryCenterMotorState(bool show);

  // The trip's moments.
  void OnPickupMotor();
  void OnReachRenterHome();
  void OnBackCenter();
  // Mounts or dismounts; the clip's first lap ends the pause.
  void SetChangeMotorStateAnim();
  void SetContinueWalkAnim();
  void SetRenterWalkAnim(bool back, bool flip_x) override;
  void SetRendererLayer(BuildingLayer room_layer, int sort_in_layer, bool only_render) override;
  // Plays a clip once; without it, the trip goes on as if it had ended.
  void PlayOnce(std::string_view clip);

  Vec2 StayInCenterPos{0};
  Ref<Object> PickupMotorTrans;
  Ref<Object> MotorParentTrans;
  int StaffExistTime = -1;
  Ref<DeliveryCenterBuild> OwnerCenterBuild;
  DeliveryStaffStateType CurStateType = DeliveryStaffStateType::Idle;
  DeliveryOrder CurOrderInfo;
  int StaffIndex = 0;
  bool IsInMotor = false;
  bool IsBack = false;
  bool IsFlipX = false;

  // Heard by the trip: the name of each clip that completes.
  Signal<const std::string&> clip_completed;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnClipComplete(const std::string& name);
  Ref<SkeletonAnimation> Bike() const;

  OptionalChild<Object> delivering_flag_{this, "DeliveringFlagObj"};
  OptionalChild<Object> gobacking_flag_{this, "GobackingFlagObj"};
  OptionalChild<AudioEmitter> begin_delivery_emitter_{this, "BeginDeliveryEmitter"};
  OptionalChild<AudioEmitter> call_emitter_{this, "CallEmitter"};
};

// The courier's trip, leg by leg: to the bike, to the door, back to the bike, back to its spot.
class StaffGoDeliveryOrder final : public PathFinding {
 public:
  enum class DeliverySubType { None, GoPickupMotor, GoAddress, GoReturnMotor, GoCenterIdle };

  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
  DeliverySubType CurGoType() const { return cur_go_type_; }

 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
  void OnReachGridNode(const GridNode& node) override;
  void OnWalkFailed() override;
  void SetInitState();
  void DoNextAction();
  void ChangeStaffMotorState();
  void StateComplete(const std::string& name);
  Ref<DeliveryStaffStateData> Courier() const { return CurRoleAs<DeliveryStaffStateData>(); }

  DeliverySubType cur_go_type_ = DeliverySubType::None;
};

}  // namespace doorstep
