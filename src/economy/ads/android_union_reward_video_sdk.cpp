/*
 * Runs one video slot as a small state machine stepped by OnUpdate. An empty slot asks the bridge
 * for a video, a cached message marks it Loaded, and ShowRewardAds empties it again and starts the
 * show. A close only leaves flags behind: the next step pays through Finish and then reports
 * through ReportClose. Failures to load, start or play end in EndShow, which gives the music back.
 */
#include "economy/ads/android_union_reward_video_sdk.h"

#include "bridges/parent_pack_manager.h"
#include "bridges/tessivo_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/ad_position_id.h"
#include "economy/ads/zizoviravez.h"
#include "economy/daily/daily_reset.h"
#include "platform/android/analytics.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/log.h"
#include "save/values/daily.h"
#include "save/values/settings.h"
#include "ui/base/tr.h"
#include "ui/feedback/common_tips_ui.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {
namespace {

constexpr double kShortestPaidShow = 3;
// A show that has said nothing for so long no longer holds up the next request.
constexpr double kLongestShow = 30;
constexpr double kRequestGap = 0.5;
constexpr std::string_view kSource = "stand-in";
constexpr std::string_view kEcpm = "1";
constexpr SavedInt64 kTotalAdsTicks{"Total_ADS_Time"};

// The Android side's failures are not the game's faults.
bool TryWrapper(std::string_view what, const Action& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    LogError("Could not {}: {}", what, error.what());
    return false;
  }
}

void RequestVideo() {
  TryWrapper("request a video", [] { zizoviravez::Instance()->LoadAD(); });
}

void SetMusicVolume(float volume) {
  if (const auto sounds = SoundManager::Instance()) sounds->SetLoopSoundsVolume(volume);
}

bool ShowsDeveloperTips() { return Vals::Instance().debug_mod && ToppestUIRoot::Instance(); }
int64_t GameMinutes() { return TimeManager::Instance().GetTotalTimeOfGame(); }

void ReportToPublisher(const AdsLoaderItem& slot, TessivoManager::AdEventKind kind) {
  TessivoManager::Instance()->TessivoAdsEvent(slot.ads_id, kSource, kEcpm, kind);
}

void ReportEvent(std::string_view event, AdsPlacementIdType placement) {
  Analytics::NewDesignEvent(Concat(event, OrvSDKConfig::AdsAnalyticValue(placement)));
}

}  // namespace

void AndroidUnionRewardVideoSDK::OnCreate() {
  GetObject().KeepAcrossScenes();
  loader_item_.ads_id = AdPositionId::OfThisChannel().reward_video_normal_code;
}

void AndroidUnionRewardVideoSDK::Init() {
  TryWrapper("start advertising", [] {
    zizoviravez::Instance()->InitADSSDK(AdPositionId::kWrapperAppId, "Doorstep",
                                        AdPositionId::kWrapperAdUnitId);
  });
}

void AndroidUnionRewardVideoSDK::OnUpdate() {
  // Each flag is cleared as it is read, so a message is acted on once. Finish comes first and
  // clears showing, so RequestIfDue can ask for the next video in this same step.
  if (std::exchange(loader_item_.need_to_finish, false)) Finish();
  if (loader_item_.status == TopOnAdsStatus::None) RequestIfDue();
  if (std::exchange(is_click_ads_, false)) {
    ReportToPublisher(loader_item_, TessivoManager::AdEventKind::kClicked);
  }
  if (std::exchange(is_close_ads_, false)) ReportClose();
}

// Loading

bool AndroidUnionRewardVideoSDK::IsLoadingRewardAds(AdsPlacementIdType) const {
  return loader_item_.status == TopOnAdsStatus::Loading;
}

bool AndroidUnionRewardVideoSDK::IsLoadedRewardAds(AdsPlacementIdType) const {
  return loader_item_.status == TopOnAdsStatus::Loaded;
}

void AndroidUnionRewardVideoSDK::LoadRewardAds(AdsPlacementIdType placement) {
  if (IsLoadedRewardAds(placement)) return;
  loader_item_.status = TopOnAdsStatus::None;
  loader_item_.next_check_time = Clock::UnscaledNow() - kRequestGap;
}

