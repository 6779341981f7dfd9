/*
 * Sets up a placed piece of pet furniture, layers it with its room and remembers which pet state
 * is using it. PetFurnitureSlot creates the piece, then calls Init and SetBaseSortingLayer; the
 * user named through SetBusyState is told when the piece is sold.
 */
#include "rooms/pets/pet_furniture_info.h"

#include "characters/pet/pet_activities.h"
#include "rooms/furniture/furniture_info.h"
#include "rooms/room_info.h"

namespace doorstep {

void PetFurnitureInfo::Init(Ref<PetFurnitureSlot> slot, PetFurnitureRow row) {
  slot_ = slot;
  row_ = row;
  user_ = nullptr;
  SetAnimByName("xh", true);
}

void PetFurnitureInfo::SetBaseSortingLayer(const RoomInfo& room) {
  skeleton_->SetSortingLayer(EnumName(room.RoomLayer()));
  // Adds to the order the skeleton already has, so a second call on the same piece would shift it
  // twice.
  skeleton_->SetSortingOrder(skeleton_->SortingOrder() +
                             room.RoomBaseLayerOffset() * kOrdersPerLayerOffset);
}

void PetFurnitureInfo::SetAnimByName(std::string_view name, bool loop) {
  if (skeleton_->HasAnimation(name)) skeleton_->SetAnimation(0, name, loop);
}

void PetFurnitureInfo::SetBusyState(SubStatePetFurniture* user) { user_ = user; }

Ref<PetFurnitureAnimInfo> PetFurnitureInfo::GetPetFurnitureAnimInfo(int use_pos_id) const {
  for (const Ref<PetFurnitureAnimInfo>& place : pet_furniture_anim_info_list_) {
    if (place->UsePosId() == use_pos_id) return place;
  }
  return nullptr;
}

void PetFurnitureInfo::OnFurnitureSell() {
  // The user is cleared first, so the piece already reads as free while its user is being told.
  if (SubStatePetFurniture* user = std::exchange(user_, nullptr)) user->OnFurnitureSell();
}

REGISTER_COMPONENT(PetFurnitureAnimInfo);
REGISTER_COMPONENT(PetFurnitureInfo, SkeletonAnimation);

}  // namespace doorstep
