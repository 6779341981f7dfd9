/*
 * Turns the area and profession tables into what recruiting can offer. Two tests decide about a
 * career: whether the zone admits it, and whether prosperity has reached it. They stay separate,
 * so a career that is still locked can be listed behind the open ones instead of being left out.
 */
#include "rooms/recruiting/recruit_rules.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "rooms/district_state.h"
#include "tables/area.h"
#include "tables/scene.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

ProfessionRow Career(int id) { return ProfessionReps().GetByPK(id); }

AreaInfo Describe(AreaRow area) {
  AreaInfo info;
  info.area_id = area.Id();
  info.area_name = Replace(Tr(area.Name()), "\\n", "\n");
  info.area_des = Tr(area.Description());
  for (const int career : area.AreaCarrer()) {
    // A negative id ends the list, even if others follow it.
    if (career < 0) break;
    info.area_renter_list.push_back(career);
  }
  // The emptiness test comes first because it guards the index; an area without careers stays
  // closed.
  info.area_opend =
      !info.area_renter_list.empty() && CanRentForCurProsperity(Career(info.area_renter_list[0]));
  return info;
}

}  // namespace

std::vector<AreaInfo> AreasOfZone(SceneRow zone) {
  std::vector<AreaInfo> areas;
  for (const int id : zone.AreaList()) {
    if (const AreaRow area = AreaReps().GetByPK(id)) areas.push_back(Describe(area));
  }
  return areas;
}

bool CanRentForZone(ProfessionRow career, int zone_id) {
  return career && std::ranges::count(career.ZoneRestrict(), zone_id) > 0;
}

bool CanRentForCurProsperity(ProfessionRow career) {
  return career && CurrentProsperityLevel() >= career.NeedProsperityLv();
}

bool HasCanRenterList(std::span<const int> careers, int zone_id, bool unlocked) {
  for (const int id : careers) {
    if (CanRentForZone(Career(id), zone_id))
      return !unlocked || CanRentForCurProsperity(Career(id));
  }
  return false;
}

std::vector<int> CareersOnOffer(std::vector<int> careers, int zone_id) {
  std::erase_if(careers, [&](int id) { return !CanRentForZone(Career(id), zone_id); });
  // Pairs compare the flag first: (true, 5) precedes (true, 2), and both precede (false, 9). Ties
  // keep their incoming order.
  std::ranges::stable_sort(careers, std::greater(), [](int id) {
    return std::pair(CanRentForCurProsperity(Career(id)), Career(id).NeedProsperityLv());
  });
  return careers;
}

int RecruitPrice(std::string_view factor, int recruit_counter) {
  // The counter starts at 1: "100|20" gives 100 for 1 and 140 for 3. A missing term makes at()
  // throw.
  const std::vector<int> terms = SplitInts(factor, '|');
  return terms.at(0) + terms.at(1) * (recruit_counter - 1);
}

}  // namespace doorstep
