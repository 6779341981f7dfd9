/*
 * Forwards the game's advertising calls to the rewarded-video driver or to the native one, and
 * settles special cases first: debug mode answers without the driver, and calls that go through
 * NativeAds do nothing when it gives null. The debug and showing flags live in one PerRun state.
 * The showing flag is raised here before a show and lowered by the wrapped grant, or by the driver
 * at a close or failure.
 */
#include "economy/ads/orv_ads_manager.h"

#include "bridges/parent_pack_manager.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "economy/ads/android_union_native_unified_sdk.h"
#include "economy/ads/android_union_reward_video_sdk.h"
#include "economy/daily/daily_reset.h"
#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "save/values/daily.h"

namespace doorstep {
namespace {

// In the order of AdsPlacementIdType.
constexpr std::array<std::string_view, 10> kAnalyticNames = {
    "money",         "speedup",      "diamond",
    "comeback",      "free_recruit", "reduce_build_time",
    "getLeader",     "addChessDice", "recruitDeliveryStaff",
    "CollectionCard"};

struct AdsState {
  bool debug = false;
  bool showing = false;
};

// None while the server has not allowed them.
Ref<AndroidUnionNativeUnifiedSDK> NativeAds() {
  return NativeAdsShown() ? AndroidUnionNativeUnifiedSDK::Instance() : nullptr;
}

bool HasReached(int level) {
  return ProsperityLevelManager::Instance()->CurProsperityLevel() >= level;
}

}  // namespace

namespace OrvSDKConfig {

void Init() { AndroidUnionRewardVideoSDK::Instance()->Init(); }
IAdsSDK& AdsSDK() { return *AndroidUnionRewardVideoSDK::Instance(); }

std::string_view AdsAnalyticValue(AdsPlacementIdType placement) {
  // Placement 5, ReduceBuildTime, gives "reduce_build_time". at() throws for a value outside 0 to
  // 9, so a new placement needs its name in the table.
  return kAnalyticNames.at(static_cast<size_t>(placement));
}

bool Debug() { return PerRun<AdsState>().debug; }
void SetDebug(bool debug) { PerRun<AdsState>().debug = debug; }

}  // namespace OrvSDKConfig

namespace OrvADSManager {

using OrvSDKConfig::AdsSDK;
using OrvSDKConfig::Debug;

bool IsRewardAdsLoaded(AdsPlacementIdType placement) {
  // The parent pack counts as loaded whatever the slot holds, because the driver shows the pack's
  // video without needing a loaded slot.
  return Debug() || ParentPackManager::IsUsingParentPack() || AdsSDK().IsLoadedRewardAds(placement);
}

bool IsRewardAdsLoading(AdsPlacementIdType placement) {
  return Debug() || AdsSDK().IsLoadingRewardAds(placement);
}

void LoadRewardAds(AdsPlacementIdType placement) {
  if (!Debug()) AdsSDK().LoadRewardAds(placement);
}

void OnAdsBtnClick(AdsPlacementIdType placement) {
  const std::string_view name = OrvSDKConfig::AdsAnalyticValue(placement);
  // The saved key uses the enum's name and the event the analytics name: for RichMan,
  // "ads_RV_firstRichMan" and "ADS:ads_RV_first:money". A first press sends both events below.
  const std::string key = "ads_RV_first" + EnumName(placement);
  if (const SavedInt pressed_before(key); pressed_before() == 0) {
    pressed_before.Set(1);
    Analytics::NewDesignEvent(Concat("ADS:ads_RV_first:", name));
  }
  Analytics::NewDesignEvent(Concat("ADS:ads_RV_click:", name));
}

void OnAdsPanelOpen(AdsPlacementIdType placement) {
  Analytics::NewDesignEvent("UI:UIOpen:" + EnumName(placement));
  if (IsRewardAdsLoaded(placement)) return;
  Analytics::NewDesignEvent("ADS:OpenUINoADS_New:" + EnumName(placement));
}

void ShowRewardAds(AdsPlacementIdType placement, Action on_finish) {
  // Here the grant runs inside this call, not in a later frame. The driver, which counts paid
  // videos in Finish, is bypassed, so the count is made here.
  if (Debug()) {
    if (HudUp()) AddWatchAdsCount();
    return Call(on_finish);
  }
  // Raised before the driver is asked, since a refusal or a failed start sets it back within that
  // call; raised afterwards, it would stay up with nothing on screen.
  SetAdsShowing(true);
  AdsSDK().ShowRewardAds(placement, [on_finish] {
    // Lowered before the grant, so that a show started by the grant keeps its own flag.
    SetAdsShowing(false);
    Call(on_finish);
  });
}

bool AdsShowing() { return PerRun<AdsState>().showing; }
void SetAdsShowing(bool showing) { PerRun<AdsState>().showing = showing; }

bool IsShowNuAds_MissionUI() { return HasReached(GameDataManager::NUAdsShowLevel_MissionUI()); }
bool IsShowNuAds_DiamondUI() { return HasReached(GameDataManager::NUAdsShowLevel_DiamondUI()); }

void InitNativeUnifiled() { AndroidUnionNativeUnifiedSDK::Instance()->InitNativeUnifiedAds(); }
void LoadNativeUnified() { AndroidUnionNativeUnifiedSDK::Instance()->LoadNativeUnifiedAds(); }

void SetNativeUnifiedSize(Ref<Object> placeholder, Ref<Object> bottom) {
  if (const auto ads = NativeAds()) ads->SetNativeUnifiedSize(placeholder, bottom);
}

// Both arguments are ignored here; SetNativeUnifiedSize is the call that passes them on.
void ShowNativeUnified(Ref<Object>, Ref<Object>) {
  if (const auto ads = NativeAds()) ads->ShowNativeUnifiedAds();
}

void HideNativeUnified() {
  if (const auto ads = NativeAds()) ads->HideNativeUnifiedADS();
}

void DestoryNativeUnified() {
  if (const auto ads = NativeAds()) ads->DestroyNativeUnifiedADS();
}

void SetShowNativeUnifiedADCallBack(Action shown, int) {
  if (const auto ads = NativeAds()) ads->SetShowNativeUnifiedADCallBack(shown);
}

void SetDestroyNativeUnifiedADCallBack(Action destroyed) {
  if (const auto ads = NativeAds()) ads->SetDestroyNativeUnifiedADCallBack(destroyed);
}

}  // namespace OrvADSManager

}  // namespace doorstep
