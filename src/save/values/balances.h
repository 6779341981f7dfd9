// The currencies, and what each district earns. Change a balance through the wallet
// (core/wallet/wallet.h), which also reports the change and lets the HUD show it.
#pragma once

#include "platform/storage/saved.h"

namespace doorstep {
enum class RenterType : int;
}

namespace doorstep::GameDataManager {

// One balance for all districts, whatever the key says.
inline constexpr SavedInt Diamond{"scene1Diamond"};
inline constexpr SavedInt TotalRenterExp{"TotalRenterExp"};
inline constexpr SavedInt TotalLeaderDB{"TotalLeaderDB"};  // shopkeeper draw tokens

float GetDefaultCoin(int scene_id);
float GetCoin(int scene_id);
void SetCoin(int scene_id, float coin);

// By district: the coins moved into it through the bank, and the day they were counted on.
inline constexpr SavedFor<int, int> GetExchangeCoinDailyCount{"ExchangeCoinDailyCount{0}"};
inline constexpr Setter SetExchangeCoinDailyCount{GetExchangeCoinDailyCount};
inline constexpr SavedFor<int, int> GetExchangeCoinTime{"ExchangeSceneCoinTime{0}"};
inline constexpr Setter SetExchangeCoinTime{GetExchangeCoinTime};
void RefreshExchangeCoinCount(int scene_id);
int GetTodayExchangeCoinCount(int scene_id);
void AddExchangeCoinCount(int scene_id, int count);

// By district and zone: the best occupancy reached, and the pets' praise.
inline constexpr SavedFor<float, int, int> GetOccupancyRate{"Scene{0}ZoneID{1}OccupancyRate"};
inline constexpr Setter SaveOccupancyRate{GetOccupancyRate};
inline constexpr SavedFor<int, int, int> GetTotalPetPositiveCommentCount{
    "TotalPetPositiveCommentCount{0}zoneId{1}"};
inline constexpr Setter SetTotalPetPositiveCommentCount{GetTotalPetPositiveCommentCount};
void AddTotalPetPositiveCommentCount(int scene_id, int zone_id, int count);

inline constexpr SavedFor<int, RenterType> GetStarNumByRenterType{"RenterStar{0}", 1};
inline constexpr Setter SetStarNumByRenterType{GetStarNumByRenterType};

// The highest district's income a minute, as it was when the player was last there
// (rooms/income.h).
inline constexpr SavedInt MaxSceneTotalIncomeOneMinute{"MaxSceneTotalIncomeOneMinute"};

}  // namespace doorstep::GameDataManager
