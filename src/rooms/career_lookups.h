// Small questions about a career, which is an id of the Profession table.
#pragma once

#include <string>
#include <string_view>

#include "tables/profession.h"

namespace doorstep::LC_Helper {

// The name of its tenants' template.
std::string GetPrefabNameByCareer(int career);
std::string GetCareerNameByRenterType(int career);
// Skins are named "1", "2" and so on. The place of one among `count`, where a name that is none of
// them, as a spoilt save may hold, is taken for the first.
int SkinIndex(std::string_view skin, int count);
int GetRenterGender(int career, std::string_view skin);

// How many of its outings a day go to this kind of shop, and how many to amenities of any kind.
int GetRenterNeedFacilityFrequency(ProfessionRow career, int facility_type);
int GetRenterNeedPublicServiceFrequency(ProfessionRow career, int public_service_type);

// The kind of one of the amenities in a room's zone, at random; -1 if it has none.
int GetRndPublicServiceType(int room_id);
// Whether a zone has amenities for its tenants to visit.
bool ZoneHasAmenities(int zone);

}  // namespace doorstep::LC_Helper
