/*
 * Lists bonuses and credits them while the cells are filled, so drawing and paying are one step
 * for every kind handled here but dice. BonusUI::InitUI turns each entry into a list of
 * parameters, clones a cell and passes the list to BonusItem::InitItem, which reads it by
 * position. Each call of InitUI pays again, so it must run once for each set of bonuses. The
 * finish callback runs at the first close that is accepted, before the panel goes.
 */
#include "economy/rewards/panels/bonus_ui.h"

#include <string_view>

#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/currency_reasons.h"
#include "economy/rewards/reward_look.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/scene/template.h"
#include "save/values/decoration.h"

namespace doorstep {
namespace {

// So that the tap which opened the list cannot close it.
constexpr double kLeastShownSeconds = 1;
constexpr float kCloseSeconds = 0.3f;

// The hint under the list names what the last entry put away, so that tickets or coins are not
// announced as furniture.
std::string_view TipKeyOf(BonusType kind) {
  // Kinds without a hint, dice among them, give an empty key, and InitUI then hides the hint.
  switch (kind) {
    case BonusType::Furniture:
      return "ActivityChristmasUI_DuihuanTips";
    case BonusType::SkipAds:
      return "BonusUI_TicketTips";
    case BonusType::DecorationCoin:
      return "BonusUI_DecorationCoinTips";
    default:
      return {};
  }
}

}  // namespace

REGISTER_COMPONENT(BonusItem);
REGISTER_COMPONENT(BonusUI);

// The list is positional: {count} for dice and decoration coins, {id, count} for furniture and
// tickets. It must match what BonusUI::InitUI builds, since at() throws when an entry is absent.
void BonusItem::InitItem(BonusType bonus_type, const std::vector<int>& bonus_params) {
  GameManager& game = *GameManager::Instance();
  switch (bonus_type) {
    case BonusType::ChessDice:
      ShowRewardLook(RewardType::ChessDice, bonus_params.at(0), *FurnitureIcon, *FurnitureCount,
                     true);
      return;
    case BonusType::DecorationCoin:
      ShowRewardLook(RewardType::DecorationCoin, bonus_params.at(0), *FurnitureIcon,
                     *FurnitureCount, true);
      game.RefreshDecorationCoin(bonus_params.at(0), GoldReason::SevenSignActivity);
      return;
    case BonusType::Furniture: {
      const int id = bonus_params.at(0);
      const int count = bonus_params.at(1);
      ShowFurnitureIcon(id, *FurnitureIcon, 1);
      FurnitureCount->SetContent(ToString(count));
      // Given even when the catalogue has no row to show it by.
      GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(id, count);
      return;
    }
    case BonusType::SkipAds:
      // Tickets share the furniture layout, so their count is at index 1 and the id at index 0
      // goes unread.
      ShowRewardLook(RewardType::SkipAds, bonus_params.at(1), *FurnitureIcon, *FurnitureCount,
                     true);
      game.RefreshAdsSkipTickets(bonus_params.at(1), AdsSkipReason::Activity);
      return;
    default:
      return;
  }
}

void BonusUI::InitUI(const std::vector<BonusItemInfo>& bonuses, Action show_finish_callback) {
  // Unscaled time, so that the shortest showing time passes even while game time is slowed or
  // stopped.
  show_ui_time_ = Clock::UnscaledNow();
  finish_callback_ = std::move(show_finish_callback);
  std::string_view tip_key;
  for (const BonusItemInfo& bonus : bonuses) {
    std::vector<int> params;
    switch (bonus.CurBonusType) {
      case BonusType::Furniture:
      case BonusType::SkipAds:
        params = {bonus.FurnitureId, bonus.Count};
        break;
      case BonusType::ChessDice:
        params = {bonus.Count};
        break;
      case BonusType::DecorationCoin:
        params = {bonus.Count};
        break;
      default:
        // Skips the whole entry: no cell, no payment and no change to the hint.
        continue;
    }
    const Ref<Object> cell = Clone(*bonus_item_, bonus_item_->Parent());
    cell->SetActive(true);
    cell->Get<BonusItem>()->InitItem(bonus.CurBonusType, params);
    // Furniture followed by dice therefore ends with an empty key and shows no hint.
    tip_key = TipKeyOf(bonus.CurBonusType);  // The last entry decides.
  }
  furniture_tips_->SetActive(!tip_key.empty());
  if (!tip_key.empty()) furniture_tips_->Get<Text>()->SetContent(Tr(tip_key));
  SoundManager::PlaySound("Anniversary/UI_Get_Rewards");
}

void BonusUI::CloseBonusUIClick() {
  // The panel stays up for 0.3 seconds after a close is accepted, and closing_ keeps further taps
  // in that time from starting another.
  if (closing_ || Clock::UnscaledNow() < show_ui_time_ + kLeastShownSeconds) return;
  closing_ = true;
  // The member is emptied before the callback runs, so that it cannot be called a second time,
  // even from within itself.
  Call(std::exchange(finish_callback_, nullptr));
  Tweens::After(this, kCloseSeconds, [this] { Close(); }).SetUnscaled(true);
}

}  // namespace doorstep
