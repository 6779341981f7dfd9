/*
 * Answers lookups about careers and amenities from the tables and a fixed list of names. Nothing
 * is stored between calls. Ids and skins that are not recognised get a fallback value instead of
 * an error, so callers can pass on what a save holds.
 */
#include "rooms/career_lookups.h"

#include <algorithm>
#include <vector>

#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "tables/public_service.h"
#include "tables/room.h"
#include "ui/base/tr.h"

namespace doorstep::LC_Helper {
namespace {

// The id of the first entry below. A name is found by its position, so 1003 is "Model" and 1005 is
// "Teacher", and an entry put in the middle would shift the ids of all that follow.
constexpr int kFirstNamedCareer = 1003;
// clang-format off
constexpr std::string_view kCareerNames[] = {
    "Model", "Programer", "Teacher", "Unemployed", "Inhabitants", "FastFoodFan", "Chief",
    "RetiredMan", "Health", "HouseWife", "Nurse", "LittleModel", "TopStudent", "BBQ", "Reporter",
    "CrossCityMan", "YouthCollege", "BBQ_2", "YouthCollege_2", "Reporter_2", "Reporter_3",
    "CrossCityMan_2", "CrossCityMan_3", "Reporter_4", "CrossCityMan_4", "EsportPlayer",
    "EsportPlayer_2", "BBQ_3", "BBQ_4", "YouthCollege_3", "YouthCollege_4", "KTV", "KTV_2",
    "KTV_3", "Club", "Club_2", "BBQ_5", "YouthCollege_5", "Coder_1", "Coder_2", "Fishing_1",
    "Fishing_2", "Coder_3", "Fishing_3", "Oldman_1", "Oldman_2", "Outdoor_1", "Outdoor_2",
    "ArtStudent_1", "ArtStudent_2", "WhiteCollar_1", "WhiteCollar_2", "ArtStudent_3",
    "WhiteCollar_3", "LifeRecorder_1", "LifeRecorder_2", "FashionMan_1", "FashionMan_2",
    "Designer_1", "Designer_2", "Star_1", "Star_2", "Designer_3", "Star_3", "Astronomer_1",
    "Astronomer_2", "Dancer_1", "Dancer_2", "UniversityStudent", "UniversityStudent_2",
    "Accounting", "Accounting_2", "UniversityStudent_3", "Accounting_3", "Delivery_1",
    "Delivery_2", "Driver_1", "Driver_2",
};
// clang-format on

}  // namespace

std::string GetPrefabNameByCareer(int career) {
  // The lower bound is tested first, so the index is not negative. 1004 gives "RenterProgramer",
  // and an id outside the list gives "RenterAtHouse".
  const bool named =
      career >= kFirstNamedCareer && career - kFirstNamedCareer < std::ssize(kCareerNames);
  return Concat("Renter", named ? kCareerNames[career - kFirstNamedCareer] : "AtHouse");
}

std::string GetCareerNameByRenterType(int career) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  return Tr(row ? row.Name() : "Room_UnknownCareer");
}

int SkinIndex(std::string_view skin, int count) {
  // With a count of 5, "3" gives 2, while "0", "9" and "abc" all give 0. A count of 0 gives 0 as
  // well, so the caller must rule out an empty list before indexing.
  const int index = TryParseInt(skin).value_or(0) - 1;
  return index >= 0 && index < count ? index : 0;
}

int GetRenterGender(int career, std::string_view skin) {
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  // Without a row or any genders the answer is 0; the test also keeps SkinIndex's result within
  // the list.
  if (!row || row.HeadIconGender().empty()) return 0;
  return row.HeadIconGender()[SkinIndex(skin, row.HeadIconGender().size())];
}

int GetRenterNeedFacilityFrequency(ProfessionRow career, int facility_type) {
  // The list may name a type several times, and each entry counts as one outing.
  return static_cast<int>(
      std::ranges::count(career.OutHourseActWeight(), EFacilityType{facility_type}));
}

int GetRenterNeedPublicServiceFrequency(ProfessionRow career, int /*public_service_type*/) {
  // Counts the non-empty parts between the bars, so "9|18" gives 2 and an empty text 0. The type
  // makes no difference.
  return static_cast<int>(SplitNonEmpty(career.OutPublicServiceTime(), '|').size());
}

int GetRndPublicServiceType(int room_id) {
  const RoomRow room = RoomReps().GetByPK(room_id);
  // An unknown room gives Gym, not the -1 that stands for a zone without amenities.
  if (!room) return static_cast<int>(EPublicServiceType::Gym);
  std::vector<int> types;
  for (const PublicServiceRow service : PublicServiceReps()) {
    // Each row adds its kind, so a kind with two rows in the zone is in the draw twice.
    if (service.ZoneLevel() == room.Zone()) types.push_back(static_cast<int>(service.PSType()));
  }
  return types.empty() ? -1 : Random::Pick(types);
}

bool ZoneHasAmenities(int zone) {
  // The same zone test as in GetRndPublicServiceType, so when this holds for a known room's zone,
  // that method does not return its -1 for an empty list.
  return std::ranges::any_of(PublicServiceReps(), [zone](PublicServiceRow service) {
    return service.ZoneLevel() == zone;
  });
}

}  // namespace doorstep::LC_Helper
