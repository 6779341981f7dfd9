// A piece of pet furniture, placed in a slot of a room, and the places at it where a pet and its
// tenant stand to play.
#pragma once

#include "platform/animation/skeleton_animation.h"
#include "platform/scene/parts.h"
#include "tables/pet_furniture.h"

namespace doorstep {

class PetFurnitureSlot;
class RoomInfo;
class SubStatePetFurniture;

// One way to use a piece: where pet and tenant wait, and where they play.
//
// Attribute: usePosId. Children: PetEntrans, RenterEntrans, PetInteract, RenterInteract.
class PetFurnitureAnimInfo final : public Component {
 public:
  int UsePosId() const { return use_pos_id_; }
  Ref<Object> PetEntransTrans() const { return pet_entrans_trans_; }
  Ref<Object> RenterEntransTrans() const { return renter_entrans_trans_; }
  Ref<Object> PetInteractTrans() const { return pet_interact_trans_; }
  Ref<Object> RenterInteractTrans() const { return renter_interact_trans_; }

 private:
  Value<int> use_pos_id_{this, "usePosId", 1};
  Child<Object> pet_entrans_trans_{this, "PetEntrans"};
  Child<Object> renter_entrans_trans_{this, "RenterEntrans"};
  Child<Object> pet_interact_trans_{this, "PetInteract"};
  Child<Object> renter_interact_trans_{this, "RenterInteract"};
};

// The piece. At most one pet plays at it at a time.
class PetFurnitureInfo final : public Component {
 public:
  void Init(Ref<PetFurnitureSlot> slot, PetFurnitureRow row);
  void SetBaseSortingLayer(const RoomInfo& room);
  PetFurnitureRow Row() const { return row_; }
  int CurPetFurnitureID() const { return row_ ? row_.Id() : 0; }
  Ref<PetFurnitureSlot> Slot() const { return slot_; }
  Ref<SkeletonAnimation> Skeleton() const { return skeleton_; }

  // Only a clip that the piece has.
  void SetAnimByName(std::string_view name, bool loop);
  void SetBusyState(SubStatePetFurniture* user);
  bool GetBusyState() const { return user_ != nullptr; }
  // The first of its places with the id; none with no such place.
  Ref<PetFurnitureAnimInfo> GetPetFurnitureAnimInfo(int use_pos_id) const;
  // Sends the pet that plays at it away, before the piece goes.
  void OnFurnitureSell();

 private:
  Child<SkeletonAnimation> skeleton_{this, "."};
  Children<PetFurnitureAnimInfo> pet_furniture_anim_info_list_{this, "UsePositions"};
  Ref<PetFurnitureSlot> slot_;
  PetFurnitureRow row_;
  SubStatePetFurniture* user_ = nullptr;
};

}  // namespace doorstep
