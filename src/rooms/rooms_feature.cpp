// The rooms: restored on entering a district, paid for by the hour, and kept in the cloud copy.

#include <optional>
#include <set>

#include "config/room_kinds.h"
#include "core/framework/feature.h"
#include "core/session/supply_shares.h"
#include "platform/base/json.h"
#include "rooms/hourly_rent.h"
#include "rooms/room_furniture_data.h"
#include "rooms/room_manager.h"
#include "save/records/archive_json.h"
#include "save/scene/rooms.h"
#include "tables/room.h"

namespace doorstep {
namespace {

// The rooms go to the cloud copy as one list of their records, as the text of a JSON array.
constexpr char kRoomFurniture[] = "RoomFurniture";

void RestoreRooms() {
  if (const Ref<RoomManager> rooms = RoomManager::Instance()) rooms->Init();
}

// Each room of the district that has been built; a room never built is left out. The supply rooms
// travel as their furniture alone, in the district's own members.
Json WriteRooms(int scene_id) {
  std::vector<Json> records;
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != scene_id || IsSupplyRoom(room)) continue;
    if (CommonSceneData::GetBuildEndTime(scene_id, room.Id()) == 0) continue;
    RoomFurnitureData record;
    record.FillSaveData(scene_id, room.Id());
    records.push_back(record.WriteData());
  }
  return Json::Object({{kRoomFurniture, ArchiveJson::ListText(records)}});
}

// The list is required; a record in it that cannot be read is logged and left out as it is applied.
// Nothing saved is no room.
Json ParseRooms(int /*scene_id*/, const Json& district) {
  if (district.IsNull()) return Json::Object({{kRoomFurniture, ArchiveJson::ListText({})}});
  const Json& list = ArchiveJson::Required(district, kRoomFurniture);
  ArchiveJson::ReadList(list, kRoomFurniture);
  return Json::Object({{kRoomFurniture, list}});
}

// The copy's rooms replace the district's: a room built here but not in the copy is not built,
// though its furniture record stays. A section without a list changes nothing.
void ReadRooms(int scene_id, const Json& section) {
  const Json* list = section.Find(kRoomFurniture);
  const std::optional<Json> items =
      list && list->IsString() ? Json::TryParse(list->AsString()) : std::nullopt;
  if (!items || !items->IsArray()) return;
  std::set<int> unlisted;
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() == scene_id && !IsSupplyRoom(room)) unlisted.insert(room.Id());
  }
  for (const Json& each : items->Items()) {
    RoomFurnitureData record;
    if (!record.ParseGameData(each) || !unlisted.contains(record.room_id)) continue;
    record.ApplyServerGameData(scene_id);
    unlisted.erase(record.room_id);
  }
  for (const int room : unlisted) CommonSceneData::SetBuildEndTime(scene_id, room, 0);
}

// What the rooms use, built or being built.
SupplyShare RoomsUse() {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  if (!rooms) return {};
  return {.water = -(rooms->GetAllRoomUseWater() + rooms->GetAllRoomBuildUseWater()),
          .electric = -(rooms->GetAllRoomUseElectric() + rooms->GetAllRoomBuildUseElectric())};
}

}  // namespace

DOORSTEP_SUPPLY_SHARE(Rooms, &RoomsUse);

// The rooms come back after the clock is zeroed and before the missions that count them; the rent
// is paid first thing on the hour.
DOORSTEP_FEATURE(Rooms, {.restore = {300, &RestoreRooms},
                         .hour = {100, &PayHourlyRent},
                         .archive = {100, &WriteRooms, &ReadRooms, &ParseRooms}});

}  // namespace doorstep
