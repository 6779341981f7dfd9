/*
 * Runs the pet's life through its animator, one state at a time, for check-in, waking hours, sleep
 * and outings. The base PetState steps the current activity on each update and tells it when a
 * walk ends; only the awake state in this code starts activities. Positions, the idle clip and the
 * in-room flag are kept by PetStateData, which the states reach through Pet(). Going to sleep and
 * waking also switch the room's light, so their order of calls matters.
 */
#include "characters/pet/pet_states.h"

#include "characters/activities/idle_activities.h"
#include "characters/pet/pet_activities.h"
#include "characters/pet/pet_state_data.h"
#include "core/session/time_manager.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_spawn_data.h"

namespace doorstep {
namespace {

constexpr float kCheckInSeconds = 3;

}  // namespace

// The strings are the animator's keys and need not match the class names: PetAwakeInHouse is
// "InHouse" and PetGoOutHouse is "OutHouse".
void AddPetStates(Animator& animator) {
  animator.AddState<PetIdleState>("Idle");
  animator.AddState<PetCheckIn>("CheckIn");
  animator.AddState<PetAwakeInHouse>("InHouse");
  animator.AddState<PetSleep>("Sleep");
  animator.AddState<PetGoOutHouse>("OutHouse");
}

void PetIdleState::OnStateEnter(Animator& animator) {
  animator.Get<PetStateData>()->OnIdleEntered();
}

void PetState::OnStateEnter(Animator& animator) {
  PathFinding::OnStateEnter(animator);
  // Set after the base's entry, so the offset is zero whatever that entry did with it.
  SetRndSpeedOffset(0);
}

void PetState::OnStateUpdate(Animator& animator) {
  PathFinding::OnStateUpdate(animator);
  if (cur_sub_state_) cur_sub_state_->SubStateUpdate();
}

PetStateData& PetState::Pet() const { return *CurRoleAs<PetStateData>(); }

// Dereferenced without a test: a pet must have its room before any state that places it or lights
// the room is entered.
RoomInfo& PetState::Room() const { return *Pet().OwnRoom(); }

void PetState::PlaceAtBorn() { Pet().SetPosition(Room().PetBornTrans()->Position()); }

void PetState::WalkInRoom(Vec2 position) { GotoPosByNodeList(Room().RoomLayer(), position, true); }

void PetState::OnFinishPathFinding() {
  PathFinding::OnFinishPathFinding();
  // Null outside an activity, as during check-in or the walk to bed.
  if (cur_sub_state_) cur_sub_state_->OnPathFindingFinish();
}

// Checking in

void PetCheckIn::SetNormalAction() {
  PlaceAtBorn();
  PlayChangeEffect();
  Pet().BCheckIn = false;
  Pet().SetPetInRoomState(true);
  Pet().SetIdleAnim();
  // Owned by this stay in the state, so a late end cannot end a later state.
  TimeManager::Instance().RegisterDelayFuncEvent(Stay(), kCheckInSeconds, [this] { EndState(); });
}

// The timer may ring when the pet has already moved on, so only the current state may be ended.
void PetCheckIn::EndState() {
  if (Pet().CurrentState() == this) PetState::EndState();
}

// Awake at home

PetAwakeInHouse::PetAwakeInHouse()
    : empty_sub_state_(std::make_unique<SubStateEmpty>()),
      pet_furniture_sub_state_(std::make_unique<SubStatePetFurniture>()),
      pet_wander_sub_state_(std::make_unique<SubStatePetWander>()) {}

PetAwakeInHouse::~PetAwakeInHouse() = default;

void PetAwakeInHouse::SetFirstInitState() {
  PlaceAtBorn();
  Room().SetLightState(true, false);
  NextActivity();
}

// Picks the next activity and is also the callback that each one runs when it finishes, so the
// chain drives itself. The turn flag starts false: the first pick is furniture or a wander, the
// second the empty activity, the third furniture or a wander again.
void PetAwakeInHouse::NextActivity() {
  cur_sub_state_ = nullptr;
  // An end asked for during an activity is carried out here, once that activity is over.
  if (need_finish_state_) {
    need_finish_state_ = false;
    return PetState::EndState();
  }
  if (!InState()) return;
  ISubState* activity = empty_sub_state_.get();
  if (!std::exchange(next_is_empty_, !next_is_empty_)) {
    activity = Pet().GetCanInteractivePetFurniture() ? pet_furniture_sub_state_.get()
                                                     : pet_wander_sub_state_.get();
  }
  StartSubState(*activity, [this] { NextActivity(); });
}

// Waits for a running activity to finish; with none running it ends at once.
void PetAwakeInHouse::EndState() {
  if (!cur_sub_state_) return PetState::EndState();
  need_finish_state_ = true;
}

void PetAwakeInHouse::ForceEndState() {
  need_finish_state_ = true;
  // Its exit calls NextActivity, which ends the state.
  if (cur_sub_state_) cur_sub_state_->ForceExitState();
  // Still in the state when no activity was there to call NextActivity, so it is ended directly.
  if (InState()) PetState::EndState();
  cur_sub_state_ = nullptr;
}

// Asleep

void PetSleep::OnStateEnter(Animator& animator) {
  // Cleared before the base's entry, so that whatever it starts finds the pet awake and looks the
  // bed up afresh.
  sleeping_ = false;
  play_interact_sound_ = true;
  bed_trans_ = nullptr;
  PetState::OnStateEnter(animator);
}

Vec2 PetSleep::BedPosition() {
  // Looked up once per stay, so waking puts the pet back where it fell asleep.
  if (!bed_trans_) bed_trans_ = Room().GetPetBedTrans(Pet().BelongRenterSpawnData->room_index);
  if (!bed_trans_) bed_trans_ = Room().PetBornTrans();
  return bed_trans_->Position();
}

void PetSleep::FallAsleep() {
  sleeping_ = true;
  Pet().SetPosition(BedPosition());
  PlayChangeEffect();
  SetAnimByName("shuijiao", true);
  Room().SetLightState(false, true);
}

void PetSleep::SetFirstInitState() {
  FallAsleep();
  Room().SetLightState(false, false);
}

void PetSleep::SetNormalAction() { WalkInRoom(BedPosition()); }

void PetSleep::OnFinishPathFinding() {
  // The base is told of the arrival first; only then is the pet put exactly on its bed.
  PetState::OnFinishPathFinding();
  FallAsleep();
}

void PetSleep::OnStateUpdate(Animator& animator) {
  // A sleeping pet makes no sound of its own; the request is only taken.
  if (play_interact_sound_ && CanPlayInteractSound()) play_interact_sound_ = false;
  PetState::OnStateUpdate(animator);
}

void PetSleep::EndState() {
  Pet().SetIdleAnim();
  // A pet stopped on its way to bed never turned the light off, so it is neither moved nor is the
  // light touched.
  if (sleeping_) {
    sleeping_ = false;
    Pet().SetPosition(BedPosition());
    PlayChangeEffect();
    // Awake now, and so counted by the room.
    Pet().SetCurPetState(PetStateType::Invalid);
    Room().SetLightState(true, true);
  }
  PetState::EndState();
}

// Out

void PetGoOutHouse::SetNormalAction() {
  // Cleared before the callback at the end, which may call BeginGoReadyPoint and set it anew.
  curOutAction = OutHouseActionType::None;
  PlaceAtBorn();
  PlayChangeEffect();
  Pet().SetPetInRoomState(false);
  Call(Pet().PetOutBeginAction, Ref<PetGoOutHouse>(this));
}

void PetGoOutHouse::BeginGoReadyPoint(Vec2 ready_point) {
  curOutAction = OutHouseActionType::GoReadyPoint;
  GotoPosByNodeList(BuildingLayer::Floor0, ready_point, true);
}

void PetGoOutHouse::GoHome(BuildingLayer floor_layer, Vec2 position) {
  GotoPosByNodeList(floor_layer, position, true);
}

void PetGoOutHouse::OnFinishPathFinding() {
  PetState::OnFinishPathFinding();
  // Both walks, to the ready point and home, end standing.
  Pet().SetIdleAnim();
}

}  // namespace doorstep
