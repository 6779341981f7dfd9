#pragma once

#include <string>

#include "tables/enums.h"

namespace doorstep {

// Someone who has answered an advertisement for a room. Nothing of them is saved until they sign.
struct RenterRecruitInfo {
  // Draws the looks, the name, the favourite amenity and the pet.
  RenterRecruitInfo(int career, int room_id);

  int Career() const { return static_cast<int>(renter_career); }
  int Gender() const;
  // Draws a name that suits the looks.
  void SetRenterName();
  // Draws the looks and the name again, as one of this gender.
  void SpecificGender(int gender);

  std::string first_name;  // Both are text keys.
  std::string last_name;
  std::string renter_name;
  RenterType renter_career;
  std::string renter_skin_name;
  int need_public_service_type = -1;
  std::string pet_name;  // A text key; empty with no pet.
  int pet_skin_index = 0;
};

}  // namespace doorstep
