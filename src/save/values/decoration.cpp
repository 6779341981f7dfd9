#include "save/values/decoration.h"

#include <map>

#include "decoration/backpack/backpack_local_data.h"
#include "decoration/backpack/backpack_server_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/per_run.h"
#include "save/records/registry.h"
#include "save/values/guarded.h"
#include "tables/building_system_room.h"

namespace doorstep::GameDataManager {
namespace {

constexpr SavedFor<int, int> kSchemeUnlockCount{"SchemeUnlockCount{0}"};

struct LandlordRooms {
  std::map<int, BuildingSystemLocalData> by_id;
};

}  // namespace

std::string GetCurrentLandlordSceneName() {
  return CurrentLandlordID() == 2 ? "Scene_BuildingSystem_2" : "Scene_BuildingSystem";
}

int GetUnLockedSchemeCount(int landlord_id) {
  return SavedNonZero(kSchemeUnlockCount.Key(landlord_id), kFreeSchemeCount)();
}

void SetUnlockedSchemeCount(int landlord_id, int count) {
  kSchemeUnlockCount.Set(landlord_id, count);
}

BuildingSystemLocalData& GetBuildingLocalData(int landlord_id, bool reset_init) {
  const auto [entry, added] = PerRun<LandlordRooms>().by_id.try_emplace(landlord_id, landlord_id);
  BuildingSystemLocalData& room = entry->second;
  if (added && landlord_id == BuildingSystemLocalData::kFreeRoomId) room.SetHasBuy(true);
  room.LoadAllSchemeData(reset_init);
  return room;
}

BackpackLocalData& GetBackpackLoadData() { return GetBackpackServerData()->GetLocalData(); }

int DecorationCoin() { return BackpackLocalData::DecorationCoin(); }
void SetDecorationCoin(int coin) { GetBackpackLoadData().SetDecorationCoin(coin); }

bool GetFurnitureIsPlaced(int furniture_id) {
  for (const BuildingSystemRoomRow room : BuildingSystemRoomReps()) {
    const auto scheme = GetBuildingLocalData(room.Id()).GetCurrentBuildingSchemeData();
    if (scheme && scheme->GetFurnitureIsPlacedInSceneById(furniture_id)) return true;
  }
  return false;
}

}  // namespace doorstep::GameDataManager
