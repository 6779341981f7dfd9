#pragma once

#include <functional>
#include <string>

#include "ui/framework/panel.h"

namespace doorstep {

// Asks a player who holds tickets whether to spend one or to watch the video after all.
class AdsSkipUI final : public ABaseSingletonFloatCanvas<AdsSkipUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/AdsSkipUI"};

  // `action` is the grant and `action_show` plays the video. The dialog goes away, with no ticket
  // spent, as soon as `offer_is_open` says no.
  void Init(Action action, Action action_show, std::string_view reason,
            std::function<bool()> offer_is_open);
  void OnAdsSkipButtonClick();
  void OnAdsSkipCancelUseClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // Closes the dialog, and says whether this answer counts.
  bool TakeAnswer();

  Child<Text> ads_skip_num_{this, "Count"};
  Child<Button> use_{this, "Use"};
  Child<Button> watch_{this, "Watch"};

  Action action_;
  Action action_show_;
  std::string use_reason_;
  std::function<bool()> offer_is_open_;
};

}  // namespace doorstep
