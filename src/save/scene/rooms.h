// What each room saves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/saved.h"

namespace doorstep::CommonSceneData {

// By room. An empty text is never saved, so a record cannot be erased by mistake.
inline constexpr SavedFor<std::string, int> GetRoomFurnitureInfo{"{0}"};
void SaveRoomFurnitureInfo(int room_id, std::string_view furniture_info);

// By district, room and slot (from 1); 0 is none.
inline constexpr SavedFor<int, int, int, int> GetPetFurnitureId{
    "scene{0}room{1}slot{2}petFurnitureId"};
inline constexpr Setter SavePetFacilityId{GetPetFurnitureId};

// An end time is 0 for not built, negative for finished, and otherwise the server's WholeSeconds
// at which the work ends.
int64_t GetBuildEndTime(int scene_id, int room_id);
void SetBuildEndTime(int scene_id, int room_id, int64_t end_time);

// -1 for not built, 0 for finished, and otherwise the seconds left.
int64_t GetRemainTime(int64_t build_end_time);
inline int64_t GetRoomUpdateRemainTime(int64_t build_end_time) {
  return GetRemainTime(build_end_time);
}

}  // namespace doorstep::CommonSceneData
