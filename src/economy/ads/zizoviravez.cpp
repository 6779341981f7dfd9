/*
 * Carries calls out as static Java methods and messages back to the video driver. OnCreate
 * registers the receivers; SDKInitSuccess sets is_init_, which the driver waits for before its
 * first request.
 */
#include "economy/ads/zizoviravez.h"

#include "core/vals.h"
#include "economy/ads/android_union_reward_video_sdk.h"
#include "platform/android/rewarded_video.h"
#include "platform/base/log.h"

namespace doorstep {
namespace {

// An exception passes through to the caller; the driver catches it in TryWrapper.
void CallWrapper(std::string_view method, const JavaArguments& arguments = {}) {
  JavaClass(RewardedVideo::kClass).CallStatic(method, arguments);
}

AndroidUnionRewardVideoSDK& Driver() { return *AndroidUnionRewardVideoSDK::Instance(); }

}  // namespace

void zizoviravez::OnCreate() {
  GetObject().KeepAcrossScenes();
  const auto on = [this](std::string_view message, Java::Receiver receiver) {
    Java::Listen(this, RewardedVideo::kListener, message, std::move(receiver));
  };
  on("SDKInitSuccess", [this](auto&) { is_init_ = true; });
  on("SDKInitFailed", [](auto& error) { LogError("Advertising did not start: {}", error); });
  on("OnRewardADLoadSuccess", [](auto&) { Driver().OnRewardVideoAdCached(); });
  on("OnRewardADLoadFailed", [](auto& reason) { Driver().OnError(reason); });
  on("OnRewardADClicked", [](auto&) { Driver().OnAdVideoBarClick(); });
  on("OnRewardADError", [](auto& reason) { Driver().OnVideoError(reason); });
  // The driver pays only if this arrives before OnRewardADClosed, which uses up the flag.
  on("OnRewardADRewarded", [](auto&) { Driver().OnRewardVerify(true); });
  on("OnRewardADClosed", [](auto&) { Driver().OnAdClose(); });
  // Only logged: whether the grant runs is settled at the close.
  on("OnRewardADSdkipped", [](auto&) { LogInfo("The video was skipped"); });
  // "OnRewardADShown" and "OnRewardADComplete" change nothing.
}

void zizoviravez::InitADSSDK(std::string_view app_id, std::string_view app_name,
                             std::string_view ad_unit_id) {
  // The arguments go by position, so their order must match the Java method's.
  CallWrapper("Init", {JavaActivity{}, JavaActivity{}, std::string(app_id), std::string(app_name),
                       std::string(ad_unit_id), Vals::Instance().build_debug_mod, false});
}

// The outcome comes back as a message, OnRewardADLoadSuccess or OnRewardADLoadFailed.
void zizoviravez::LoadAD() { CallWrapper("requestAd"); }
void zizoviravez::ShowAD() { CallWrapper("showAd"); }

void zizoviravez::SetPersonalizeAD(bool personalized) {
  CallWrapper("SetPersonalizedAD", {personalized});
}

}  // namespace doorstep
