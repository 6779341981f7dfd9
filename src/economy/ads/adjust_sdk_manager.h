#pragma once

#include <string_view>

#include "core/vals.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The milestones that one store's attribution service would be told of. This build has no such
// service, so every report ends here, and the tokens are registered nowhere.
class AdjustSDKManager final : public SingletonScript<AdjustSDKManager> {
 public:
  static constexpr std::string_view Level_2 = "lvl002", Level_3 = "lvl003", Level_4 = "lvl004",
                                    Level_8 = "lvl008", Level_10 = "lvl010";
  static constexpr std::string_view CompleteGuide = "guide1", AdsCountOver5 = "ads005",
                                    FirstADS = "ads001", ADSAmount = "adssum";

  static bool IsUseAdjust() {
    return Vals::Instance().cur_android_channel_type == AndroidChannelType::taptap;
  }
  void Init() { GetObject().KeepAcrossScenes(); }

  void AdjustEventPoint_CompleteGuide() { AdjustTrackEvent(CompleteGuide); }
  void AdjustEventPoint_FirstAds() { AdjustTrackEvent(FirstADS); }
  void AdjustEventPoint_5Ads() { AdjustTrackEvent(AdsCountOver5); }
  void AdjustEventPoint_AdsTotal() { AdjustTrackEvent(ADSAmount); }
  // At every new prosperity level.
  void AdjustEventUpdate();

  void AdjustTrackEvent(std::string_view /*token*/) {}
  void DedizezEzarezIzave(std::string_view /*text*/) {}
};

}  // namespace doorstep
