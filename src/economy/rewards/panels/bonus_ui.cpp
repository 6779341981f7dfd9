#include "economy/rewards/panels/bonus_ui.h"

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

}  // namespace

REGISTER_COMPONENT(BonusItem);
REGISTER_COMPONENT(BonusUI);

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
      ShowRewardLook(RewardType::SkipAds, bonus_params.at(1), *FurnitureIcon, *FurnitureCount,
                     true);
      game.RefreshAdsSkipTickets(bonus_params.at(1), AdsSkipReason::Activity);
      return;
    default:
      return;
  }
}

void BonusUI::InitUI(const std::vector<BonusItemInfo>& bonuses, Action show_finish_callback) {
  show_ui_time_ = Clock::UnscaledNow();
  finish_callback_ = std::move(show_finish_callback);
  bool need_furniture_tips = false;
  for (const BonusItemInfo& bonus : bonuses) {
    std::vector<int> params;
    bool tips = false;
    switch (bonus.CurBonusType) {
      case BonusType::Furniture:
      case BonusType::SkipAds:
        params = {bonus.FurnitureId, bonus.Count};
        tips = true;
        break;
      case BonusType::ChessDice:
        params = {bonus.Count};
        break;
      case BonusType::DecorationCoin:
        params = {bonus.Count};
        tips = true;
        break;
      default:
        continue;
    }
    const Ref<Object> cell = Clone(*bonus_item_, bonus_item_->Parent());
    cell->SetActive(true);
    cell->Get<BonusItem>()->InitItem(bonus.CurBonusType, params);
    need_furniture_tips = tips;  // The last entry decides.
  }
  furniture_tips_->SetActive(need_furniture_tips);
  SoundManager::PlaySound("Anniversary/UI_Get_Rewards");
}

void BonusUI::CloseBonusUIClick() {
  if (closing_ || Clock::UnscaledNow() < show_ui_time_ + kLeastShownSeconds) return;
  closing_ = true;
  Call(std::exchange(finish_callback_, nullptr));
  Tweens::After(this, kCloseSeconds, [this] { Close(); }).SetUnscaled(true);
}

}  // namespace doorstep
