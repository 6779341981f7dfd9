// The decoration editor's own values. Its rooms and its backpack are the decoration's own
// (decoration/house_records.h).
#pragma once

#include <string>

#include "platform/storage/saved.h"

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

// The decoration coins, which the backpack keeps and the cloud save stamps. Change them through the
// wallet.
inline constexpr SavedInt DecorationCoin{"DecorationCoin"};
void SetDecorationCoin(int coin);
// The backpack, which stands above, says how it keeps them, once, at namespace scope; until it
// does only the saved value changes. Returns true, so that it can initialise a static.
bool KeepDecorationCoinsWith(void (*set)(int coin));

}  // namespace doorstep::GameDataManager
