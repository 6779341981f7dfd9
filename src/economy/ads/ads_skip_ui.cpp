/*
 * Offers a ticket or the video and runs the matching callback. Init hands over both, with a check
 * that is asked again every update and at the answer.
 */
#include "economy/ads/ads_skip_ui.h"

#include "core/wallet/wallet.h"

namespace doorstep {

REGISTER_COMPONENT(AdsSkipUI);

void AdsSkipUI::OnCreate() {
  use_->OnClick(this, &AdsSkipUI::OnAdsSkipButtonClick);
  watch_->OnClick(this, &AdsSkipUI::OnAdsSkipCancelUseClick);
}

void AdsSkipUI::Init(Action action, Action action_show, std::string_view reason,
                     std::function<bool()> offer_is_open) {
  ads_skip_num_->SetContent(Concat("x", Wallet::Instance().GetAdsSkipTickets()));
  action_ = std::move(action);
  action_show_ = std::move(action_show);
  use_reason_ = reason;
  offer_is_open_ = std::move(offer_is_open);
  PlayClickSound();
}

void AdsSkipUI::OnUpdate() {
  if (offer_is_open_ && !offer_is_open_()) Close();
}

bool AdsSkipUI::TakeAnswer() {
  // Worked out before Close, so closing cannot affect it. A dialog already on its way out takes no
  // second answer, and a missing check counts as open.
  const bool counts = !GetObject().Doomed() && (!offer_is_open_ || offer_is_open_());
  Close();
  return counts;
}

void AdsSkipUI::OnAdsSkipButtonClick() {
  // Through the wallet, since a video may be offered outside a district.
  Wallet& wallet = Wallet::Instance();
  if (!TakeAnswer() || wallet.GetAdsSkipTickets() <= 0) return;
  // Reached only with a ticket in hand, which is spent before the grant runs.
  wallet.RefreshAdsSkipTickets(-1, use_reason_);
  Call(action_);
}

void AdsSkipUI::OnAdsSkipCancelUseClick() {
  if (TakeAnswer()) Call(action_show_);
}

}  // namespace doorstep
