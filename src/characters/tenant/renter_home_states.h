// The states that a tenant spends in its room.
#pragma once

#include <memory>

#include "characters/activities/sub_state.h"
#include "characters/tenant/renter_states.h"

namespace doorstep {

class PetFurnitureAnimInfo;
class SubStatePlayWithPet;

// Goes from one home activity to the next, drawn by weight from those that no room-mate has taken.
class RenterInHouse : public RenterState {
 public:
  RenterInHouse();
  ~RenterInHouse() override;

  void EndState() override;
  void PlayInteractSound() override;
  // Puts the present activity down for a play with the pet at its piece.
  void Change2PlayWithPetState(Ref<PetFurnitureAnimInfo> place);
  bool PlayingWithPet() const;
  void EndPlayWithPet();

 private:
  void SetFirstInitState() override;
  void SetNormalAction() override { DoNextAction(); }
  void OnFinishPathFinding() override;
  void DoNextAction();
  void RealEndState();

  std::unique_ptr<ISubState> empty_sub_state_;
  std::unique_ptr<SubStatePlayWithPet> play_with_pet_;
};

// Walks to the bed, and lies in it until the window is over.
class RenterSleep : public RenterState {
 public:
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void EndState() override;
  void PlayInteractSound() override { SetPlaySoundState(); }
  void SetPlaySoundState() { play_interact_sound_ = true; }

 private:
  void SetFirstInitState() override;
  void SetNormalAction() override { WalkInRoom(BedPosition()); }
  void OnFinishPathFinding() override;
  Vec2 BedPosition() const;
  void SetSleepRCState();

  bool sleeping_ = false;
  bool animation_ = false;  // A clip is playing, and the next is drawn when it ends.
  int animation_id_ = -1;
  float talking_time_ = 0;
  bool play_interact_sound_ = false;
};

// Stands in the middle of the room under an icon, until the landlord has listened.
class RenterInTrouble : public RenterState {
 public:
  void EndState() override;
  Ref<Object> GetTroubleIconTrans() const;

 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;

  Ref<CommonEmotion> emotion_show_;
};

}  // namespace doorstep
