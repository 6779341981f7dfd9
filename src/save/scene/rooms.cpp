/*
 * Keeps a room's furniture text and build end time, and turns an end time into the seconds left.
 */
#include "save/scene/rooms.h"

#include <algorithm>

#include "core/session/time_manager.h"
#include "tables/room.h"

namespace doorstep::CommonSceneData {
namespace {

constexpr SavedFor<int64_t, int, int> kBuildEndTime{"scene{0}{1}BuildInfo"};

}  // namespace

void SaveRoomFurnitureInfo(int room_id, std::string_view furniture_info) {
  if (!furniture_info.empty()) GetRoomFurnitureInfo.Set(room_id, furniture_info);
}

int64_t GetBuildEndTime(int scene_id, int room_id) {
  const RoomRow room = RoomReps().GetByPK(room_id);
  if (!room) return 0;
  // A table OpenTime of 0 or below wins over anything saved; the saved end time is read just for
  // rooms whose OpenTime is positive.
  return room.OpenTime() < 1 ? room.OpenTime() : kBuildEndTime(scene_id, room_id);
}

void SetBuildEndTime(int scene_id, int room_id, int64_t end_time) {
  kBuildEndTime.Set(scene_id, room_id, end_time);
}

int64_t GetRemainTime(int64_t build_end_time) {
  if (build_end_time == 0) return -1;
  if (build_end_time < 0) return 0;
  const int64_t now = TimeManager::Instance().GetServerDateTime().WholeSeconds();
  // Raising the end to now stops a past end from going negative: an end of 100 gives 40 at 60 and
  // 0 at 130.
  return std::max(build_end_time, now) - now;
}

}  // namespace doorstep::CommonSceneData
