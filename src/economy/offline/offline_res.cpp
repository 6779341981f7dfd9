/*
 * Turns minutes away into the worth of a district's offline pool, in coins and pet comments.
 * GetOfflineRes adds the minutes through TimeManager, prices what was added with the two rate
 * functions and adds the worth that the pool held before.
 */
#include "economy/offline/offline_res.h"

#include <cmath>
#include <limits>

#include "core/session/time_manager.h"
#include "platform/base/format.h"
#include "platform/base/per_run.h"
#include "rooms/room_manager.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

struct Signals {
  Signal<> offline_panel_closing;
};

}  // namespace

Signal<>& OnOfflinePanelClosing() { return PerRun<Signals>().offline_panel_closing; }

namespace LC_Helper {
namespace {

constexpr float kLeastWorth = 100;
// Four of the smallest steps that a float can take, so in effect a test for zero.
constexpr float kNothing = 4 * std::numeric_limits<float>::denorm_min();

bool IsNothing(float value) { return std::abs(value) <= kNothing; }

}  // namespace

float OfflineCoinsFor(float added_minutes, float rent) {
  // The rent is rounded to cents before it is used. At a rent of 10, 60 minutes give 60 * 240 /
  // 120 = 120 coins.
  const auto rate = static_cast<float>(RoundHalfEven(double{rent}, 2));
  const float coins = added_minutes * (rate * 24) / 120;
  return static_cast<float>(RoundHalfEven(double{coins}, 2));
}

int OfflinePetsFor(float added_minutes, float rate) {
  // Rounded up, so that a part of a comment counts whole: 60 minutes at a rate of 3 come to 1.35,
  // which gives 2.
  return static_cast<int>(std::ceil(added_minutes * (rate * 0.9f) / 120));
}

void GetOfflineRes(float& offline_coin, int& offline_pet_comment_count, float cur_offline_minute) {
  TimeManager& time = TimeManager::Instance();
  // An empty pool with nothing to add is worth 0. Without this exit the floor below would make it
  // 100 coins, and OfflineUI::GiveBonus, which stops at 0, would pay them.
  if (IsNothing(time.GetOfflinePoolMinute()) && IsNothing(cur_offline_minute)) {
    offline_coin = 0;
    offline_pet_comment_count = 0;
    return;
  }
  const float added = time.AddOfflineMinuteToPool(cur_offline_minute);
  const Ref<RoomManager> rooms = RoomManager::Instance();
  // With no room manager the rate is 0, so the pool keeps its earlier worth and gains nothing.
  const float coins = OfflineCoinsFor(added, rooms ? rooms->GetRentCoin() : 0);
  offline_coin = std::max(kLeastWorth, time.GetOfflinePoolMoney() + coins);
  if (GameDataManager::IsPetScene()) {
    const float rate = rooms ? rooms->GetOfflinePetComment() : 0;
    offline_pet_comment_count = OfflinePetsFor(added, rate) + time.GetOfflinePoolPet();
  } else {
    // OfflineUI::InitUI hides the pets for a negative count, while 0 still shows them.
    offline_pet_comment_count = -1;
  }
}

}  // namespace LC_Helper

}  // namespace doorstep
