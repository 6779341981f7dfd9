#pragma once

#include <string_view>

#include "economy/ads_placement_id_type.h"
#include "platform/base/ref.h"

namespace doorstep {

class Object;

// A source of rewarded videos.
class IAdsSDK {
 public:
  virtual bool IsLoadingRewardAds(AdsPlacementIdType placement) const = 0;
  virtual bool IsLoadedRewardAds(AdsPlacementIdType placement) const = 0;
  virtual void ShowRewardAds(AdsPlacementIdType placement, Action on_finish) = 0;
  virtual void LoadRewardAds(AdsPlacementIdType placement) = 0;

 protected:
  ~IAdsSDK() = default;
};

namespace OrvSDKConfig {

// Once, at the boot. No video loads before it.
void Init();
IAdsSDK& AdsSDK();
// The placement's name in analytics events.
std::string_view AdsAnalyticValue(AdsPlacementIdType placement);

// For developers: every video counts as loaded, and pays at once without being shown.
bool Debug();
void SetDebug(bool debug);

}  // namespace OrvSDKConfig

// The game's one way to advertisements. A panel that offers a video is best built on VideoOffer,
// which calls these in the right order.
namespace OrvADSManager {

bool IsRewardAdsLoaded(AdsPlacementIdType placement);
bool IsRewardAdsLoading(AdsPlacementIdType placement);
void LoadRewardAds(AdsPlacementIdType placement);
// Only reports the press.
void OnAdsBtnClick(AdsPlacementIdType placement);
// Reports that a panel offering a video opened, and whether it had one to offer.
void OnAdsPanelOpen(AdsPlacementIdType placement);
// `on_finish` is the grant. It runs in a later frame, once, and only if the video was watched to
// its reward; there is no word of a failure. It outlives panels, so Bind it to its owner.
void ShowRewardAds(AdsPlacementIdType placement, Action on_finish);

// From a show until its close or its failure.
bool AdsShowing();
void SetAdsShowing(bool showing);

// Advertisements inside panels. All but the first four do nothing unless the server allows them.
bool IsShowNuAds_MissionUI();
bool IsShowNuAds_DiamondUI();
void InitNativeUnifiled();
void LoadNativeUnified();
void SetNativeUnifiedSize(Ref<Object> placeholder, Ref<Object> bottom);
void ShowNativeUnified(Ref<Object> placeholder, Ref<Object> bottom);
void HideNativeUnified();
void DestoryNativeUnified();
void SetShowNativeUnifiedADCallBack(Action shown, int panel_index);
void SetDestroyNativeUnifiedADCallBack(Action destroyed);

}  // namespace OrvADSManager

}  // namespace doorstep
