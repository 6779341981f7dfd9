/*
 * Finds the rooms whose tenants can act out a given trouble. A room matches when its tenants fill
 * the trouble's career and gender pairs one to one: each pair takes a tenant out of a working
 * list, which must end up empty. A match adds the room and its lead tenant at the same position of
 * the result's two lists.
 */
#include <algorithm>

#include "characters/tenant/renter_state_data.h"
#include "rooms/room_manager.h"
#include "rooms/troubles/can_consult_info.h"
#include "tables/tree_hole.h"

namespace doorstep {

bool RoomManager::CheckAllRoomTroubleConsult(CanConsultInfo& result, TreeHoleRow trouble) const {
  const int cast_size = trouble.ProfessionCondition().size();
  bool found = false;
  for (const Ref<RoomInfo>& room : rooms_) {
    if (room->RoomIdle() || room->GetRenterCount() != cast_size) continue;
    // A list of its own, so that taking tenants out leaves the room's tenants as they are.
    std::vector<Ref<RenterStateData>> uncast = room->Renters();
    Ref<RenterStateData> lead;
    for (int i = 0; i < cast_size; ++i) {
      const Ref<RenterStateData> renter =
          RemoveValidRenter(uncast, trouble.ProfessionCondition()[i], trouble.GenderCondition()[i]);
      if (!renter) break;
      // The first pair names the lead, whose id goes into the result.
      if (i == 0) lead = renter;
    }
    // There are as many pairs as tenants, so an unfilled pair leaves someone over: with 2 pairs
    // and only the first filled, 1 tenant remains.
    if (!uncast.empty()) continue;
    result.room_list.push_back(room->RoomID());
    result.trouble_renter_id_list.push_back(lead->UniqueID());
    found = true;
  }
  return found;
}

Ref<RenterStateData> RoomManager::RemoveValidRenter(std::vector<Ref<RenterStateData>>& renters,
                                                    int career, int gender) {
  const auto found = std::ranges::find_if(renters, [&](const Ref<RenterStateData>& renter) {
    return renter && renter->Career() == career && renter->RenterGender() == gender &&
           !renter->HasRefreshTroubleID();
  });
  if (found == renters.end()) return nullptr;
  // Copied before the erase, which moves later tenants into this place.
  const Ref<RenterStateData> renter = *found;
  renters.erase(found);
  return renter;
}

}  // namespace doorstep
