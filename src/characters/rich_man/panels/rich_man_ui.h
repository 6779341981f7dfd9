#pragma once

#include "characters/rich_man/rich_man_rules.h"
#include "ui/framework/panel.h"

namespace doorstep {

class VideoOffer;

// The rich man's offer: his gift, for a video, a ticket or ten diamonds. Whatever the player does,
// closing it sends him home, and only the first claim or close counts.
class RichManUI final : public ABaseSingletonFloatCanvas<RichManUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/RichManUI"};
  static constexpr int DiamondConsume = 10;

  void Init();
  void OnDiamondGetRewardButtonClick();
  void AdsOver();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void RefreshDiamondButtonState();

 private:
  void OnCreate() override;

  Child<Text> m_Money{this, "Gift/Value"};
  Child<Image> image_reward_icon_{this, "Gift/Icon"};
  Child<VideoOffer> video_{this, "Video"};
  Child<Button> diamond_button_{this, "Diamond"};
  Child<Text> text_diamond_consume_{this, "Diamond/Price"};

  RichmanReward m_Reward;
  bool bGet = false;
  bool closed_ = false;
};

}  // namespace doorstep
