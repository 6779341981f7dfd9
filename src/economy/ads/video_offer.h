#pragma once

#include <functional>

#include "economy/ads_placement_id_type.h"
#include "platform/base/signal.h"
#include "platform/scene/parts.h"

namespace doorstep {

class Button;

// The buttons of a reward that a video pays for, of which one shows at a time: "Ads", "NoAds"
// while none is loaded, and "RemoveAds" for a player who may skip them all. It asks about tickets,
// plays the video and counts it; the panel only says what the reward is:
//
//   <VideoButtons name="Video" key="GiftUI_Double"/>
//   video_->Init(AdsPlacementIdType::RichMan, [this] { AdsOver(); });
//
// With reportsNoVideo it tells analytics, once, that it had none. With playsWhenLoaded "Ads" shows
// even then, and a tap on it plays the video as soon as there is one.
class VideoOffer final : public Component {
 public:
  // The grant runs only while the offer is open: these buttons are on screen, their panel is not
  // closing, and `is_open`, if given, agrees.
  void Init(AdsPlacementIdType placement, Action grant, std::function<bool()> is_open = {});
  // Greys the offer once the day's videos are spent: it stays in view, and a tap does nothing.
  void SetSpent(bool spent);
  // For a panel with other ways in, such as a tutorial's.
  void OnAdsBtnClick();
  void OnRemoveAdsBtnClick();

  // Whether a ticket paid for the last grant.
  bool PaidByTicket() const { return paid_by_ticket_; }
  // The player may skip videos, and has just done so.
  Signal<> OnSkipped;

 private:
  void OnCreate() override;
  void OnUpdate() override { RefreshAdsButton(); }

  bool IsOpen() const;
  void RefreshAdsButton();
  void ShowAds();
  void Grant(bool by_ticket);

  Child<Button> ads_btn_{this, "Ads"};
  Child<Object> no_ads_btn_{this, "NoAds"};
  Child<Button> remove_ads_btn_{this, "RemoveAds"};
  Value<bool> reports_no_video_{this, "reportsNoVideo"};
  Value<bool> plays_when_loaded_{this, "playsWhenLoaded"};
  Value<bool> skippable_{this, "skippable", true};

  AdsPlacementIdType placement_{};
  Action grant_;
  std::function<bool()> is_open_;
  bool auto_play_ = false;
  bool paid_by_ticket_ = false;
  bool spent_ = false;
};

}  // namespace doorstep
