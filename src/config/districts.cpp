/*
 * Works from the key order of BigScene, which puts the lowest id at position 0 and the highest at
 * the end.
 */
#include "config/districts.h"

namespace doorstep {

BigSceneRow FindDistrict(int scene_id) {
  // GetByPK answers id 0 with the first row, so comparing the ids turns that back into none.
  const BigSceneRow row = BigSceneReps().GetByPK(scene_id);
  return row && row.Id() == scene_id ? row : BigSceneRow();
}

int FirstDistrictId() { return BigSceneReps().Count() > 0 ? BigSceneReps().Item(0).Id() : 0; }

BigSceneRow NearestDistrict(int scene_id) {
  const auto districts = BigSceneReps();
  if (const BigSceneRow row = FindDistrict(scene_id); row || districts.Count() == 0) return row;
  // With ids 1 to 3, 0 gives 1 and 9 gives 3.
  return scene_id < FirstDistrictId() ? districts.Item(0) : districts.Item(districts.Count() - 1);
}

int DistrictOfZone(int zone_id) {
  for (const BigSceneRow district : BigSceneReps()) {
    if (district.ZoneIdList().Contains(zone_id)) return district.Id();
  }
  return 0;
}

int PetDistrictId() {
  for (const BigSceneRow district : BigSceneReps()) {
    if (district.HasPets()) return district.Id();
  }
  return 0;
}

}  // namespace doorstep
