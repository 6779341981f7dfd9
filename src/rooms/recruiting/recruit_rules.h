// Who can be recruited for a room, and at what price.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/profession.h"

namespace doorstep {

class SceneRow;

// A neighbourhood on the rent panel's map, and the careers that come from it.
struct AreaInfo {
  int area_id = 0;
  std::string area_name;
  std::vector<int> area_renter_list;
  bool area_opend = false;  // Prosperity has reached its first career.
  std::string area_des;
};

std::vector<AreaInfo> AreasOfZone(SceneRow zone);

// Both are false for a career that does not exist.
bool CanRentForZone(ProfessionRow career, int zone_id);
bool CanRentForCurProsperity(ProfessionRow career);

// Whether any of the careers may rent in the zone. With `unlocked`, the first that may must also be
// within the prosperity level.
bool HasCanRenterList(std::span<const int> careers, int zone_id, bool unlocked);

// Those that may rent in the zone: the unlocked before the locked, and the newest first.
std::vector<int> CareersOnOffer(std::vector<int> careers, int zone_id);

// `factor` is "a|b": a coins for the first tenant of a career, and b more for each one after.
int RecruitPrice(std::string_view factor, int recruit_counter);

}  // namespace doorstep
