/*
 * Runs the shop panel: a daily diamond offer, video-skip tickets and three experience packs,
 * redrawn from saved balances and counters. InitUI prepares the day and the packs, then OnUpdate
 * keeps the countdown, the video's availability and the server day current. Claims go through
 * _DailyDiamondAdd, which pays, counts the claim and then derives the next button state from the
 * count. RefreshTopText is the common redraw after a balance changes, and is also hooked to the
 * game's coin event.
 */
#include "economy/shop/panels/shop_ui.h"

#include "core/framework/hud_buttons.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/currency_reasons.h"
#include "economy/daily/daily_reset.h"
#include "economy/shop/panels/shop_ui_renter_exp.h"
#include "economy/shop/shop_util.h"
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"
#include "facilities/shopkeepers/panels/leader_lottery_ui.h"
#include "platform/android/analytics.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "save/values/balances.h"
#include "save/values/codecs.h"
#include "save/values/daily.h"

namespace doorstep {
namespace {

constexpr std::string_view kEnoughColor = "#4C7CBE";
constexpr std::string_view kNotEnoughColor = "#c42830";
constexpr std::string_view kGrayString = "908f8f";
// With the free one that makes four claims a day: a count of 1, 2 or 3 still offers a video, and 4
// means wait.
constexpr int kMostClaims = 3;  // After the free one, by video.
constexpr int kMostClaimsWithoutAds = 4;
// One purchase to a tap, however quickly the finger comes down again.
constexpr double kRepeatSeconds = 0.4;

bool HasServerTime() { return TimeManager::Instance().IsGetServerTime(); }
// 0 stands for a day not yet known, and FollowServerDay ignores it.
int ServerDay() { return HasServerTime() ? TimeManager::Instance().GetRealYearDays() : 0; }

}  // namespace

DOORSTEP_HUD_BUTTON(Shop, "Shop", [] { ShopUI::Instance()->InitUI(); });
DOORSTEP_HUD_BUTTON(Diamonds, "Diamonds", [] { ShopUI::Instance()->InitUI(); });
DOORSTEP_HUD_BUTTON(AddDiamond, "AddDiamond", [] { ShopUI::Instance()->InitUI(); });

REGISTER_COMPONENT(ShopUI);

ShopUI::DiamondButtonState ShopUI::DailyDiamondState(int claims, int claims_without_ads,
                                                     bool ad_loaded) {
  // The free claim is tested first, so it needs no video to be loaded.
  if (claims == 0) return DiamondButtonState::FreeToGet;
  if (claims > kMostClaims || claims_without_ads >= kMostClaimsWithoutAds) {
    return DiamondButtonState::Wait;
  }
  return ad_loaded ? DiamondButtonState::AdsToGet : DiamondButtonState::NoAds;
}

void ShopUI::OnCreate() {
  free_btn_->OnClick(this, &ShopUI::OnDiamondButtonClick);
  buy_tickets_->OnClick(this, &ShopUI::OnPurchaseAdsSkipTicket);
  for (int i = 0; i < 3; ++i) {
    // Looked up by object name, Pack0 to Pack2. The array must be full before any refresh, because
    // RefreshEXPColor goes through all three.
    exp_array_[i] = GetObject().Search(Concat("Pack", i))->Get<ShopUI_RenterEXP>();
  }
  video_->OnSkipped.Add(this, [] { GameDataManager::TodayGetDiamondTimesFromRemoveAds.Add(1); });
}

void ShopUI::InitUI() {
  // Lets the header ask for the packs to be recoloured without knowing this panel.
  util_->Action_RefreshEXP = [this] { RefreshEXPColor(); };
  const Ref<GameManager> game = GameManager::Instance();
  if (game && game->CanShowRenterCollection()) {
    for (int i = 0; i < 3; ++i)
      exp_array_[i]->Init(Shop_Util::EXPDianomd[i], Shop_Util::EXPCount[i]);
  } else {
    renter_exp_board_->SetActive(false);
  }
  // The day turns on opening, so that yesterday's claims do not hold today's back.
  if (HasServerTime()) RefreshWatchAdsRewardTime();
  // Remembers the day just handled, so OnUpdate does not turn it again. If the time is not known
  // yet this is 0, and the first known day then counts as new.
  server_day_ = ServerDay();
  video_->Init(AdsPlacementIdType::WatchVideo, [this] { AdsOver(); });
  RefreshTopText();
  RefreshDiamondButtonState();
  if (game) game->OnCoinChangedHandles.Add(this, &ShopUI::RefreshTopText);
  PlayClickSound();
  Analytics::NewDesignEvent("IAPEvent:store_screenshow");
}

void ShopUI::OnUpdate() {
  // Done once, on the first update rather than in InitUI, when positions are not yet final.
  if (!std::exchange(checked_bottom_, true)) IsHideBottomPoint();
  FollowServerDay();
  // FreeToGet needs no polling, as it ends only by a claim, which refreshes the button itself.
  if (ads_button_state_ == DiamondButtonState::Wait) {
    countdown_->SetContent(Shop_Util::GetLeftTimeStr());
  } else if (ads_button_state_ == DiamondButtonState::NoAds ||
             ads_button_state_ == DiamondButtonState::AdsToGet) {
    // The video offer asks for a video itself, and only when none is loaded or loading.
    RefreshDiamondButtonState();
  }
}

void ShopUI::OnDestroy() {
  if (const Ref<GameManager> game = GameManager::Instance()) {
    // The game manager can outlive this panel, so its event must not keep a handler that points
    // here.
    game->OnCoinChangedHandles.RemoveAll(this);
  }
  // Asked first, so that closing the shop refreshes only a lottery panel that already exists.
  if (!LeaderLotteryShopUI::InstanceIsNull()) LeaderLotteryShopUI::Instance()->InitUI();
  if (!LeaderLotteryUI::InstanceIsNull()) LeaderLotteryUI::Instance()->RefreshPanelOnReturn();
}

void ShopUI::IsHideBottomPoint() {
  // Once the layout has settled: a list that fits needs no scrolling.
  const Rect view = goods_->Get<RectTransform>()->WorldRect();
  const Vec2 bottom = bottom_point_->Get<RectTransform>()->WorldRect().Center();
  // The centre of a marker at the end of the goods decides: if it lies inside the visible area,
  // vertical scrolling is switched off.
  if (view.Contains(bottom)) {
    goods_->SetScrolls(kVertical, false);
  } else {
    LogDebug("遮挡住了");
  }
}

void ShopUI::FollowServerDay() {
  const int today = ServerDay();
  if (today == 0 || today == server_day_) return;
  server_day_ = today;
  // The counters are turned before the button is refreshed, otherwise it would be drawn from
  // yesterday's claims.
  RefreshWatchAdsRewardTime();
  RefreshDiamondButtonState();
}

void ShopUI::RefreshDiamondButtonState() {
  const int claims = GameDataManager::VideoGetDiamondCount();
  const bool first_of_day = claims == 0;
  red_point_->SetActive(first_of_day);
  // Listeners are told at every call, changed or not, and OnUpdate calls this each frame while the
  // video is on offer, so handlers should be cheap.
  OnFreeDiamondsChecked().Emit(first_of_day);
  // A remaining remove-ads pass counts as a loaded video, since it gives the claim without one.
  SetDiamondButtonState(
      DailyDiamondState(claims, GameDataManager::TodayGetDiamondTimesFromRemoveAds(),
                        OrvADSManager::IsRewardAdsLoaded(AdsPlacementIdType::WatchVideo) ||
                            GameDataManager::IsRemoveAdsLeft()));
}

// Free button, video and countdown exclude one another; AdsToGet and NoAds both show the video.
void ShopUI::SetDiamondButtonState(DiamondButtonState state) {
  ads_button_state_ = state;
  free_btn_->SetActive(state == DiamondButtonState::FreeToGet);
  // The video's own buttons show loading, the video, or the pass that skips it.
  video_->SetActive(state == DiamondButtonState::AdsToGet || state == DiamondButtonState::NoAds);
  wait_->SetActive(state == DiamondButtonState::Wait);
  if (state == DiamondButtonState::Wait) {
    countdown_->SetColor(GameDataManager::GetColorFromHex(kGrayString));
    countdown_->SetContent(Shop_Util::GetLeftTimeStr());
  }
}

void ShopUI::OnDiamondButtonClick() {
  if (ads_button_state_ == DiamondButtonState::FreeToGet) {
    LogDebug("按钮状态:免费");
    _FreeBtnClick();
  } else if (ads_button_state_ == DiamondButtonState::AdsToGet) {
    LogDebug("按钮状态:看广告");
    video_->OnAdsBtnClick();
  }
}

void ShopUI::_FreeBtnClick() {
  // A second tap in the same moment finds the day's free claim taken.
  if (GameDataManager::VideoGetDiamondCount() != 0 || GetObject().Doomed()) return;
  _DailyDiamondAdd(DiamondReason::DailyFree, FreeDiamondAmount);
}

void ShopUI::AdsOver() {
  // The video can end after the shop has begun to close; nothing is paid then.
  if (GetObject().Doomed()) return;
  _DailyDiamondAdd(DiamondReason::WatchAds, AdsDiamondAmount);
  _RefreshOwnAdsSkipText();
}

void ShopUI::_DailyDiamondAdd(std::string_view reason, int diamond_amount) {
  SoundManager::PlaySound("UI/UI_coin_hourly");
  GameManager::Instance()->RefreshDiamond(diamond_amount, reason);
  // Counted before the refresh, which reads it: the free claim makes it 1 and brings up the video,
  // the fourth claim brings up the countdown.
  GameDataManager::VideoGetDiamondCount.Add(1);
  RefreshDiamondButtonState();
  // The new diamonds may make a ticket purchase affordable: 40 + 15 = 55 passes the price of 50.
  RefreshAdsSkipBuyButtonState();
  util_->PlayGetMoneyEffect(
      RewardType::Diamond,
      GetObject().Search("DailyDiamond")->Get<RectTransform>()->WorldRect().Center());
}

void ShopUI::OnPurchaseAdsSkipTicket() {
  const Ref<GameManager> game = GameManager::Instance();
  // The balance is tested here too, because the button's own state is only as fresh as the last
  // refresh.
  if (game->GetDiamond() < kTicketPrice || GetObject().Doomed()) return;
  // After a purchase at 10.0 s a tap at 10.3 is ignored and one at 10.5 buys again. An ignored tap
  // does not extend the wait.
  if (Clock::RealNow() < last_ticket_purchase_ + kRepeatSeconds) return;
  last_ticket_purchase_ = Clock::RealNow();
  game->RefreshDiamond(-kTicketPrice, DiamondReason::BuyAdsSkipTickets);
  game->RefreshAdsSkipTickets(kTicketsPerPurchase, AdsSkipReason::Buy);
  RefreshTopText();
  PlayClickSound();
}

void ShopUI::RefreshAdsSkipBuyButtonState() {
  // A balance of exactly 50 is enough; at 49 the price turns to the warning colour and the button
  // stops responding.
  const bool enough = GameDataManager::Diamond() >= kTicketPrice;
  const Color color = GameDataManager::GetColorFromHex(enough ? kEnoughColor : kNotEnoughColor);
  tickets_price_->SetColor(color);
  tickets_price_icon_->SetGrey(!enough);
  buy_tickets_->SetInteractable(enough);
}

void ShopUI::_RefreshOwnAdsSkipText() {
  own_ads_skip_->SetContent(
      Concat(Tr("Shop_Daily_OwnAdsSkip"), GameManager::Instance()->GetAdsSkipTickets()));
}

void ShopUI::RefreshTopText() {
  // The coin event can still arrive while the panel is closing.
  if (GetObject().Doomed()) return;
  _RefreshOwnAdsSkipText();
  util_->Refresh();
  RefreshEXPColor();
  RefreshAdsSkipBuyButtonState();
}

void ShopUI::RefreshEXPColor() {
  // Every pack is recoloured at every refresh: a balance that falls past a price shows at once.
  for (const Ref<ShopUI_RenterEXP>& pack : exp_array_) pack->RefreshColor();
}

}  // namespace doorstep
