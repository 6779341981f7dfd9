/*
 * Keeps the list of a room's tenants and works out from it what they can pay and whether someone
 * is awake. SetRenter is the way in and out: given a tenant it adds, given only a record it
 * dismisses, and either way the pet beds and the waiting state are refreshed last, from the
 * changed list. The figures are computed afresh from the list at each call, so no stored total has
 * to be kept in step.
 */
#include <algorithm>

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "characters/vehicle/car_state_data.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "tables/profession.h"

namespace doorstep {

void RoomInfo::SetRenter(Ref<RenterStateData> renter,
                         const std::shared_ptr<RenterSpawnData>& data) {
  if (renter) {
    if (GetRenterCount() < max_renter_num) cur_renter_state_data_.push_back(renter);
  } else if (data) {
    DismissRenter(data);
  }
  ShowPetBeds();
  SetWaitForRenterState();
}

// Does nothing when the record's tenant is not in this room, so a repeated dismissal is harmless.
// The local reference keeps hold of the tenant until the last step, the removal from the list.
void RoomInfo::DismissRenter(const std::shared_ptr<RenterSpawnData>& data) {
  const Ref<RenterStateData> renter = GetRenterStateData(data->unique_id);
  if (!renter) return;
  renter->OnRoleBeFired();
  if (const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance()) {
    troubles->OnRenterLeave(data->unique_id);
  }
  RenterManager::Instance()->DeleteRenterData(renter);
  std::erase(cur_renter_state_data_, renter);
}

void RoomInfo::OnRenterCheckOut(const std::shared_ptr<RenterSpawnData>& data) {
  SetRenter(nullptr, data);
  if (!RoomUpdateUI::InstanceIsNull()) RoomUpdateUI::Instance()->RefreshRenterState(RoomID());
}

void RoomInfo::LetRoomRenterLeave() {
  // Walks a copy, since a tenant who leaves may be taken off the list, which would invalidate the
  // loop's iterators.
  for (const Ref<RenterStateData>& renter : std::vector(Renters())) renter->LetRenterLeave();
  if (!car_) return;
  car_->LeaveRenter();
  if (!RoomUpdateUI::InstanceIsNull()) RoomUpdateUI::Instance()->RefreshRenterState(RoomID());
}

Ref<RenterStateData> RoomInfo::GetRenter(int index) const {
  return index >= 0 && index < GetRenterCount() ? cur_renter_state_data_[index] : nullptr;
}

Ref<RenterStateData> RoomInfo::GetRenterStateData(int unique_id) const {
  const auto found = std::ranges::find(Renters(), unique_id, &RenterStateData::UniqueID);
  return found == Renters().end() ? nullptr : *found;
}

bool RoomInfo::IsAnyoneAwake() const {
  return std::ranges::any_of(Renters(), [](const Ref<RenterStateData>& renter) {
    const Ref<PetStateData> pet = renter->renter_pet;
    return (renter->RenterInRoom() && renter->CurRenterState() != RenterStateType::Sleep) ||
           (pet && pet->InRoom() && pet->CurPetState() != PetStateType::Sleep);
  });
}

// The highest limit counts, not the sum: 30 and 50 give 50. An empty room gives 0.
int RoomInfo::GetRoomRenterCanAfford() const {
  int most = 0;
  for (const Ref<RenterStateData>& renter : Renters()) {
    const ProfessionRow career = ProfessionReps().GetByPK(renter->Career());
    if (career) most = std::max(most, career.RentRestric());
  }
  return most;
}

// Here the tenants do add up: 3 and 5 give 8. A piece that is not open in this room adds nothing.
int RoomInfo::GetRenterFurnitureAddition(FurnitureType type) const {
  int bonus = 0;
  for (const Ref<RenterStateData>& renter : Renters()) {
    const int wanted = type == FurnitureType::Null1
                           ? RenterManager::GetRenterMatchFurnitureType(renter->Career())
                           : static_cast<int>(type);
    if (IsFurnitureOpen(FurnitureType{wanted})) {
      bonus += RenterManager::GetRenterFurnitureAddition(renter->Career(), wanted);
    }
  }
  return bonus;
}

}  // namespace doorstep
