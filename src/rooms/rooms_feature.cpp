// The rooms: restored on entering a district, paid for by the hour, and kept in the archive.

#include "core/framework/feature.h"
#include "core/session/supply_shares.h"
#include "platform/base/json.h"
#include "rooms/hourly_rent.h"
#include "rooms/room_furniture_data.h"
#include "rooms/room_manager.h"
#include "tables/room.h"

namespace doorstep {
namespace {

void RestoreRooms() {
  if (const Ref<RoomManager> rooms = RoomManager::Instance()) rooms->Init();
}

// Each room of the district, as the cloud copy carries it.
Json WriteRooms(int scene_id) {
  std::vector<Json> records;
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != scene_id) continue;
    RoomFurnitureData record;
    record.FillSaveData(scene_id, room.Id());
    records.push_back(record.WriteData());
  }
  return Json::Array(std::move(records));
}

// A record that cannot be read is logged and left out; the others are applied.
void ReadRooms(int scene_id, const Json& section) {
  if (!section.IsArray()) return;
  for (const Json& each : section.Items()) {
    RoomFurnitureData record;
    if (record.ParseGameData(each)) record.ApplyServerGameData(scene_id);
  }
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
                         .archive = {100, &WriteRooms, &ReadRooms}});

}  // namespace doorstep
