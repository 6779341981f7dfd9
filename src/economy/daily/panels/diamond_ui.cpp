/*
 * Gives out the day's diamonds, sells ad-skip tickets and hosts an advert in a television picture.
 * `RefreshInfo` is the centre: it reads the saved claim count and the balance and decides which
 * buttons stand, so each claim or purchase ends by calling it. Claims come from the free button or
 * from a finished video and meet in `Claim`. The advert part stands apart, driven by callbacks
 * from the ads manager.
 */
#include "economy/daily/panels/diamond_ui.h"

#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "economy/daily/daily_reset.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/balances.h"
#include "save/values/daily.h"

namespace doorstep {
namespace {

constexpr int kTicketPrice = 50;
constexpr int kTicketsPerPurchase = 3;
constexpr int kPanelIndex = 1;

}  // namespace

REGISTER_COMPONENT(DiamondUI);

std::string DiamondUI::GetLeftTimeStr(DateTime now) {
  // Only the largest unit is shown, rounded down: at 18:30 there are 5 hours 30 minutes left and
  // the text is "5H"; at 23:59:30 it is "30S".
  const TimeSpan left = (now + TimeSpan::FromDays(1)).Date() - now;
  if (left.Hours() > 0) return Concat(left.Hours(), "H");
  if (left.Minutes() > 0) return Concat(left.Minutes(), "M");
  return Concat(left.Seconds(), "S");
}

void DiamondUI::OnCreate() {
  m_FreeBtn->OnClick(this, &DiamondUI::OnFreeBtnClick);
  m_AdsSkipBtn->OnClick(this, &DiamondUI::OnPurchaseAdsSkipTicket);
  m_ADSTV->Get<Button>()->OnClick(this, &DiamondUI::OnTVButtonClick);
}

void DiamondUI::Init() {
  PlayClickSound();
  m_AdsBtn->Init(
      AdsPlacementIdType::WatchVideo, [this] { AdsOver(); },
      [this] { return !GetObject().Doomed(); });
  RefreshInfo();
}

void DiamondUI::RefreshInfo() {
  const TimeManager& time = TimeManager::Instance();
  // Without server time the stored count stands, so a claim already used does not come back.
  if (time.IsGetServerTime() &&
      time.GetRealYearDays() != GameDataManager::VideoForGetDiamondTime()) {
    GameDataManager::VideoForGetDiamondTime.Set(time.GetRealYearDays());
    GameDataManager::VideoGetDiamondCount.Set(0);
  }
  const int claims = GameDataManager::VideoGetDiamondCount();
  OnFreeDiamondsChecked().Emit(claims <= 0);
  // Just one of the three shows: the free button at 0 claims, the video offer from 1 to 4, the
  // countdown from 5 on.
  m_FreeBtn->SetActive(claims == 0);
  m_AdsBtn->SetActive(claims > 0 && claims < kMostClaims);
  m_LeftTime->SetActive(claims >= kMostClaims);
  const bool enough = GameDataManager::Diamond() >= kTicketPrice;
  m_AdsSkipBtn->SetActive(enough);
  m_NoDaimondAdsSkipBtn->SetActive(!enough);
}

void DiamondUI::OnUpdate() {
  // The countdown is on only when the claims are used up, so there is nothing to do before that.
  if (!m_LeftTime->ActiveSelf()) return;
  const DateTime now = TimeManager::Instance().GetServerDateTime();
  m_LeftTimeText->SetContent(GetLeftTimeStr(now));
  // The day has just turned.
  if (now.Hour() == 0 && now.Minute() == 0 && now.Second() == 0) RefreshInfo();
}

void DiamondUI::OnFreeBtnClick() {
  if (GameDataManager::VideoGetDiamondCount() != 0 || GetObject().Doomed()) return;
  Claim(DiamondReason::DailyFree);
}

void DiamondUI::AdsOver() {
  // Checked again after the video, since the panel may be closing by then and the shop adds to the
  // same count.
  if (GetObject().Doomed() || GameDataManager::VideoGetDiamondCount() >= kMostClaims) return;
  Claim(DiamondReason::WatchAds);
}

void DiamondUI::Claim(std::string_view reason) {
  SoundManager::PlaySound("UI/UI_coin_facility");
  // The diamonds and the count must both change before `RefreshInfo` reads them. From a balance of
  // 45 the claim makes 55, which also brings up the ticket button at its price of 50.
  GameManager::Instance()->RefreshDiamond(kDiamonds, reason);
  GameDataManager::VideoGetDiamondCount.Add(1);
  RefreshInfo();
  FlyRewardToHud(RewardType::Diamond, m_FreeBtn->Get<RectTransform>()->WorldRect().Center());
}

void DiamondUI::OnPurchaseAdsSkipTicket() {
  GameManager& game = *GameManager::Instance();
  // The balance is read afresh at the click; exactly 50 is enough and leaves 0.
  if (game.GetDiamond() < kTicketPrice || GetObject().Doomed()) return;
  game.RefreshDiamond(-kTicketPrice, DiamondReason::BuyAdsSkipTickets);
  game.RefreshAdsSkipTickets(kTicketsPerPurchase, AdsSkipReason::Buy);
  RefreshInfo();
  PlayClickSound();
}

void DiamondUI::InitNuAds() {
  m_bShowed = false;
  SwitchTVImage(false);
  if (!OrvADSManager::IsShowNuAds_DiamondUI()) return;
  // Both callbacks are set before the advert is asked for, so that its opening cannot go unheard.
  OrvADSManager::SetShowNativeUnifiedADCallBack(Bind(this, &DiamondUI::OpenTVImage), kPanelIndex);
  OrvADSManager::SetDestroyNativeUnifiedADCallBack(Bind(this, &DiamondUI::closeUI));
  OrvADSManager::SetNativeUnifiedSize(m_ADSTV, m_ADSTV_bottom);
  OrvADSManager::ShowNativeUnified(m_ADSTV, m_ADSTV_bottom);
}

void DiamondUI::OpenTVImage() {
  m_bIsShowAds = m_bShowed = true;
  SwitchTVImage(true);
}

void DiamondUI::OnTVButtonClick() {
  // Until the advert has opened once since `InitNuAds`, the television does not answer clicks.
  if (!OrvADSManager::IsShowNuAds_DiamondUI() || !m_bShowed) return;
  m_bIsShowAds = !m_bIsShowAds;
  SwitchTVImage(m_bIsShowAds);
  OrvADSManager::HideNativeUnified();
}

void DiamondUI::SwitchTVImage(bool show) {
  m_ADSTV_close->SetActive(!show);
  m_ADSTV_open->SetActive(show);
}

void DiamondUI::closeUI() {
  // The ads manager may call this while the panel is already going, and it must not be closed
  // twice.
  if (GetObject().Doomed()) return;
  Close();
  if (SoundManager::Instance()) PlayClickSound();
}

}  // namespace doorstep
