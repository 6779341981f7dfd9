#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/path_finding.h"

namespace doorstep {

class CommonEmotion;
class EffectObjShow;
class NewCommonPointsQueue;

// One short thing that a character does within a state: using a piece of furniture, a stroll, a
// visit to a shop. The state begins a run, steps it and tells it of each arrival; the run ends in
// ExitState, and the state chooses again. Each character makes its activities once and reuses them.
class ISubState : public Tracked {
 public:
  // The steps of a visit to a shop or an amenity.
  enum class OutHouseActionType {
    Begin,
    GoPickupPet,
    GoReadyPoint,
    Interacting,
    SettlePetHome,
    Exit
  };

  virtual bool CheckCanEnterState() { return true; }
  // Whether its state may end in the middle of it.
  virtual bool CheckCanInterruptState() { return false; }
  // The base sets off after a short pause, if it can enter.
  virtual void BeginSubState(PathFinding& state);
  virtual void SubStateUpdate();
  virtual void OnPathFindingFinish() {}
  // Instead of the arrival, when there is no power.
  virtual void TriggerPowerCutEvent();
  virtual void ForceExitState() { ExitState(); }
  // An override does its own work first.
  virtual void ExitState();
  bool InSubState() const { return run_.has_value(); }
  // A visit that this queue has taken in, and has yet to end.
  virtual bool IsVisitOf(const NewCommonPointsQueue& /*queue*/) const { return false; }

  // Null1 for what is not done at a piece.
  virtual FurnitureType GetSubStateFurnitureType() const { return FurnitureType::Null1; }
  virtual Vec2 GetSubStateFurniturePos() { return Role().Position(); }
  // Asks for its sound at the next update.
  void SetPlaySoundState() { play_interact_sound_ = true; }

  // Set by the state before each run, and called at its end.
  Action on_exit_state;

 protected:
  // Called when the pause before setting off is over.
  virtual void ExecuteGotoTargetPos() {}
  // Gives up: stands for a moment, then exits.
  virtual void AngryAndLeave();
  virtual void PlayChangeEffect();

  // The character. Renter throws if it is no tenant.
  RoleStateData& Role() const { return *path_finding_->CurRoleData(); }
  RenterStateData& Renter() const { return *path_finding_->CurRenterData(); }

  // What an override of BeginSubState does first.
  void StartRun(PathFinding& state);
  // Calls in scaled seconds, which are dropped if this run ends first.
  void After(float seconds, Action action);
  void ExitAfter(float seconds);

  // The clips of a ProfessionAnimation row that the tenant has; none for an id below 0.
  std::vector<std::string> GetProfessionAnimationNameList(int anim_id) const;
  // A single clip is looped for seven laps.
  float GetAnimationTime(const std::vector<std::string>& clips) const;
  void SetRenterAnimByList(const std::vector<std::string>& clips) const;

  // The number of its sound (see PathFinding::PlayRoomSound), or -1 for none.
  virtual int InteractSoundIndex() const { return -1; }
  // Called if the room panel shows the pet's room.
  virtual void PlayRoomInteractSoundForPet() {}
  void PlayRoomInteractSound();

  // Over the character's head, until the next one or the run's end.
  void ShowEmotion(std::string_view name);
  void ReleaseEmotion();
  void ReleaseEffect();

  // These start the walk home for the pet's sake, and tell whether there is one to make.
  bool GoHomePickupPet();
  bool GoHomeSettlePet();
  // Asks to join; false if it was refused, and the refusal has begun.
  bool AddQueue(const Ref<NewCommonPointsQueue>& queue);
  int InQueueIndex(const Ref<NewCommonPointsQueue>& queue) const;

  Ref<PathFinding> path_finding_;
  Ref<CommonEmotion> emotion_show_;
  Ref<CommonTalking> common_talking_;
  std::vector<Ref<EffectObjShow>> effect_list_;
  bool in_interaction_ = false;  // At the piece, and to be put back from it.
  float rnd_execute_go_time_ = 0;
  // While the first is set the second counts down to a remark on the piece.
  bool time_down_room_talking_ = false;
  float talking_time_ = 0;
  bool play_interact_sound_ = false;

 private:
  void WalkHome();

  std::optional<Tracked> run_;
};

}  // namespace doorstep
