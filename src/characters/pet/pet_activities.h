// What a pet does while awake at home: plays at a piece of pet furniture, sometimes with its
// tenant, or wanders; and the tenant's side of a play together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/activities/sub_state.h"
#include "tables/enums.h"
#include "tables/pet_furniture_animation.h"

namespace doorstep {

class PetFurnitureAnimInfo;
class PetFurnitureInfo;
class PetStateData;

// Picks one of its traits, finds a free piece of its size that serves it, walks there (with its
// tenant when the trait takes two), plays at least 25 s of clips that the piece and the tenant
// follow by their events, and ends pleased, or angry when nothing suits. Each end spends a life.
class SubStatePetFurniture final : public ISubState {
 public:
  void SubStateUpdate() override;
  void ForceExitState() override;
  void ExitState() override;
  // The piece in use is being sold.
  void OnFurnitureSell();
  void PlayPetFurnitureInteractSound();
  bool Playing() const { return in_interaction_; }

 private:
  void ExecuteGotoTargetPos() override;
  void AngryAndLeave() override;
  void PlayRoomInteractSoundForPet() override { PlayPetFurnitureInteractSound(); }
  void GoPetFurniture();
  void StartPlay();
  void GetAnimationNameList();
  void SetAnimationState();
  void OnEventAnim(PetStateData& pet, const std::string& event_name);
  void SuccessInteractive();
  void OnInteractiveFinish(const std::string& anim_name);
  // Calls that belong to this play, withdrawn at its end.
  void Later(float seconds, Action action);
  PetStateData& Pet() const;
  bool OwnerLeftThePlay() const;

  EPetAttribute cur_pet_attribute_ = EPetAttribute::Quiet;
  Ref<PetFurnitureInfo> cur_pet_furniture_info_;
  PetFurnitureAnimationRow cur_pet_furniture_info_anim_cfg_;
  Ref<PetFurnitureAnimInfo> cur_pet_furniture_anim_info_;
  std::vector<std::string> animation_list_;
  std::vector<int> tmp_weight_list_;
  bool is_in_interacting_ = false;
  Vec2 entrance_position_{0};
  Vec2 renter_entrance_position_{0};
  bool waiting_pathfinding_finish_ = false;
  bool this_time_need_renter_ = false;
  bool is_force_exit_state_ = false;
  bool finished_ = false;
  std::optional<Tracked> play_;
};

// To one of the room's wander points, and a few idle clips there.
class SubStatePetWander final : public ISubState {
 public:
  void OnPathFindingFinish() override;
  void ExitState() override;

 private:
  void ExecuteGotoTargetPos() override;
  void WanderNextPos();
  void GetAnimationNameList();

  std::vector<std::string> animation_list_;
  std::vector<Vec2> wander_pos_list_;
};

// The tenant's side of a play with its pet: it walks to its place at the piece, and stays until
// the pet's play ends.
class SubStatePlayWithPet final : public ISubState {
 public:
  void Init(Ref<PetFurnitureAnimInfo> place) { cur_pet_furniture_anim_info_ = place; }
  void BeginSubState(PathFinding& state) override;

 private:
  void ExecuteGotoTargetPos() override;

  Ref<PetFurnitureAnimInfo> cur_pet_furniture_anim_info_;
};

}  // namespace doorstep