void AndroidUnionRewardVideoSDK::RequestIfDue() {
  if (!zizoviravez::Instance()->IsInit()) return;
  AdsLoaderItem& slot = loader_item_;
  if (slot.showing) {
    // A show begun at 100 s blocks requests until 130; the first step after that only clears the
    // flag, and the request can go out a step later. on_success is kept, so a late rewarded close
    // can still pay until another show replaces it.
    slot.showing = Clock::RealNow() <= slot.begin_show_time + kLongestShow;
    return;
  }
  if (slot.next_check_time >= Clock::UnscaledNow()) return;
  slot.next_check_time = Clock::UnscaledNow();
  // Marked before the call, so an answer that came during it would not be overwritten. Under the
  // parent pack nothing is requested, yet the mark still keeps this from running every step.
  slot.status = TopOnAdsStatus::Loading;
  if (!ParentPackManager::IsUsingParentPack()) RequestVideo();
  load_start_time_ = GameMinutes();
  if (ShowsDeveloperTips()) ShowTip(Tr("开始加载广告"), 550);
  Analytics::NewDesignEvent("ADS:ads_RV_request");
}

void AndroidUnionRewardVideoSDK::OnRewardVideoAdCached() {
  OnLoaded();
  Analytics::NewDesignEvent("ADS:ads_RV_loaded");
  if (ShowsDeveloperTips()) ShowTip(Tr("Ads_LoadedAfter", GameMinutes() - load_start_time_));
}

void AndroidUnionRewardVideoSDK::OnError(std::string_view message) {
  LogInfo("No video was loaded: {}", message);
  EndShow();
  RequestVideo();
}

// Showing

void AndroidUnionRewardVideoSDK::ShowRewardAds(AdsPlacementIdType placement, Action on_finish) {
  AdsLoaderItem& slot = loader_item_;
  const bool by_publisher = ParentPackManager::IsUsingParentPack();
  // Refused: on_finish is dropped uncalled. The manager has already raised its flag, so it is set
  // back to whether an earlier show is still running.
  if (!IsLoadedRewardAds(placement) && !by_publisher) {
    return OrvADSManager::SetAdsShowing(slot.showing);
  }
  is_click_ads_ = is_close_ads_ = reward_ = false;
  // Members not named return to their defaults: the status becomes None, as the video is used up,
  // and need_to_finish is dropped. ads_id must be carried over, since only OnCreate sets it.
  slot = {.ads_index = placement,
          .ads_id = slot.ads_id,
          .next_check_time = Clock::UnscaledNow() + kRequestGap,
          .on_success = std::move(on_finish),
          .showing = true,
          .begin_show_time = Clock::RealNow()};
  session_ticks_ = DateTime::Now().Ticks();

  const bool shown = TryWrapper("show a video", [by_publisher] {
    by_publisher ? ParentPackManager::ShowRewardAd() : zizoviravez::Instance()->ShowAD();
  });
  if (!shown) return EndShow();
  SetMusicVolume(0);
  ReportEvent("ADS:ads_RV_show:", placement);
}

void AndroidUnionRewardVideoSDK::OnVideoError(std::string_view message) {
  LogInfo("The video could not be played: {}", message);
  EndShow();
}

void AndroidUnionRewardVideoSDK::OnAdClose() {
  is_close_ads_ = true;
  // The reward counts only if OnRewardVerify came before this. Without it the grant is dropped
  // here; with it, showing and the grant are left for Finish.
  loader_item_.need_to_finish = std::exchange(reward_, false);
  if (!loader_item_.need_to_finish) {
    loader_item_.showing = false;
    loader_item_.on_success = nullptr;
  }
  OrvADSManager::SetAdsShowing(false);
}

void AndroidUnionRewardVideoSDK::Finish() {
  loader_item_.showing = false;
  // Taken out before it runs, so it cannot run twice, and a new show started from the grant would
  // keep its own on_success.
  const Action grant = std::exchange(loader_item_.on_success, nullptr);
  if (!grant || Clock::RealNow() <= loader_item_.begin_show_time + kShortestPaidShow) return;
  AddWatchAdsCount();
  Guarded("a video's reward", grant);
}

// Runs after rewarded and unrewarded closes alike. Finish leaves ads_index and session_ticks_
// alone, so they still describe the closed show.
void AndroidUnionRewardVideoSDK::ReportClose() {
  SetMusicVolume(GameDataManager::MusicVolumes());
  ReportToPublisher(loader_item_, TessivoManager::AdEventKind::kClosed);
  ReportEvent("ADS:ads_RV_complete:", loader_item_.ads_index);
  kTotalAdsTicks.Add(DateTime::Now().Ticks() - session_ticks_);
}

// A show that failed may never be closed.
void AndroidUnionRewardVideoSDK::EndShow() {
  // The volume is touched only if a show was still on, so a failed load between shows leaves the
  // music as it is.
  if (std::exchange(loader_item_.showing, false)) SetMusicVolume(GameDataManager::MusicVolumes());
  OrvADSManager::SetAdsShowing(false);
}

}  // namespace doorstep
