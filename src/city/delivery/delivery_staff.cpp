/*
 * Carries a courier through one delivery, from taking an order to standing at its waiting spot
 * again. OnReceiveOneOrder stores the order and fires the trigger of the trip state, which walks
 * four legs in a fixed order. Where the courier mounts, dismounts or hands over, the walk is
 * paused and a clip is played; the clip's end comes back through clip_completed and lets the trip
 * go on. The courier holds what both sides share: the order in hand, whether it is riding, and
 * which way it faces. Payment, dropping an order and saving are left to the centre.
 */
#include "city/delivery/delivery_staff.h"

#include "characters/grid/game_map.h"
#include "characters/grid/map_grid.h"
#include "city/delivery/delivery_center_build.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/random.h"
#include "rooms/room_manager.h"
#include "save/values/settings.h"

namespace doorstep {
namespace {

// Both the name of the trip's state in OnCreate and the trigger fired in OnReceiveOneOrder, so the
// two cannot drift apart.
constexpr std::string_view kTripTrigger = "GoDeliveryOrder";

}  // namespace

REGISTER_COMPONENT(DeliveryStaffStateData, Animator);

// The courier

void DeliveryStaffStateData::OnCreate() {
  SetPathSpeed(3);
  animator_->AddState("Idle");
  animator_->AddState<StaffGoDeliveryOrder>(std::string(kTripTrigger));
  animator_->SetDefaultState("Idle");
}

void DeliveryStaffStateData::OnStart() {
  if (const Ref<SkeletonAnimation> figure = SkeletonAnim()) {
    figure->on_complete.Add(this, &DeliveryStaffStateData::OnClipComplete);
  }
  OnSoundVolChange();
}

void DeliveryStaffStateData::Init() {
  RoleStateData::Init();
  // A district without a couriers' grid lets them walk the tenants'.
  const Ref<GameMapManager> maps = GameMapManager::Instance();
  use_game_map_type_ = maps && maps->GetGameMap(GameMapType::eDeliveryStaff)
                           ? GameMapType::eDeliveryStaff
                           : GameMapType::eRole;
  if (delivering_flag_) delivering_flag_->SetActive(false);
  if (gobacking_flag_) gobacking_flag_->SetActive(false);
  // Goes through SetStaffState, so an owner that is set before Init hears of a staff change here.
  SetPlayerIdle();
}

void DeliveryStaffStateData::SetPlayerIdle() { SetStaffState(DeliveryStaffStateType::Idle); }

// The new state is stored first and the centre told last, so a listener reads the new value.
// DeliverGoods has no branch, because its marker appears only once the courier reaches the bike.
void DeliveryStaffStateData::SetStaffState(DeliveryStaffStateType state) {
  CurStateType = state;
  if (state == DeliveryStaffStateType::NotAvailable) {
    SetDeliveryCenterMotorState(false);
    GetObject().Destroy();
  } else if (state == DeliveryStaffStateType::Goback) {
    if (delivering_flag_) delivering_flag_->SetActive(false);
    if (gobacking_flag_) gobacking_flag_->SetActive(true);
  } else if (state == DeliveryStaffStateType::Idle) {
    // The call must name the base class: a plain SetPlayerIdle would come back through the
    // override into this method without end.
    RoleStateData::SetPlayerIdle();
  }
  if (OwnerCenterBuild) OwnerCenterBuild->CenterStaffChangedCallback.Emit();
}

// The order must not be null. It is in CurOrderInfo before the trigger is set, because the trip
// reads the room to visit from there. Order and courier then point at each other until the courier
// lets go of the order.
void DeliveryStaffStateData::OnReceiveOneOrder(const DeliveryOrder& order) {
  SetStaffState(DeliveryStaffStateType::DeliverGoods);
  CurOrderInfo = order;
  order->StaffData = this;
  SetAndResetOtherTriggers(kTripTrigger);
}

void DeliveryStaffStateData::SuccessDeliveryOrder() {
  // The order leaves the courier's hands before the centre is called, so a second call finds
  // nothing and cannot complete the same order twice. It is the order's own centre that completes
  // it, not OwnerCenterBuild.
  const DeliveryOrder order = std::exchange(CurOrderInfo, nullptr);
  if (order && order->BelongDeliveryCenterBuild) {
    order->BelongDeliveryCenterBuild->CompleteOneOrder(order, IsTmpStaff());
  }
  SetStaffState(DeliveryStaffStateType::Goback);
}

void DeliveryStaffStateData::AbandonDeliveryOrder() {
  const DeliveryOrder order = std::exchange(CurOrderInfo, nullptr);
  if (order && order->BelongDeliveryCenterBuild) {
    order->BelongDeliveryCenterBuild->DropOrder(order);
  }
  SetStaffState(DeliveryStaffStateType::Goback);
  if (!OwnerCenterBuild) return;
  // Saved last, once the order is out of the courier's hands and the state is Goback. Temporary
  // and permanent couriers are saved by separate calls.
  if (IsTmpStaff()) {
    OwnerCenterBuild->SaveDeliveryCenterTmpStaffInfo();
  } else {
    OwnerCenterBuild->SaveDeliveryCenterStaffInfo();
  }
}

// For temporary couriers only: the -1 of a permanent one would become 0, and IsTmpStaff would then
// say true. A courier already at 0 stays there, and nothing is saved again.
void DeliveryStaffStateData::RefreshStaffExistTime() {
  if (CurStateType == DeliveryStaffStateType::NotAvailable) return;
  const int before = StaffExistTime;
  StaffExistTime = std::max(StaffExistTime - 1, 0);
  if (StaffExistTime != before && OwnerCenterBuild) {
    OwnerCenterBuild->SaveDeliveryCenterTmpStaffInfo();
  }
}

bool DeliveryStaffStateData::CheckStaffIsNotAvailable() {
  if (CurStateType == DeliveryStaffStateType::NotAvailable) return true;
  // A courier with an order outlives its time until the order is out of its hands; one in Goback
  // at 0 goes at once, even on the road. A permanent courier's -1 would also count as time up, so
  // this test is for temporary ones.
  if (CurStateType == DeliveryStaffStateType::DeliverGoods || StaffExistTime > 0) return false;
  SetStaffState(DeliveryStaffStateType::NotAvailable);
  return true;
}

void DeliveryStaffStateData::OnSoundVolChange() {
  const float volume = GameDataManager::SoundVolumes();
  if (begin_delivery_emitter_) begin_delivery_emitter_->SetVolume(volume);
  if (call_emitter_) call_emitter_->SetVolume(volume);
}

void DeliveryStaffStateData::SetDeliveryCenterMotorState(bool show) {
  if (MotorParentTrans) MotorParentTrans->SetActive(show);
}

Ref<SkeletonAnimation> DeliveryStaffStateData::Bike() const {
  return MotorParentTrans ? MotorParentTrans->GetInChildren<SkeletonAnimation>(true) : nullptr;
}

// The trip's moments

void DeliveryStaffStateData::OnPickupMotor() {
  // Clears the facing left from the walk, so that the mounting clip is plain "kc", unflipped.
  IsBack = IsFlipX = false;
  if (delivering_flag_) delivering_flag_->SetActive(true);
  if (begin_delivery_emitter_) {
    begin_delivery_emitter_->GetObject().SetActive(true);
    begin_delivery_emitter_->Play();
  }
  OnSoundVolChange();
  SetChangeMotorStateAnim();
}

void DeliveryStaffStateData::OnReachRenterHome() {
  if (call_emitter_) {
    call_emitter_->GetObject().SetActive(true);
    call_emitter_->Play();
  }
  OnSoundVolChange();
  // The end of this clip is what completes the order, through StateComplete.
  PlayOnce("sm");
}

void DeliveryStaffStateData::OnBackCenter() {
  if (begin_delivery_emitter_) begin_delivery_emitter_->GetObject().SetActive(false);
  if (call_emitter_) call_emitter_->GetObject().SetActive(false);
  SetChangeMotorStateAnim();
  if (delivering_flag_) delivering_flag_->SetActive(false);
  if (gobacking_flag_) gobacking_flag_->SetActive(false);
}

// A toggle: on foot it mounts, riding it dismounts, so callers must know which they will get. A
// courier on foot with IsBack set plays "kc_b" and counts as riding from that moment, before the
// clip has ended.
void DeliveryStaffStateData::SetChangeMotorStateAnim() {
  if (!IsInMotor && MotorParentTrans) {
    MotorParentTrans->SetLocalPosition(Vec2(0));
    MotorParentTrans->SetActive(false);
  }
  const std::string clip = std::string(IsInMotor ? "tc" : "kc") + (IsBack ? "_b" : "");
  // Flipped before the clip starts, because a missing clip reports its end at once, and
  // SetContinueWalkAnim then reads the new value.
  IsInMotor = !IsInMotor;
  const Ref<SkeletonAnimation> figure = SkeletonAnim();
  if (figure && figure->HasAnimation(clip)) {
    figure->SetAnimation(0, clip, true);
    figure->SetScaleX(IsFlipX ? -1 : 1);
  } else {
    clip_completed.Emit(clip);
  }
}

// Runs after a mount or a dismount. IsInMotor already holds the new value, so false means the
// courier has just stepped off and the bike has to be shown again.
void DeliveryStaffStateData::SetContinueWalkAnim() {
  if (!IsInMotor && MotorParentTrans) {
    MotorParentTrans->SetActive(true);
    const Ref<SkeletonAnimation> bike = Bike();
    if (CurStateType == DeliveryStaffStateType::DeliverGoods) {
      // Left at the kerb, a little to one side.
      const auto side = [](float low, float high) {
        const float offset = Random::Range(low, high);
        return Random::Range(0, 100) < 50 ? offset : -offset;
      };
      // A world position, so the bike stands 0.5 to 1.5 units to the left or right of the courier
      // and 0.5 to 1 above or below.
      MotorParentTrans->SetPosition(Position() + Vec2(side(0.5f, 1.5f), side(0.5f, 1.f)));
      const std::string_view clip = Random::Range(0, 100) < 50 ? "xh2" : "xh2_b";
      if (bike && bike->HasAnimation(clip)) bike->Loop(clip);
    } else {
      // With no order in hand the bike goes back to its own stand, the zero of its parent.
      MotorParentTrans->SetLocalPosition(Vec2(0));
      if (bike && bike->HasAnimation("xh1")) bike->Loop("xh1");
    }
  }
  SetRenterWalkAnim(IsBack, IsFlipX);
}

void DeliveryStaffStateData::SetRenterWalkAnim(bool back, bool flip_x) {
  // Kept on foot as well, since the next mount or dismount picks its clip and flip from these.
  IsBack = back;
  IsFlipX = flip_x;
  if (!IsInMotor) return RoleStateData::SetRenterWalkAnim(back, flip_x);
  SetAnimByName(back ? "che_zou_b" : "che_zou", true);
  SetRenterAnimFlipReset(flip_x ? -1 : 1);
}

void DeliveryStaffStateData::SetRendererLayer(BuildingLayer room_layer, int sort_in_layer,
                                              bool only_render) {
  RoleStateData::SetRendererLayer(room_layer, sort_in_layer, only_render);
}

void DeliveryStaffStateData::PlayOnce(std::string_view clip) {
  const Ref<SkeletonAnimation> figure = SkeletonAnim();
  if (figure && figure->HasAnimation(clip)) {
    figure->SetAnimation(0, clip, false);
  } else {
    // Reported as ended at once, inside this call; otherwise the trip would stay paused for a clip
    // that never plays.
    clip_completed.Emit(std::string(clip));
  }
}

void DeliveryStaffStateData::OnClipComplete(const std::string& name) { clip_completed.Emit(name); }

// The trip

void StaffGoDeliveryOrder::OnStateEnter(Animator& animator) {
  PathFinding::OnStateEnter(animator);
  if (const Ref<DeliveryStaffStateData> courier = Courier()) {
    // From here on, the end of a clip reaches StateComplete, which is what lifts the trip's
    // pauses.
    courier->clip_completed.Add(Stay(), [this](const std::string& name) { StateComplete(name); });
  }
}

void StaffGoDeliveryOrder::OnStateExit(Animator& animator) { PathFinding::OnStateExit(animator); }

void StaffGoDeliveryOrder::SetNormalAction() {
  SetInitState();
  DoNextAction();
}

// Every trip, a restored one too, begins on foot at the waiting spot.
void StaffGoDeliveryOrder::SetInitState() {
  // The state stays locked until the last leg ends, where OnFinishPathFinding unlocks it.
  SetCanExitState(false);
  cur_go_type_ = DeliverySubType::None;
  if (const Ref<DeliveryStaffStateData> courier = Courier()) {
    courier->SetPosition(courier->StayInCenterPos);
    courier->IsInMotor = false;
  }
}

void StaffGoDeliveryOrder::DoNextAction() {
  const Ref<DeliveryStaffStateData> courier = Courier();
  if (!courier || cur_go_type_ == DeliverySubType::GoCenterIdle) return;
  // Legs follow the order of the enum, so a new leg must be put in its place there. GoCenterIdle
  // is turned away above because it has no successor.
  cur_go_type_ = static_cast<DeliverySubType>(static_cast<int>(cur_go_type_) + 1);
  const Vec2 mount =
      courier->PickupMotorTrans ? courier->PickupMotorTrans->Position() : courier->StayInCenterPos;
  switch (cur_go_type_) {
    case DeliverySubType::GoPickupMotor:
    case DeliverySubType::GoReturnMotor:
      return GotoPosByNodeList(BuildingLayer::Floor0, mount, true);
    case DeliverySubType::GoAddress: {
      const Ref<RoomManager> rooms = RoomManager::Instance();
      const DeliveryOrder order = courier->CurOrderInfo;
      const Ref<RoomInfo> room = rooms && order ? rooms->GetRoomByID(order->RoomId) : nullptr;
      if (!room || !room->RoomEntry()) {
        // Nobody to ring: the order goes unpaid, and the courier turns round.
        courier->AbandonDeliveryOrder();
        // The leg is already GoAddress, so this second call moves on to GoReturnMotor.
        return DoNextAction();
      }
      return GotoPosByNodeList(room->RoomLayer(), room->RoomEntry()->Position(), false);
    }
    case DeliverySubType::GoCenterIdle:
      return GotoPosByNodeList(BuildingLayer::Floor0, courier->StayInCenterPos, true);
    case DeliverySubType::None:
      return;
  }
}

// A leg's end decides what follows. At the bike the next leg is set up at once but waits for the
// clip; at the door nothing more is set up until the hand-over clip has ended.
void StaffGoDeliveryOrder::OnFinishPathFinding() {
  PathFinding::OnFinishPathFinding();
  const Ref<DeliveryStaffStateData> courier = Courier();
  if (!courier) return;
  switch (cur_go_type_) {
    case DeliverySubType::GoPickupMotor:
      // The pause has to come before the clip: a missing clip lifts it within the next call, and a
      // pause set afterwards would never be lifted.
      SetPauseFinding(true);
      courier->OnPickupMotor();
      return DoNextAction();
    case DeliverySubType::GoAddress:
      SetPauseFinding(true);
      return courier->OnReachRenterHome();
    case DeliverySubType::GoReturnMotor:
      SetPauseFinding(true);
      courier->OnBackCenter();
      return DoNextAction();
    case DeliverySubType::GoCenterIdle:
      // Undoes the lock from SetInitState before the state is asked to end.
      SetCanExitState(true);
      return EndState();
    case DeliverySubType::None:
      return;
  }
}

void StaffGoDeliveryOrder::OnReachGridNode(const GridNode& node) {
  PathFinding::OnReachGridNode(node);
  // The mark only says "change". A riding courier gets off at the first marked node and on again
  // at the next one.
  if (node.tile.change_delivery_staff_motor > 0) ChangeStaffMotorState();
}

// The grid says the bike goes no further, or may go on: the walk waits for the change.
void StaffGoDeliveryOrder::ChangeStaffMotorState() {
  SetPauseFinding(true);
  if (const Ref<DeliveryStaffStateData> courier = Courier()) courier->SetChangeMotorStateAnim();
}

// A leg with no way through is ridden straight, so that no order is stranded half-way.
void StaffGoDeliveryOrder::OnWalkFailed() {
  const Ref<DeliveryStaffStateData> courier = Courier();
  if (!courier) return PathFinding::OnWalkFailed();
  // The waiting spot serves the last leg, and any leg whose own target cannot be found.
  Vec2 target = courier->StayInCenterPos;
  if (cur_go_type_ == DeliverySubType::GoPickupMotor ||
      cur_go_type_ == DeliverySubType::GoReturnMotor) {
    if (courier->PickupMotorTrans) target = courier->PickupMotorTrans->Position();
  } else if (cur_go_type_ == DeliverySubType::GoAddress) {
    const Ref<RoomManager> rooms = RoomManager::Instance();
    const DeliveryOrder order = courier->CurOrderInfo;
    const Ref<RoomInfo> room = rooms && order ? rooms->GetRoomByID(order->RoomId) : nullptr;
    if (room && room->RoomEntry()) target = room->RoomEntry()->Position();
  }
  // Ends through OnFinishPathFinding like a normal leg, so the clips and the next leg follow as
  // usual.
  RunByPoint(target, [this] { OnFinishPathFinding(); });
}

void StaffGoDeliveryOrder::StateComplete(const std::string& name) {
  const Ref<DeliveryStaffStateData> courier = Courier();
  if (!courier) return;
  // Matches part of the name, so "tc_b" and "kc_b" count too. Walking and riding clips also report
  // here and are ignored, so no new clip may contain "tc", "kc" or "sm" by chance.
  if (name.find("tc") != std::string::npos || name.find("kc") != std::string::npos) {
    SetPauseFinding(false);
    courier->SetContinueWalkAnim();
  } else if (name.find("sm") != std::string::npos) {
    SetPauseFinding(false);
    // The order is completed and the state set to Goback before the return leg begins.
    courier->SuccessDeliveryOrder();
    DoNextAction();
  }
}

}  // namespace doorstep
