#include "core/framework/feature.h"
#include "core/session/time_manager.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"

namespace doorstep {
namespace {

// The day's video draws follow the server's day, so a clock set without it leaves them be.
void CheckNewVideoDay() {
  if (!TimeManager::Instance().IsGetServerTime()) return;
  LeaderManager::Instance().GetModel<LeaderLotteryModel>()->CheckNewDay();
}

}  // namespace

// With the day's other resets, before the clock's signal.
DOORSTEP_FEATURE(Shopkeepers, {.clock_set = {-50, &CheckNewVideoDay}});

// TODO(LeaderLotteryShopUI): DOORSTEP_HUD_BUTTON for the draw shop, shown from prosperity 6.

}  // namespace doorstep
