// What facilities, public services and their slots save. End times are as in rooms.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/storage/saved.h"

namespace doorstep::CommonSceneData {

// By district and slot: the facility that stands there; 0 is none.
inline constexpr SavedFor<int, int, int> GetFacilityId{"scene{0}{1}FacilityId"};
inline constexpr Setter SaveFacilityId{GetFacilityId};

// The construction in a facility slot; both are 0 when there is none.
void GetSlotBuildInfo(int scene_id, int slot_id, int64_t& end_time, int& building_facility_id);
void SetSlotBuildInfo(int scene_id, int slot_id, int64_t end_time, int building_facility_id);
void ClearSlotBuildingInfo(int scene_id, int slot_id);

// By facility.
inline constexpr SavedFor<std::string, int> GetFacilityFurnitureInfo{"{0}:facility", "null"};
inline constexpr Setter SetFacilityFurnitureInfo{GetFacilityFurnitureInfo};
inline constexpr SavedFor<int, int> GetFacilityStageInfo{"{0}:facility:stage"};
inline constexpr Setter SaveFacilityStageInfo{GetFacilityStageInfo};

// A facility's unlocked consume points and hired staff in one group. With `origin_key` the group is
// left out of the key.
std::string GetSaveConsumeCountKey(int scene_id, int facility_id, int group, bool origin_key);
int GetConsumeCount(int scene_id, int facility_id, int group, bool origin_key);
void SaveConsumeCount(int scene_id, int facility_id, int group, int count, bool origin_key);
int GetEmployeeCount(int scene_id, int facility_id, int group, bool origin_key);
void SaveEmployeeCount(int scene_id, int facility_id, int group, int count, bool origin_key);

// Forgets a facility that has left its slot. A construction there is not touched.
void RemoveFacilityData(int scene_id, int slot_id, int facility_id);

// Moves the facilities of an old saved game to the slots that their rows name. It works only once,
// so a slot calls it before every read.
void ResetAllFacilitySlotId();

// By public service. The two keys really do differ in case.
inline constexpr SavedFor<std::string, int> GetPublicServiceFurnitureInfo{"{0}:publicservice",
                                                                          "null"};
inline constexpr Setter SetPublicServiceFurnitureInfo{GetPublicServiceFurnitureInfo};
inline constexpr SavedFor<int, int> GetPublicServiceStageInfo{"{0}:publicService:stage"};
inline constexpr Setter SavePublicServiceStageInfo{GetPublicServiceStageInfo};

// The construction in a public-service slot.
std::string GetPublicServiceBuildEndTimeKey(int scene_id, int slot_id);
void GetSlotBuildInfo(int scene_id, int slot_id, int64_t& end_time);
void SetSlotBuildInfo(int scene_id, int slot_id, int64_t end_time);

}  // namespace doorstep::CommonSceneData
