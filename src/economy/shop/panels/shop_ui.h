#pragma once

#include <array>

#include "economy/ads_placement_id_type.h"
#include "ui/framework/panel.h"

namespace doorstep {

class ScrollView;
class ShopUI_RenterEXP;
class Shop_Util;
class VideoOffer;

// The shop: the daily diamonds, free once and then for videos, tickets that skip videos, and packs
// of renter experience, all under the player's balances.
class ShopUI final : public ABaseSingletonFloatCanvas<ShopUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ShopUI"};

  enum class DiamondButtonState { FreeToGet = 0, AdsToGet = 1, NoAds = 2, Wait = 3, Max = 4 };

  static constexpr int FreeDiamondAmount = 15;
  static constexpr int AdsDiamondAmount = 15;
  static constexpr int kTicketPrice = 50;
  static constexpr int kTicketsPerPurchase = 3;

  // The offer of the day, from today's claims: all of them, and those by the remove-ads pass.
  static DiamondButtonState DailyDiamondState(int claims, int claims_without_ads, bool ad_loaded);

  void InitUI();
  void OnDiamondButtonClick();
  void OnPurchaseAdsSkipTicket();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  void RefreshTopText();
  void RefreshDiamondButtonState();
  void RefreshEXPColor();
  void RefreshAdsSkipBuyButtonState();
  DiamondButtonState AdsButtonState() const { return ads_button_state_; }
  Ref<Shop_Util> Util() const { return util_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void SetDiamondButtonState(DiamondButtonState state);
  void _RefreshOwnAdsSkipText();
  void _DailyDiamondAdd(std::string_view reason, int diamond_amount);
  void _FreeBtnClick();
  void AdsOver();
  void IsHideBottomPoint();
  // A new server day while the shop is open starts the day's offer again.
  void FollowServerDay();

  Child<Shop_Util> util_{this, "Header"};
  Child<Text> own_ads_skip_{this, "AdsSkip/Owned"};
  Child<Button> free_btn_{this, "DailyDiamond/Free"};
  Child<VideoOffer> video_{this, "DailyDiamond/Video"};
  Child<Object> wait_{this, "DailyDiamond/Wait"};
  Child<Text> countdown_{this, "DailyDiamond/Wait/Countdown"};
  Child<Object> red_point_{this, "DailyDiamond/RedPoint"};
  Child<Button> buy_tickets_{this, "AdsSkip/Buy"};
  Child<Graphic> tickets_price_{this, "AdsSkip/Buy/Price"};
  Child<Graphic> tickets_price_icon_{this, "AdsSkip/Buy/Icon"};
  Child<Object> renter_exp_board_{this, "RenterEXPBoard"};
  Child<ScrollView> goods_{this, "Goods"};
  Child<Object> bottom_point_{this, "BottomPoint"};
  std::array<Ref<ShopUI_RenterEXP>, 3> exp_array_;

  DiamondButtonState ads_button_state_ = DiamondButtonState::FreeToGet;
  int server_day_ = 0;
  bool checked_bottom_ = false;
  double last_ticket_purchase_ = -1;
};

}  // namespace doorstep
