#include "support/full_district.h"

#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "tables/furniture.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

void Furnish(RoomInfo& room) {
  for (int id : room.FurnitureIDs()) {
    const auto type = static_cast<FurnitureType>(FurnitureReps().GetByPK(id).FurnitureType());
    while (room.GetFurnitureNextLevelID(type, id) > 0) id = room.UpgradeFurniture(type, id);
  }
}

}  // namespace

void SaveFullDistrict() {
  const int scene = GameDataManager::CurrentSceneID();
  CommonSceneData::SaveSceneOpenedZoneId(scene, CommonSceneData::GetMaxZoneIdForScene(scene));
  std::vector<int> careers;
  for (const ProfessionRow career : ProfessionReps()) {
    if (career.SceneRestrict() == scene) careers.push_back(career.Id());
  }

  size_t count = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    RoomManager::Instance()->FastFinishBuilding(room->RoomID());
    Furnish(*room);
    for (int place = 0; place < room->max_renter_num; ++place) {
      const RenterRecruitInfo candidate(careers[count++ % careers.size()], room->RoomID());
      RenterManager::GenOneRenter(room->RoomID(), candidate, place);
    }
  }
}

}  // namespace doorstep
