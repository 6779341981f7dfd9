#pragma once

#include <cstdint>
#include <string_view>

#include "economy/ads/orv_ads_manager.h"
#include "ui/base/singleton.h"

namespace doorstep {

enum class TopOnAdsStatus { None, Loading, Loaded };

// The one slot, which all placements share.
struct AdsLoaderItem {
  AdsPlacementIdType ads_index{};  // Of the present or the last show.
  std::string_view ads_id;
  TopOnAdsStatus status = TopOnAdsStatus::None;
  double next_check_time = 0;  // An empty slot asks for a video after this.
  Action on_success;
  bool showing = false;
  double begin_show_time = 0;   // Real time.
  bool need_to_finish = false;  // A rewarded close waits for the next step.
};

// The driver of rewarded videos. It keeps one loaded, shows it on demand with the music off, and
// pays for it if the wrapper confirmed the reward before the close and the show lasted more than
// three seconds. Messages only set flags; the work is done in its step. It lasts for the run.
class AndroidUnionRewardVideoSDK final : public SingletonScript<AndroidUnionRewardVideoSDK>,
                                         public IAdsSDK {
 public:
  void Init();

  bool IsLoadingRewardAds(AdsPlacementIdType) const override;
  bool IsLoadedRewardAds(AdsPlacementIdType) const override;
  void ShowRewardAds(AdsPlacementIdType placement, Action on_finish) override;
  void LoadRewardAds(AdsPlacementIdType) override;
  const AdsLoaderItem& GetLoaderItem() const { return loader_item_; }

  // What the wrapper reports
  void OnRewardVideoAdCached();
  void OnLoaded() { loader_item_.status = TopOnAdsStatus::Loaded; }
  // A video could not be loaded.
  void OnError(std::string_view message);
  // One could not be played.
  void OnVideoError(std::string_view message);
  void OnViewRenderFail(std::string_view message) { OnVideoError(message); }
  void OnAdVideoBarClick() { is_click_ads_ = true; }
  void OnRewardVerify(bool verified) { reward_ = verified; }
  void OnAdClose();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnResume() override { loader_item_.showing = false; }

  void Finish();
  void RequestIfDue();
  void ReportClose();
  void EndShow();

  AdsLoaderItem loader_item_;
  bool reward_ = false;
  bool is_click_ads_ = false;
  bool is_close_ads_ = false;
  int64_t session_ticks_ = 0;    // The device's clock as the show began.
  int64_t load_start_time_ = 0;  // Game minutes, for the developer's tip.
};

}  // namespace doorstep
