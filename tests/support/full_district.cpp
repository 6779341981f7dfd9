/*
 * Fills the current scene through the game's own managers. The zone reached is saved first, then
 * the supply rooms and the power plant are raised to their top levels, and last the rooms within
 * that zone are finished, furnished and let. Upgrades follow the tables' links from one level to
 * the next until they end. A supply room or plant that is not there is passed over.
 */
#include "support/full_district.h"

#include "city/power/power_rules.h"
#include "city/power/power_system_manager.h"
#include "city/supply/supply_rooms.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "tables/furniture.h"
#include "tables/power_system.h"
#include "tables/power_system_furniture.h"
#include "tables/profession.h"
#include "tables/room.h"

namespace doorstep {
namespace {

void Furnish(Upgradable& room) {
  for (int id : room.FurnitureIDs()) {
    // The type is read once, from the first row, and serves the whole climb; each upgrade gives
    // the id that the next step starts from.
    const auto type = static_cast<FurnitureType>(FurnitureReps().GetByPK(id).FurnitureType());
    while (room.GetFurnitureNextLevelID(type, id) > 0) id = room.UpgradeFurniture(type, id);
  }
}

// The plant's every slot holds its line's last model, each part at its top level.
void TopThePlant() {
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  if (!plant) return;
  for (const Ref<PowerMachineSlot>& slot : plant->Slots()) {
    int model = slot->PowerMachineId();
    // A climb through distinct rows takes fewer steps than the table has rows, so this bound only
    // matters if the links form a ring.
    for (int guard = 0; guard < PowerSystemReps().Count(); ++guard) {
      const int next = PowerSystemReps().GetByPK(model).NextLevel();
      if (IsNoRow(next) || !PowerSystemReps().GetByPK(next)) break;
      model = next;
    }
    plant->SetPowerMachineId(slot->SlotId(), model);
    std::vector<int> parts;
    // These are the parts of the last model, not of the one the slot held before.
    for (int part : PowerSystemReps().GetByPK(model).FurnitureList()) {
      for (int guard = 0; guard < PowerSystemFurnitureReps().Count(); ++guard) {
        const int next = PowerSystemFurnitureReps().GetByPK(part).NextLevel();
        if (IsNoRow(next) || !PowerSystemFurnitureReps().GetByPK(next)) break;
        part = next;
      }
      parts.push_back(part);
    }
    plant->SavePowerMachineFurnitureInfo(parts, slot->SlotId(), model);
  }
}

}  // namespace

void SaveFullDistrict(int last_zone) {
  const int scene = GameDataManager::CurrentSceneID();
  if (last_zone < 0) last_zone = CommonSceneData::GetMaxZoneIdForScene(scene);
  CommonSceneData::SaveSceneOpenedZoneId(scene, last_zone);
  if (const Ref<WaterRoomInfo> water = FindOfType<WaterRoomInfo>()) Furnish(*water);
  if (const Ref<ElectricRoomInfo> electric = FindOfType<ElectricRoomInfo>()) Furnish(*electric);
  TopThePlant();
  std::vector<int> careers;
  for (const ProfessionRow career : ProfessionReps()) {
    if (career.SceneRestrict() == scene) careers.push_back(career.Id());
  }

  // Runs on from room to room, so that small rooms do not all get the first careers: with three
  // careers and two places a room, the first room takes 0 and 1, the second 2 and 0.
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
