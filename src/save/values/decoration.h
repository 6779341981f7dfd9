// The decoration editor's own values, and the way to its rooms and its backpack.
#pragma once

#include <string>

#include "platform/storage/saved.h"

namespace doorstep {
class BackpackLocalData;
class BuildingSystemLocalData;
}  // namespace doorstep

namespace doorstep::GameDataManager {

// The room last entered, and its editor scene.
inline constexpr SavedInt CurrentLandlordID{"CurrentLandlordID", 1};
std::string GetCurrentLandlordSceneName();

// By room: the scheme slot in use, and how many are unlocked (2 at first).
inline constexpr SavedFor<int, int> GetUseSchemeIndex{"UseSchemeIndex{0}"};
inline constexpr Setter SetUseSchemeIndex{GetUseSchemeIndex};
inline constexpr int kFreeSchemeCount = 2;
int GetUnLockedSchemeCount(int landlord_id);
void SetUnlockedSchemeCount(int landlord_id, int count);

inline constexpr SavedString CurBuildingMissionKey{"CurBuildingMissionKey"};
inline constexpr SavedInt BuildingMissionChangeRoomTip{"BuildingMissionChangeRoomTip"};

// Both references are good for the whole run. A room has no slots until it has been asked for with
// `reset_init`, as the boot does; they then load over the next frames.
BuildingSystemLocalData& GetBuildingLocalData(int landlord_id, bool reset_init = false);
BackpackLocalData& GetBackpackLoadData();
// The decoration coins, which the backpack keeps and the cloud save stamps. Change them through the
// wallet.
int DecorationCoin();
void SetDecorationCoin(int coin);

// Whether it stands in the scheme in use of any room.
bool GetFurnitureIsPlaced(int furniture_id);

}  // namespace doorstep::GameDataManager
