#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class VideoOffer;

// Fills the speed-up gauge again, for ten diamonds or a video.
class AddSpeedUI final : public ABaseSingletonFloatCanvas<AddSpeedUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/AddSpeedUI"};

  void Init();
  void OnDiamondGetRewardButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void RefreshDiamondButtonState();
  void SetDiamondButtonState(bool on);
  void AdsOver();

  Child<Button> diamond_button_{this, "Pay"};
  Child<Text> diamond_consume_{this, "Pay/Price"};
  Child<VideoOffer> video_{this, "Video"};
};

}  // namespace doorstep
