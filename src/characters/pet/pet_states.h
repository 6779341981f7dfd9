// The states of a pet's animator: idle, checking in, awake at home, asleep and out with its tenant.
#pragma once

#include <memory>

#include "characters/path_finding.h"

namespace doorstep {

class ISubState;
class PetStateData;

void AddPetStates(Animator& animator);

// The pet stands, and chooses again; or goes out, if its tenant has asked.
class PetIdleState final : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override;
};

// The base of a pet's other states: walks at its own pace, steps the activity and tells it of
// arrivals.
class PetState : public PathFinding {
 public:
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;

 protected:
  PetStateData& Pet() const;
  RoomInfo& Room() const;
  void PlaceAtBorn();
  void WalkInRoom(Vec2 position);
  void OnFinishPathFinding() override;
};

// Appears in the room beside its tenant, and settles for three seconds.
class PetCheckIn final : public PetState {
 public:
  void EndState() override;

 private:
  void SetNormalAction() override;
};

// Pauses, then plays at a piece or wanders, by turns, until its sleep window opens.
class PetAwakeInHouse final : public PetState {
 public:
  PetAwakeInHouse();
  ~PetAwakeInHouse() override;
  void EndState() override;
  void ForceEndState() override;

 private:
  void SetFirstInitState() override;
  void SetNormalAction() override { NextActivity(); }
  void NextActivity();

  std::unique_ptr<ISubState> empty_sub_state_;
  std::unique_ptr<ISubState> pet_furniture_sub_state_;
  std::unique_ptr<ISubState> pet_wander_sub_state_;
  bool next_is_empty_ = false;
};

// Walks to its bed, and sleeps there with the light off until the window is over.
class PetSleep final : public PetState {
 public:
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void EndState() override;
  void PlayPetInteractSound() override { play_interact_sound_ = true; }
  bool Sleeping() const { return sleeping_; }

 private:
  void SetFirstInitState() override;
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
  // Its bed by its tenant's place in the room; the room's pet place past the list of beds.
  Vec2 BedPosition();
  void FallAsleep();

  Ref<Object> bed_trans_;
  bool sleeping_ = false;
  bool play_interact_sound_ = false;
};

// Out with its tenant, who walks it by BeginGoReadyPoint and GoHome.
class PetGoOutHouse final : public PetState {
 public:
  enum class OutHouseActionType { None, GoReadyPoint };

  void BeginGoReadyPoint(Vec2 ready_point);
  void GoHome(BuildingLayer floor_layer, Vec2 position);
  OutHouseActionType curOutAction = OutHouseActionType::None;

 private:
  void SetNormalAction() override;
  void SetFirstInitState() override { SetNormalAction(); }
  void OnFinishPathFinding() override;
};

}  // namespace doorstep
