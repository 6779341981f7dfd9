#pragma once

#include "platform/base/date_time.h"
#include "ui/framework/panel.h"

namespace doorstep {

class VideoOffer;

// A small diamond panel: the free diamonds of the day, four more for videos, and tickets. It shares
// the day's count of claims with the shop, but gives 10 a claim and allows five.
class DiamondUI final : public ABaseSingletonFloatCanvas<DiamondUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/DiamondUI"};

  static constexpr int kDiamonds = 10;
  static constexpr int kMostClaims = 5;  // The free one and four by video.

  // "5H", "12M" or "30S" to the midnight after `now`.
  static std::string GetLeftTimeStr(DateTime now);

  void Init();
  void RefreshInfo();
  void OnFreeBtnClick();
  void OnPurchaseAdsSkipTicket();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  // The advert inside the panel, which the server may allow.
  void InitNuAds();
  void OnTVButtonClick();
  bool IsShowingNativeAd() const { return m_bIsShowAds; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void AdsOver();
  void Claim(std::string_view reason);
  void OpenTVImage();
  void SwitchTVImage(bool show);
  void closeUI();

  Child<Button> m_FreeBtn{this, "Free"};
  Child<VideoOffer> m_AdsBtn{this, "Video"};
  Child<Object> m_LeftTime{this, "LeftTime"};
  Child<Text> m_LeftTimeText{this, "LeftTime/Value"};
  Child<Button> m_AdsSkipBtn{this, "Tickets/Buy"};
  Child<Object> m_NoDaimondAdsSkipBtn{this, "Tickets/Short"};
  Child<Object> m_ADSTV{this, "TV"};
  Child<Object> m_ADSTV_bottom{this, "TV/Bottom"};
  Child<Object> m_ADSTV_close{this, "TV/Closed"};
  Child<Object> m_ADSTV_open{this, "TV/Open"};

  bool m_bIsShowAds = false;
  bool m_bShowed = false;
};

}  // namespace doorstep
