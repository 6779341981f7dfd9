#include "rooms/room_info.h"

namespace doorstep {

void RoomInfo::SetRenter(Ref<RenterStateData> renter,
                         const std::shared_ptr<RenterSpawnData>& data) {
  if (renter) {
    if (GetRenterCount() < max_renter_num) cur_renter_state_data_.push_back(renter);
  } else if (data) {
    DismissRenter(data);
  }
  SetWaitForRenterState();
}

void RoomInfo::DismissRenter(const std::shared_ptr<RenterSpawnData>&) {
  // TODO(RenterStateData): OnRoleBeFired, DeleteRenterData, and drop the tenant from the list.
  // TODO(TreeHoleManager): OnRenterLeave(unique id).
}

void RoomInfo::OnRenterCheckOut(const std::shared_ptr<RenterSpawnData>& data) {
  SetRenter(nullptr, data);
  // TODO(RoomUpdateUI): RefreshRenterState(), if it is open.
}

void RoomInfo::LetRoomRenterLeave() {
  // TODO(RenterStateData): LetRenterLeave for each; then the car's LeaveRenter.
}

Ref<RenterStateData> RoomInfo::GetRenter(int index) const {
  return index >= 0 && index < GetRenterCount() ? cur_renter_state_data_[index] : nullptr;
}

Ref<RenterStateData> RoomInfo::GetRenterStateData(int) const {
  return nullptr;  // TODO(RenterStateData): the tenant with this unique id.
}

bool RoomInfo::IsAnyoneAwake() const {
  return false;  // TODO(RenterStateData): in the room and not asleep.
}

int RoomInfo::GetRoomRenterCanAfford() const {
  return 0;  // TODO(RenterStateData): the highest RentRestric.
}

int RoomInfo::GetRenterFurnitureAddition(FurnitureType) const {
  return 0;  // TODO(RenterManager): the sum of GetRenterFurnitureAddition.
}

}  // namespace doorstep
