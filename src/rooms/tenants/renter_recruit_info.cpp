/*
 * Draws a candidate for a room at random from the career, pet and name tables. Looks come first,
 * since the gender follows from the skin and the name from the gender. RenterManager later copies
 * the result into a saved record.
 */
#include "rooms/tenants/renter_recruit_info.h"

#include <vector>

#include "platform/base/random.h"
#include "rooms/career_lookups.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_names.h"
#include "tables/pet.h"
#include "tables/pet_name.h"

namespace doorstep {

RenterRecruitInfo::RenterRecruitInfo(int career, int room_id)
    : renter_career(static_cast<RenterType>(career)) {
  if (const ProfessionRow row = ProfessionReps().GetByPK(career)) {
    renter_skin_name = Random::Pick(row.SkinName());
  }
  // Needs the skin chosen above, because Gender works from it.
  SetRenterName();
  need_public_service_type = LC_Helper::GetRndPublicServiceType(room_id);
  // With no pet, the name stays empty and the index 0.
  if (const PetRow pet = RenterManager::GetRenterPetConfig(career)) {
    pet_name = PetNameReps().Item(Random::Range(0, PetNameReps().Count())).Name();
    pet_skin_index = Random::Range(0, static_cast<int>(pet.PetSkins().size()));
  }
}

int RenterRecruitInfo::Gender() const {
  return LC_Helper::GetRenterGender(Career(), renter_skin_name);
}

void RenterRecruitInfo::SetRenterName() {
  const RenterNameKeys name = GetRandomRenterName(Gender());
  first_name = name.first;
  last_name = name.last;
  renter_name = ComposeRenterName(first_name, last_name);
}

void RenterRecruitInfo::SpecificGender(int gender) {
  std::vector<std::string> skins;
  for (const auto& skin : ProfessionReps().GetByPK(Career()).SkinName()) {
    if (LC_Helper::GetRenterGender(Career(), skin) == gender) skins.emplace_back(skin);
  }
  // If no skin has the gender asked for, skin "1" is taken, and the name then suits that skin's
  // gender. The amenity and the pet stay as first drawn.
  renter_skin_name = skins.empty() ? "1" : Random::Pick(skins);
  SetRenterName();
}

}  // namespace doorstep
