#include "save/values/balances.h"

#include "core/session/time_manager.h"

namespace doorstep::GameDataManager {
namespace {

constexpr SavedFor<float, int> kCoin{"scene{0}Coin"};

}  // namespace

float GetDefaultCoin(int scene_id) {
  constexpr float kStartingCoins[] = {300, 2600, 1200, 480};
  return kStartingCoins[scene_id >= 1 && scene_id <= 4 ? scene_id - 1 : 0];
}

float GetCoin(int scene_id) { return kCoin.Or(scene_id, GetDefaultCoin(scene_id)); }
void SetCoin(int scene_id, float coin) { kCoin.Set(scene_id, coin); }

void RefreshExchangeCoinCount(int scene_id) {
  const int today = TimeManager::Instance().GetRealYearDays();
  if (GetExchangeCoinTime(scene_id) == today) return;
  SetExchangeCoinDailyCount(scene_id, 0);
  SetExchangeCoinTime(scene_id, today);
}

int GetTodayExchangeCoinCount(int scene_id) {
  RefreshExchangeCoinCount(scene_id);
  return GetExchangeCoinDailyCount(scene_id);
}

void AddExchangeCoinCount(int scene_id, int count) {
  RefreshExchangeCoinCount(scene_id);
  GetExchangeCoinDailyCount.Add(scene_id, count);
}

void AddTotalPetPositiveCommentCount(int scene_id, int zone_id, int count) {
  GetTotalPetPositiveCommentCount.Add(scene_id, zone_id, count);
}

}  // namespace doorstep::GameDataManager
