/*
 * Sells a full speed-up gauge for diamonds or for a video. Init prepares both ways, and both end
 * in AdsOver, which announces the purchase through GaugeBought and closes the panel. The panel
 * doesn't touch the gauge itself.
 */
#include "economy/speedup/panels/add_speed_ui.h"

#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "economy/speedup/speedup_events.h"
#include "economy/speedup/speedup_rules.h"
#include "platform/android/analytics.h"
#include "save/values/codecs.h"
#include "save/values/economy_events.h"

namespace doorstep {

REGISTER_COMPONENT(AddSpeedUI);

void AddSpeedUI::OnCreate() {
  diamond_button_->OnClick(this, &AddSpeedUI::OnDiamondGetRewardButtonClick);
}

void AddSpeedUI::Init() {
  video_->Init(
      AdsPlacementIdType::DoubleSpeed, [this] { AdsOver(); },
      [this] { return !GetObject().Doomed(); });
  OrvADSManager::OnAdsPanelOpen(AdsPlacementIdType::DoubleSpeed);
  SaveSession();
  diamond_consume_->SetContent(ToString(kGaugeDiamonds));
  RefreshDiamondButtonState();
  PlayClickSound();
}

void AddSpeedUI::RefreshDiamondButtonState() {
  SetDiamondButtonState(GameManager::Instance()->GetDiamond() >= kGaugeDiamonds);
}

void AddSpeedUI::SetDiamondButtonState(bool on) {
  diamond_button_->SetInteractable(on);
  diamond_consume_->SetColor(GameDataManager::GetColorFromHex(on ? "FFFFFF" : "c42830"));
}

void AddSpeedUI::OnDiamondGetRewardButtonClick() {
  GameManager& game = *GameManager::Instance();
  // The button was last set in Init, so the balance is checked again here. A doomed panel must not
  // charge, because AdsOver would return without announcing the purchase.
  if (game.GetDiamond() < kGaugeDiamonds || GetObject().Doomed()) return;
  Analytics::NewDesignEvent("UseDiamondSkipAds:AddSpeedUI");
  game.RefreshDiamond(-kGaugeDiamonds, DiamondReason::SkipAdsByDiamond);
  AdsOver();
  GameDataManager::GAPoint_DiamondPoint(false, "Add3xSpeed", kGaugeDiamonds);
}

void AddSpeedUI::AdsOver() {
  // A video can end after the panel has begun to go away; then nothing is announced.
  if (GetObject().Doomed()) return;
  // The HUD saves the full gauge as it fills it.
  SpeedUpEvents::GaugeBought().Emit();
  OnCloseButtonClick();
}

}  // namespace doorstep
