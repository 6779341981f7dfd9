/*
 * Pays the rooms' rent and the satisfaction bonus into the wallet as two entries with separate
 * reasons, then emits both amounts together, once, through a signal held per run.
 */
#include "rooms/hourly_rent.h"

#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "platform/base/per_run.h"
#include "rooms/remarks/satisfy_manager.h"
#include "rooms/room_manager.h"

namespace doorstep {
namespace {

struct RentListeners {
  Signal<const HourlyRent&> paid;
};

}  // namespace

Signal<const HourlyRent&>& RentPaid() { return PerRun<RentListeners>().paid; }

void PayHourlyRent() {
  if (GameManager::PlayerIsIdle()) return;
  const Ref<RoomManager> rooms = RoomManager::Instance();
  HourlyRent paid{.rent = rooms ? rooms->GetRentCoin() : 0};
  GameManager::Instance()->RefreshCoin(paid.rent, GoldReason::RoomRent);
  // A factor of 0 skips the second entry and leaves the bonus at 0. Rent 200 at factor 15 gives
  // 200 * 15 / 100 = 30.
  if (const int factor = SatisfyManager::GetProfitFactor()) {
    paid.bonus = paid.rent * static_cast<float>(factor) / 100;
    GameManager::Instance()->RefreshCoin(paid.bonus, GoldReason::SatisfyRoomRent);
  }
  RentPaid().Emit(paid);
}

}  // namespace doorstep
