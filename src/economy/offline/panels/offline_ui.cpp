/*
 * Shows what the offline pool is worth and ends in one of three ways: collected, doubled after a
 * video, or folded unpaid into the HUD's icon. The figures given to InitUI are for display;
 * GiveBonus asks LC_Helper::GetOfflineRes again before it pays. All three ways end in
 * CloseOfflineUI, which sets closing_, and their handlers test IsOpen first, so one panel pays no
 * more than once.
 */
#include "economy/offline/panels/offline_ui.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "economy/daily/panels/diamond_ui.h"
#include "economy/offline/offline_res.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/balances.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

constexpr float kScaleMinutes = 240;
constexpr float kLeastFill = 0.125f;  // A sliver, however short the time away.
constexpr float kFoldSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(OfflineUI);

std::string OfflineUI::ProgressText(float minutes) {
  // Capped at 240 and cut to whole minutes: 95.7 minutes read "01:35:00/04:00:00".
  const int shown = static_cast<int>(std::min(minutes, kScaleMinutes));
  return fmt::format("{:02}:{:02}:00/{:02}:00:00", shown / 60, shown % 60, 4);
}

void OfflineUI::OnCreate() {
  get_btn_->OnClick(this, &OfflineUI::OnGetButtonClick);
  double_->Init(
      AdsPlacementIdType::OfflineExp, [this] { AdsOver(); }, [this] { return IsOpen(); });
}

void OfflineUI::InitUI(float offline_coin, int offline_pet_comment_count, float offline_minute,
                       bool) {
  PlayClickSound();
  offline_pet_comment_count_ = offline_pet_comment_count;
  // The same floor of 100 coins that GetOfflineRes applies.
  offline_coin_->SetContent(ToString(std::max(100.f, offline_coin), "N0"));
  pet_comment_go_->SetActive(offline_pet_comment_count >= 0);
  pet_comment_num_->SetContent(ToString(offline_pet_comment_count));
  if (DiamondUI::InstanceIsActive() && DiamondUI::Instance()->IsShowingNativeAd()) {
    DiamondUI::Instance()->OnTVButtonClick();
  }
  progress_time_->SetContent(ProgressText(offline_minute));
  // 120 minutes fill half the bar. 10 minutes would be about 0.04 by their share, and are raised
  // to 0.125.
  progress_->SetFillAmount(
      std::max(std::min(offline_minute, kScaleMinutes) / kScaleMinutes, kLeastFill));
}

void OfflineUI::OnGetButtonClick() {
  if (!IsOpen()) return;
  GiveBonus(false, &get_btn_->GetObject());
  CloseOfflineUI(false);
}

void OfflineUI::AdsOver() {
  // The panel may have started to close while the video ran, and then there is nothing left to
  // double.
  if (!IsOpen()) return;
  GiveBonus(true, &double_->GetObject());
  CloseOfflineUI(false);
}

void OfflineUI::GiveBonus(bool is_double, Ref<Object> from) {
  TimeManager& time = TimeManager::Instance();
  // What the pool is worth now, which time away since the panel opened may have raised.
  float coins = 0;
  int pets = 0;
  // Zero minutes credit no time: the call only works out the worth of what the pool already holds.
  LC_Helper::GetOfflineRes(coins, pets, 0);
  if (coins <= 0) return;
  // Must follow the call above, as the worth is computed from the pool's contents. From here the
  // two locals alone carry what is owed.
  time.ClearOfflinePool();
  if (is_double) coins *= 2;
  GameManager::Instance()->RefreshCoin(coins, GoldReason::Offline);
  TryGivePetComment(pets, is_double);
  FlyRewardToHud(RewardType::Coin, from->Get<RectTransform>()->WorldRect().Center());
}

void OfflineUI::TryGivePetComment(int pets, bool is_double) {
  // Also stops the -1 that stands for no pets, which would otherwise be doubled and taken off the
  // total.
  if (pets <= 0) return;
  if (is_double) pets *= 2;
  const int zone = GameManager::Instance()->CurSceneOpenedZoneID();
  GameDataManager::SetTotalPetPositiveCommentCount(
      PetDistrictId(), zone,
      GameDataManager::GetTotalPetPositiveCommentCount(PetDistrictId(), zone) + pets);
  // Runs once the new total is stored, so that the check counts these comments.
  ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel();
}

void OfflineUI::OnCloseButtonClick() {
  if (IsOpen()) CloseOfflineUI(true);
}

void OfflineUI::CloseOfflineUI(bool folder) {
  // Set first, because a folding panel stays up for another 0.2 seconds. From here IsOpen is
  // false, so a second tap neither pays nor folds again.
  closing_ = true;
  PlayClickSound();
  TimeManager::Instance().SaveCurrentTime();
  OnOfflinePanelClosing().Emit();
  // Holds a Ref and tests it, since the panel may be gone by the time the tween ends. The next
  // pop-up is opened either way, so that the queue does not stall.
  const auto done = [panel = Ref<OfflineUI>(this)] {
    if (panel) panel->Close();
    OpenNextPopUp();
  };
  const Ref<Object> hud = HudObject();
  // A collected panel closes at once, and so does a folded one when there is no HUD to fold into.
  if (!folder || !hud) return done();
  const Ref<Object> icon = hud->Search("OfflinePool");
  Tweens::Fade(grey_bg_, 0, kFoldSeconds).SetEase(Ease::kOutCubic);
  Tweens::Move(root_, icon->Position(), kFoldSeconds).SetEase(Ease::kOutCubic);
  // The three tweens run side by side for the same time. Only this one carries `done`, so that it
  // runs once.
  Tweens::Scale(root_, 0, kFoldSeconds).SetEase(Ease::kOutCubic).OnComplete(done);
}

}  // namespace doorstep
