/*
 * Chooses at each step which of the three buttons shows, and brings ticket, video and skip
 * together in Grant. A tap on Ads goes to the ticket dialog if the player holds tickets, otherwise
 * straight to ShowAds. When no video is loaded there, auto_play_ can remember the tap until
 * RefreshAdsButton finds one. Until Init has stored a grant, refreshes and taps do nothing.
 */
#include "economy/ads/video_offer.h"

#include "core/wallet/wallet.h"
#include "economy/ads/ads_skip_ui.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/currency_reasons.h"
#include "economy/daily/daily_reset.h"
#include "platform/android/analytics.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "save/values/daily.h"

namespace doorstep {
namespace {

// In the order of AdsPlacementIdType.
constexpr std::array<std::string_view, 10> kTicketReasons = {
    AdsSkipReason::RichMan,       AdsSkipReason::DoubleSpeed,  AdsSkipReason::WatchVideo,
    AdsSkipReason::OfflineExp,    AdsSkipReason::FreeRecruit,  AdsSkipReason::FastBuilding,
    AdsSkipReason::GetLeader,     AdsSkipReason::AddChessDice, AdsSkipReason::RecruitDeliveryStaff,
    AdsSkipReason::CollectionCard};

}  // namespace

REGISTER_COMPONENT(VideoOffer);

void VideoOffer::OnCreate() {
  ads_btn_->OnClick(this, &VideoOffer::OnAdsBtnClick);
  remove_ads_btn_->OnClick(this, &VideoOffer::OnRemoveAdsBtnClick);
}

void VideoOffer::Init(AdsPlacementIdType placement, Action grant, std::function<bool()> is_open) {
  placement_ = placement;
  grant_ = std::move(grant);
  is_open_ = std::move(is_open);
  RefreshAdsButton();
}

bool VideoOffer::IsOpen() const {
  return grant_ && GetObject().Active() && !GetObject().Doomed() && (!is_open_ || is_open_());
}

void VideoOffer::SetSpent(bool spent) {
  spent_ = spent;
  RefreshAdsButton();
}

void VideoOffer::RefreshAdsButton() {
  if (!grant_) return;
  const bool ad_free = skippable_ && GameDataManager::IsRemoveAdsLeft();
  ads_btn_->SetInteractable(!spent_);
  remove_ads_btn_->SetInteractable(!spent_);
  // A spent offer returns before any video is requested or played.
  if (spent_) {
    remove_ads_btn_->SetActive(ad_free);
    ads_btn_->SetActive(!ad_free);
    no_ads_btn_->SetActive(false);
    return;
  }
  const bool loaded = OrvADSManager::IsRewardAdsLoaded(placement_);
  // With playsWhenLoaded, Ads stays up until it is tapped; auto_play_ then turns it into NoAds
  // while the video is awaited.
  const bool missing = !ad_free && !loaded && (auto_play_ || !plays_when_loaded_);
  remove_ads_btn_->SetActive(ad_free);
  ads_btn_->SetActive(!ad_free && !missing);
  no_ads_btn_->SetActive(missing);

  // A running show has emptied the slot, so lacking a video then is normal and is neither reported
  // nor answered with a request.
  if (missing && !OrvADSManager::AdsShowing()) {
    if (std::exchange(*reports_no_video_, false)) {
      Analytics::NewDesignEvent("ADS:OpenUINoADS:" + EnumName(placement_));
    }
    // LoadRewardAds would empty a slot that is still loading and ask again.
    if (!OrvADSManager::IsRewardAdsLoading(placement_)) OrvADSManager::LoadRewardAds(placement_);
  }
  // The tap is used up once a video is there, even if the offer has closed, so it cannot start one
  // later.
  if (loaded && std::exchange(auto_play_, false) && IsOpen()) {
    OrvADSManager::ShowRewardAds(placement_, Bind(this, [this] { Grant(false); }));
  }
}

void VideoOffer::OnAdsBtnClick() {
  if (!IsOpen() || spent_) return;
  if (Wallet::Instance().GetAdsSkipTickets() <= 0) return ShowAds();
  AdsSkipUI::Instance()->Init(Bind(this, [this] { Grant(true); }), Bind(this, &VideoOffer::ShowAds),
                              kTicketReasons.at(static_cast<size_t>(placement_)),
                              [offer = Ref<VideoOffer>(this)] { return offer && offer->IsOpen(); });
}

void VideoOffer::ShowAds() {
  // Reported here rather than at the tap, so a tap that only opens the ticket dialog is not yet a
  // click.
  OrvADSManager::OnAdsBtnClick(placement_);
  if (OrvADSManager::IsRewardAdsLoaded(placement_)) {
    return OrvADSManager::ShowRewardAds(placement_, Bind(this, [this] { Grant(false); }));
  }
  LogDebug("广告未加载");
  Analytics::NewDesignEvent("gameplay_screen_adloading");
  auto_play_ = plays_when_loaded_;
  RefreshAdsButton();
}

void VideoOffer::OnRemoveAdsBtnClick() {
  if (!IsOpen() || spent_ || !GameDataManager::IsRemoveAdsLeft()) return;
  // Counted first: that may begin a new day, which clears the other counters.
  AddWatchAdsCount();
  GameDataManager::ToayTotalSkipAds.Add(1);
  OnSkipped.Emit();
  Grant(false);
}

void VideoOffer::Grant(bool by_ticket) {
  // Set before the grant runs, so the grant can read PaidByTicket. The offer is checked again, as
  // it may have closed during the dialog or the video; then nothing is paid.
  paid_by_ticket_ = by_ticket;
  if (IsOpen()) Call(grant_);
}

}  // namespace doorstep
