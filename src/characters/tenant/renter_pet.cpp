// A tenant's side of life with a pet.

#include "characters/tenant/renter_state_data.h"

namespace doorstep {

// TODO(PetStateData): the bodies below; also SetPetData, BeginPlayWithPet and EndPlayWithPet.

void RenterStateData::SpawnPet() {}

void RenterStateData::InitPetForRoom() {}

void RenterStateData::InitPetForCheckIn() {}

void RenterStateData::SetPetForSpawnState() {}

void RenterStateData::LetPetLeave() {}

bool RenterStateData::HasPetGoOut() const { return false; }

bool RenterStateData::NeedSettlePetHome() const { return false; }

Ref<RoleStateData> RenterStateData::GetParnter() const { return nullptr; }

void RenterStateData::OnRenterPickupPet(const std::function<void(Ref<PetGoOutHouse>)>& out_action) {
  out_action(nullptr);
}

void RenterStateData::OnRenterSettlePet() { pet_out_house_state = nullptr; }

bool RenterStateData::CanPlayWithPet() const {
  return renter_pet && cur_renter_state_ == RenterStateType::InHouse && renter_in_room_;
}

}  // namespace doorstep
