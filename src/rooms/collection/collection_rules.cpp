/*
 * Works out, zone by zone, which careers count, how many stars they add up to and which landmarks
 * that total has earned. Zones, areas and careers are read from the tables and stars from
 * RenterStarManager, and nothing is kept here between calls, so a result holds for the moment it
 * is asked. GrantReachedLandMarks puts the pieces together for the listed zones, and the clock
 * feature runs it once the star map is set up.
 */
#include "rooms/collection/collection_rules.h"

#include <algorithm>

#include "city/landmarks/land_mark_manager.h"
#include "city/landmarks/landmark_rules.h"
#include "core/framework/feature.h"
#include "core/util/engine_helper.h"
#include "rooms/collection/panels/collection_ui.h"
#include "rooms/recruiting/recruit_rules.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "tables/area.h"
#include "tables/profession.h"
#include "tables/scene.h"

namespace doorstep {

std::vector<int> CollectionZoneIds() {
  const int last = CommonSceneData::GetSceneOpenedZoneIdBySceneId(GameDataManager::GetMaxSceneID());
  std::vector<int> zones;
  for (int id = 1; id <= SceneReps().Count() && id <= last; ++id) {
    // An id with no row is left out, so the result may have gaps: with rows 1, 2 and 4 and a last
    // open zone of 4, it is {1, 2, 4}, provided the table's count reaches 4.
    if (SceneReps().GetByPK(id)) zones.push_back(id);
  }
  return zones;
}

std::vector<int> CollectionCareersOfZone(int zone_id) {
  std::vector<int> careers;
  const SceneRow zone = SceneReps().GetByPK(zone_id);
  if (!zone) return careers;
  for (const int area_id : zone.AreaList()) {
    const AreaRow area = AreaReps().GetByPK(area_id);
    if (!area) continue;
    for (const int career : area.AreaCarrer()) {
      const ProfessionRow row = ProfessionReps().GetByPK(career);
      // Being listed by an area is not enough: the career's own zone list must name this zone too.
      // Repeats are kept, so a career listed by two areas comes out twice.
      if (row && ComponentExtention::Contains(row.ZoneRestrict(), zone_id))
        careers.push_back(career);
    }
  }
  return careers;
}

int CollectionStarsOf(int career) {
  // The prosperity check comes before the stars, so stars held for a career that cannot be rented
  // yet stay out of the zone's total.
  if (!CanRentForCurProsperity(ProfessionReps().GetByPK(career))) return 0;
  return RenterStarManager::Instance().GetStarNumByRenterType(career);
}

int ZoneStarTotal(int zone_id) {
  int total = 0;
  for (const int career : CollectionCareersOfZone(zone_id)) total += CollectionStarsOf(career);
  return total;
}

std::vector<RenterExpRewardStep> ZoneThresholds(int zone_id) {
  std::vector<RenterExpRewardStep> steps;
  if (const SceneRow zone = SceneReps().GetByPK(zone_id)) {
    for (const RenterExpRewardStep& step : zone.RenterExpReward()) steps.push_back(step);
  }
  return steps;
}

void GrantReachedLandMarks() {
  LandMarkManager& land_marks = LandMarkManager::Instance();
  for (const int zone_id : CollectionZoneIds()) {
    for (const int id : ReachedLandMarks(ZoneStarTotal(zone_id), ZoneThresholds(zone_id))) {
      land_marks.RewardLandMark(id);
    }
  }
}

BookScroll BookScrollTo(float top) {
  if (top >= 1) return {};
  if (top <= 0) return {.moves = true, .to_end = true, .seconds = 1};
  // The length depends on where the row lies: at 0.45 the glide takes 0.5 s, at 0.8 it takes 0.25
  // s and at 0.2 a full second.
  const float seconds = top > 0.3f && top < 0.6f ? 0.5f : top > 0.6f ? 0.25f : 1;
  return {.moves = true, .seconds = seconds};
}

namespace {

// A career unlocked by a new level may carry a zone over a threshold with no star bought.
void GrantOnClockSet() {
  // The totals below read their stars from this manager, so its map is set up first.
  RenterStarManager::Instance().InitRenterStarMap();
  GrantReachedLandMarks();
}

}  // namespace

DOORSTEP_FEATURE(TenantCollection, {.clock_set = {-30, &GrantOnClockSet}});

void OpenBookAtCareer(int career) {
  const Ref<CollectionUI> book = CollectionUI::Instance();
  // InitUI builds the tenants' rows that OnClickRenterItem searches. In the other order a new book
  // would have no row to find and the card would not open.
  book->InitUI(CollectionUI::TabType::Renter, -1);
  book->OnClickRenterItem(career);
}

}  // namespace doorstep
