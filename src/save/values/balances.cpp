/*
 * Keeps each district's coins, its daily count of exchanged coins and its pets' praise. The
 * exchange count is valid just for the day stamped beside it, so reading today's count and adding
 * to it both go through RefreshExchangeCoinCount first.
 */
#include "save/values/balances.h"

#include "config/districts.h"
#include "core/session/time_manager.h"

namespace doorstep::GameDataManager {
namespace {

constexpr SavedFor<float, int> kCoin{"scene{0}Coin"};

}  // namespace

float GetDefaultCoin(int scene_id) {
  // A district that does not exist starts as the first does.
  const BigSceneRow district = FindDistrict(scene_id);
  return static_cast<float>((district ? district : FindDistrict(FirstDistrictId())).StartingCoin());
}

// The starting coins stand in until a balance is saved.
float GetCoin(int scene_id) { return kCoin.Or(scene_id, GetDefaultCoin(scene_id)); }
void SetCoin(int scene_id, float coin) { kCoin.Set(scene_id, coin); }

void RefreshExchangeCoinCount(int scene_id) {
  const int today = TimeManager::Instance().GetRealYearDays();
  // Any other day number resets the count, an earlier one included.
  if (GetExchangeCoinTime(scene_id) == today) return;
  // Cleared before the day is stamped; stamped first, an interruption here would let the old count
  // pass for today's.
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
