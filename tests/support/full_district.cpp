#include "support/full_district.h"

#include "city/supply/supply_rooms.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "tables/furniture.h"
#include "tables/profession.h"
#include "tables/room.h"

namespace doorstep {
namespace {

void Furnish(Upgradable& room) {
  for (int id : room.FurnitureIDs()) {
    const auto type = static_cast<FurnitureType>(FurnitureReps().GetByPK(id).FurnitureType());
    while (room.GetFurnitureNextLevelID(type, id) > 0) id = room.UpgradeFurniture(type, id);
  }
}

}  // namespace

void SaveFullDistrict(int last_zone) {
  const int scene = GameDataManager::CurrentSceneID();
  if (last_zone < 0) last_zone = CommonSceneData::GetMaxZoneIdForScene(scene);
  CommonSceneData::SaveSceneOpenedZoneId(scene, last_zone);
  if (const Ref<WaterRoomInfo> water = FindOfType<WaterRoomInfo>()) Furnish(*water);
  if (const Ref<ElectricRoomInfo> electric = FindOfType<ElectricRoomInfo>()) Furnish(*electric);
  std::vector<int> careers;
  for (const ProfessionRow career : ProfessionReps()) {
    if (career.SceneRestrict() == scene) careers.push_back(career.Id());
  }

  size_t count = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (RoomReps().GetByPK(room->RoomID()).Zone() > last_zone) continue;
    RoomManager::Instance()->FastFinishBuilding(room->RoomID());
    Furnish(*room);
    for (int place = 0; place < room->max_renter_num; ++place) {
      const RenterRecruitInfo candidate(careers[count++ % careers.size()], room->RoomID());
      RenterManager::GenOneRenter(room->RoomID(), candidate, place);
    }
  }
}

}  // namespace doorstep
