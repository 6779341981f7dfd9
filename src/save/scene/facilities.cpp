/*
 * Reads and writes the saved state of facility slots and public-service slots, mostly as single
 * values under keys built from district, slot or facility numbers. Beyond plain access it does two
 * larger jobs. RemoveFacilityData wipes what a facility leaves behind, and ResetAllFacilitySlotId
 * rearranges an old saved game by first lifting everything out of the slots and then putting it
 * where the facility table says. The second runs once per saved game, guarded by a saved flag.
 */
#include "save/scene/facilities.h"

#include <vector>

#include "platform/base/ordered_map.h"
#include "save/values/tutorial.h"
#include "tables/big_scene.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"

namespace doorstep::CommonSceneData {
namespace {

constexpr SavedFor<int64_t, int, int> kBuildEndTime{"scene{0}{1}SlotBuildFacilityEndTime"};
constexpr SavedFor<int, int, int> kBuildingFacility{"scene{0}{1}SlotBuildingFacilityId"};
constexpr SavedFor<int64_t, int, int> kServiceEndTime{
    "scene{0}{1}PublicServiceBuildFacilityEndTime"};

// District 1, facility 12 and group 3 give "scene112ConsumeCount3"; with `origin_key` it is
// "scene112ConsumeCount". Counts already saved are found only under exactly this form.
std::string CountKey(int scene_id, int facility_id, const char* what, int group, bool origin_key) {
  return Concat("scene", scene_id, facility_id, what, origin_key ? "" : ToString(group));
}

int FacilitySlotCount(int scene_id) {
  const BigSceneRow scene = BigSceneReps().GetByPK(scene_id);
  // A district with no row has no slots, so the loops over its slots do nothing.
  return scene ? scene.FacilitySlotIdList().size() : 0;
}

bool IsKnownFacility(int facility_id) {
  return facility_id > 0 && FacilityReps().GetByPK(facility_id);
}

// These two lift what they find out of its slot. A facility with no row stays where it is.
void CollectFacilityId(int scene_id, std::vector<int>& facility_ids) {
  for (int slot = 1; slot <= FacilitySlotCount(scene_id); ++slot) {
    if (!IsKnownFacility(GetFacilityId(scene_id, slot))) continue;
    facility_ids.push_back(GetFacilityId(scene_id, slot));
    // Emptying the slot now keeps the old position from surviving beside the new one.
    SaveFacilityId(scene_id, slot, 0);
  }
}

void CollectFacilityEndTime(int scene_id, OrderedMap<int, int64_t>& end_times) {
  for (int slot = 1; slot <= FacilitySlotCount(scene_id); ++slot) {
    const int facility_id = kBuildingFacility(scene_id, slot);
    // Both halves must hold: a slot with no end time, or with a facility that has no row, is left
    // untouched.
    if (kBuildEndTime(scene_id, slot) <= 0 || !IsKnownFacility(facility_id)) continue;
    // If two slots are building the same facility, the end time of the lower slot in the earlier
    // district stays, and the later slot is still cleared.
    end_times.try_emplace(facility_id, kBuildEndTime(scene_id, slot));
    ClearSlotBuildingInfo(scene_id, slot);
  }
}

}  // namespace

void GetSlotBuildInfo(int scene_id, int slot_id, int64_t& end_time, int& building_facility_id) {
  end_time = kBuildEndTime(scene_id, slot_id);
  building_facility_id = kBuildingFacility(scene_id, slot_id);
}

void SetSlotBuildInfo(int scene_id, int slot_id, int64_t end_time, int building_facility_id) {
  kBuildEndTime.Set(scene_id, slot_id, end_time);
  kBuildingFacility.Set(scene_id, slot_id, building_facility_id);
}

void ClearSlotBuildingInfo(int scene_id, int slot_id) { SetSlotBuildInfo(scene_id, slot_id, 0, 0); }

std::string GetSaveConsumeCountKey(int scene_id, int facility_id, int group, bool origin_key) {
  return CountKey(scene_id, facility_id, "ConsumeCount", group, origin_key);
}

int GetConsumeCount(int scene_id, int facility_id, int group, bool origin_key) {
  return Prefs::GetInt(GetSaveConsumeCountKey(scene_id, facility_id, group, origin_key));
}

void SaveConsumeCount(int scene_id, int facility_id, int group, int count, bool origin_key) {
  Prefs::SetInt(GetSaveConsumeCountKey(scene_id, facility_id, group, origin_key), count);
}

int GetEmployeeCount(int scene_id, int facility_id, int group, bool origin_key) {
  return Prefs::GetInt(CountKey(scene_id, facility_id, "EmployeeCount", group, origin_key));
}

void SaveEmployeeCount(int scene_id, int facility_id, int group, int count, bool origin_key) {
  Prefs::SetInt(CountKey(scene_id, facility_id, "EmployeeCount", group, origin_key), count);
}

// A facility with no row has no lists to walk, so its counts stay, but its furniture, stage and
// slot are still cleared.
void RemoveFacilityData(int scene_id, int slot_id, int facility_id) {
  if (facility_id <= 0) return;
  if (const FacilityRow facility = FacilityReps().GetByPK(facility_id)) {
    for (const int id : facility.ConsumeList()) {
      if (const auto row = CommonQueueConsumeReps().GetByPK(id); row && row.NeedUnlock() == 1) {
        // Only rows that need unlocking are reset. OriKey chooses the form of the key, so the zero
        // lands where that row's count is kept.
        SaveConsumeCount(scene_id, facility_id, row.Group(), 0, row.OriKey() == 1);
      }
    }
    for (const int id : facility.EmployeeList()) {
      if (const auto row = CommonQueueEmployeeReps().GetByPK(id); row && row.NeedUnlock() == 1) {
        SaveEmployeeCount(scene_id, facility_id, row.Group(), 0, row.OriKey() == 1);
      }
    }
  }
  // Furniture and stage are saved by facility alone, so they go whichever district the slot is in.
  GetFacilityFurnitureInfo.Delete(facility_id);
  GetFacilityStageInfo.Delete(facility_id);
  SaveFacilityId(scene_id, slot_id, 0);
}

void ResetAllFacilitySlotId() {
  if (GameDataManager::IsResetAllFacilitySlotId() != 0) return;
  std::vector<int> standing;
  OrderedMap<int, int64_t> under_construction;
  // All three districts are emptied before anything is placed. If facilities in slots 1 and 2 had
  // to swap, moving them one at a time would overwrite the second before it was read.
  for (const int scene_id : {1, 2, 3}) {  // the fourth district never had movable facilities
    CollectFacilityId(scene_id, standing);
    CollectFacilityEndTime(scene_id, under_construction);
  }
  for (const int id : standing) {
    const FacilityRow facility = FacilityReps().GetByPK(id);
    SaveFacilityId(facility.SceneId(), facility.SlotId(), id);
  }
  for (const auto& [id, end_time] : under_construction) {
    const FacilityRow facility = FacilityReps().GetByPK(id);
    SetSlotBuildInfo(facility.SceneId(), facility.SlotId(), end_time, id);
  }
  // From now on the check at the top returns at once, so later calls move nothing.
  GameDataManager::IsResetAllFacilitySlotId.Set(1);
}

std::string GetPublicServiceBuildEndTimeKey(int scene_id, int slot_id) {
  return kServiceEndTime.Key(scene_id, slot_id);
}

// Without a facility id these overloads address a public-service slot. Dropping the last argument
// of a facility call therefore still compiles, but uses another key.
void GetSlotBuildInfo(int scene_id, int slot_id, int64_t& end_time) {
  end_time = kServiceEndTime(scene_id, slot_id);
}

void SetSlotBuildInfo(int scene_id, int slot_id, int64_t end_time) {
  kServiceEndTime.Set(scene_id, slot_id, end_time);
}

}  // namespace doorstep::CommonSceneData
