#include "platform/android/rewarded_video.h"

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/per_run.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "platform/scene/template.h"

namespace doorstep {
namespace {

void Tell(std::string_view message, std::string text = {}) {
  Java::Send(RewardedVideo::kListener, message, std::move(text));
}

class VideoCard final : public Component {
  void OnCreate() override {
    GetObject().KeepAcrossScenes();
    began_ = Clock::RealNow();
    close_->OnClick(this, [this] { End({"OnRewardADSdkipped"}); });
    ShowProgress(0);
    Tell("OnRewardADShown");
  }

  void OnUpdate() override {
    const auto played = static_cast<float>(Clock::RealNow() - began_);
    if (played < RewardedVideo::kSeconds) return ShowProgress(played);
    End({"OnRewardADComplete", "OnRewardADRewarded"});
  }

  void ShowProgress(float played) {
    progress_->SetFillAmount(played / RewardedVideo::kSeconds);
    seconds_left_->SetContent(ToString(CeilToInt(RewardedVideo::kSeconds - played)));
  }

  void End(std::initializer_list<std::string_view> outcome) {
    if (GetObject().Doomed()) return;
    for (const std::string_view message : outcome) Tell(message);
    Tell("OnRewardADClosed");
    DestroyObject();
  }

  Child<Button> close_{this, "Close"};
  Child<Image> progress_{this, "Countdown/Fill"};
  Child<Text> seconds_left_{this, "Countdown/Value"};
  double began_ = 0;
};

}  // namespace

REGISTER_COMPONENT(VideoCard);

JavaValue RewardedVideo::Init(const JavaArguments&) {
  Tell("SDKInitSuccess", "stand-in");
  return {};
}

JavaValue RewardedVideo::RequestAd(const JavaArguments&) {
  Tell("OnRewardADLoadSuccess");
  return {};
}

JavaValue RewardedVideo::ShowAd(const JavaArguments&) {
  Ref<VideoCard>& card = PerRun<Ref<VideoCard>>();
  if (!card) card = Instantiate<VideoCard>("Prefabs/Android/VideoCard");
  if (!card) Tell("OnRewardADError", "the card is missing");
  return {};
}

bool RewardedVideo::IsOnScreen() { return static_cast<bool>(PerRun<Ref<VideoCard>>()); }

}  // namespace doorstep
