/*
 * Turns the current rent and satisfaction factor into income per minute, and scales that to a span
 * of minutes. A total worked out in the highest district is saved as well, so that it can be
 * quoted from the other districts.
 */
#include "rooms/income.h"

#include "platform/base/format.h"
#include "rooms/remarks/satisfy_manager.h"
#include "rooms/room_manager.h"
#include "save/values/balances.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

using namespace GameDataManager;

bool InHighestDistrict() { return CurrentSceneID() == GetMaxSceneID(); }

// The product is formed in double, so it cannot overflow int before the conversion.
int Times(int minutes, int income) { return TruncateToInt(static_cast<double>(minutes) * income); }

}  // namespace

int IncomeOneMinute(float hourly_rent, int profit_factor) {
  const float rent = RoundHalfEven(hourly_rent, 2);
  // Rent 10.25 at 10 per cent gives 2 * (10.25 + 1.025) = 22.55, so 23.
  return CeilToInt(2 * (rent + rent * static_cast<float>(profit_factor) / 100));
}

int GetTotalIncomeOneMinute() {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const float rent = rooms ? rooms->GetRentCoin() : 0;
  const int income = IncomeOneMinute(rent, SatisfyManager::GetProfitFactor());
  if (InHighestDistrict()) MaxSceneTotalIncomeOneMinute.Set(income);
  return income;
}

int GetTotalOutputWithMinutes(int minutes) { return Times(minutes, GetTotalIncomeOneMinute()); }

int GetMaxSceneTotalIncomeWithMinutes(int minutes) {
  return Times(minutes,
               InHighestDistrict() ? GetTotalIncomeOneMinute() : MaxSceneTotalIncomeOneMinute());
}

}  // namespace doorstep
