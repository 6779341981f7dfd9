/*
 * Shows the rich man's gift and pays it out. Init takes the gift from the manager and gives the
 * video offer AdsOver as its callback; the diamond button charges its price and calls the same
 * AdsOver. That pays, then closes the panel after a short delay, and closing sends him home. The
 * two flags bGet and closed_ are shared by these paths.
 */
#include "characters/rich_man/panels/rich_man_ui.h"

#include "characters/rich_man/rich_man_manager.h"
#include "characters/rich_man/rich_man_state_data.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/android/analytics.h"
#include "platform/canvas/image.h"
#include "save/values/daily.h"
#include "save/values/economy_events.h"
#include "ui/base/delay.h"
#include "ui/feedback/effect_money_bomb_num.h"

namespace doorstep {
namespace {

constexpr float kCloseDelay = 0.2f;
constexpr float kDiamondScale = 3.f / 4;  // Of the coins' picture, which is drawn smaller.

}  // namespace

REGISTER_COMPONENT(RichManUI);

void RichManUI::OnCreate() {
  diamond_button_->OnClick(this, &RichManUI::OnDiamondGetRewardButtonClick);
}

void RichManUI::Init() {
  const Ref<RichManManager> manager = RichManManager::Instance();
  // Without a manager the panel shows the reward's default values.
  if (manager) m_Reward = manager->GetCurrentReward();
  m_Money->SetContent(ToString(m_Reward.m_Amount, "N0"));
  const bool diamonds = m_Reward.m_type == RichmanRewardType::Diamond;
  image_reward_icon_->SetSprite(diamonds ? "UI/Icons/Diamonds" : "UI/Icons/Coins");
  image_reward_icon_->GetObject().SetLocalScale(diamonds ? kDiamondScale : 1);
  video_->Init(AdsPlacementIdType::RichMan, Bind(this, &RichManUI::AdsOver),
               [this] { return !bGet && !closed_; });
  diamond_button_->SetActive(RichManOffersDiamonds());
  text_diamond_consume_->SetContent(ToString(DiamondConsume));
  OrvADSManager::OnAdsPanelOpen(AdsPlacementIdType::RichMan);
  RefreshDiamondButtonState();
  SoundManager::PlaySound("NPCs/NPC_richman_click");
}

void RichManUI::RefreshDiamondButtonState() {
  // Exactly the price is enough: with 10 diamonds 10 > 9 holds and the button keeps its colour,
  // with 9 it is greyed.
  if (GameManager::Instance()->GetDiamond() > DiamondConsume - 1) return;
  // Greyed, as a button is that cannot be afforded: red or grey ink is lost on its orange.
  if (const Ref<Image> plate = diamond_button_->Get<Image>()) plate->SetGrey(true);
}

void RichManUI::OnDiamondGetRewardButtonClick() {
  GameManager& game = *GameManager::Instance();
  // Tested before the charge, because AdsOver returns silently once the gift is claimed or the
  // panel closed, and the diamonds would be spent for nothing.
  if (bGet || closed_ || game.GetDiamond() < DiamondConsume) return;
  Analytics::NewDesignEvent("UseDiamondSkipAds:RichManUI");
  game.RefreshDiamond(-DiamondConsume, DiamondReason::SkipAdsByDiamond);
  AdsOver();
  GameDataManager::GAPoint_DiamondPoint(false, "RichMan", 0);
  PlayClickSound();
}

void RichManUI::AdsOver() {
  // The order counts: a doomed panel is left untouched, and bGet is set before anything is paid,
  // so a second call gives nothing. A video that ends after the close pays nothing either.
  if (GetObject().Doomed() || std::exchange(bGet, true) || closed_) return;
  GameManager& game = *GameManager::Instance();
  const Vec2 from = video_->GetObject().Position();
  if (m_Reward.m_type == RichmanRewardType::Diamond) {
    // The amount is a float for the sake of coins; the manager stores whole diamonds in it, so the
    // cast loses nothing.
    const int diamonds = static_cast<int>(m_Reward.m_Amount);
    game.RefreshDiamond(diamonds, DiamondReason::Richman);
    // The manager compares this total with the daily limit. Only gifts are added; diamonds spent
    // on the button are not taken off.
    GameDataManager::RichManDailyHandselDiamond.Add(diamonds);
    FlyRewardToHud(RewardType::Diamond, from);
  } else {
    game.RefreshCoin(m_Reward.m_Amount, GoldReason::RichMan);
    EffectMoneyBombNum::ShowAt(from)->Init(m_Reward.m_Amount);
    FlyRewardToHud(RewardType::Coin, from);
  }
  DelayCallExtention::Delay(this, Bind(this, &RichManUI::OnCloseButtonClick), kCloseDelay);
  SoundManager::PlaySound("NPCs/NPC_richman_smile");
  ActivityMissionManager::Report(ActivityMissionType::RichManReward,
                                 [](std::vector<int>& v) { v.push_back(1); });
}

void RichManUI::OnCloseButtonClick() {
  // The delayed close after a claim and the player's own tap can both arrive; the first one wins.
  if (std::exchange(closed_, true)) return;
  AFloatCanvas::OnCloseButtonClick();
  const Ref<RichManManager> manager = RichManManager::Instance();
  // He may be gone already, and then the panel just closes.
  if (manager && manager->CurRichMan()) manager->CurRichMan()->GoHome();
  if (!bGet) SoundManager::PlaySound("NPCs/NPC_richman_sigh");
}

}  // namespace doorstep
