#include "city/prosperity/prosperity_level_manager.h"
#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "core/framework/hud_buttons.h"
#include "core/session/time_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"

namespace doorstep {
namespace {

constexpr std::string_view kHudButton = "LeaderShop";

// The day's video draws follow the server's day, so a clock set without it leaves them be.
void CheckNewVideoDay() {
  if (!TimeManager::Instance().IsGetServerTime()) return;
  LeaderManager::Instance().GetModel<LeaderLotteryModel>()->CheckNewDay();
}

// The HUD's button shows from prosperity 6, and follows every change of level.
void RefreshLeaderButton() {
  const Ref<Object> hud = HudObject();
  if (!hud) return;
  if (const Ref<Object> button = hud->Search(kHudButton)) {
    button->SetActive(LeaderCollectionSystem::IsOpen());
  }
}

// Heard for as long as the district's HUD stands.
void FollowTheLevel() {
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  const Ref<Object> hud = HudObject();
  if (!prosperity || !hud) return;
  prosperity->OnLevelChangedHandles.Add(hud, [] { RefreshLeaderButton(); });
  RefreshLeaderButton();
}

}  // namespace

// With the day's other resets, before the clock's signal.
DOORSTEP_FEATURE(Shopkeepers,
                 {.restore = {900, &FollowTheLevel}, .clock_set = {-50, &CheckNewVideoDay}});

DOORSTEP_HUD_BUTTON(LeaderShop, kHudButton, [] { LeaderLotteryShopUI::OpenUI(); });

}  // namespace doorstep
