#pragma once

#include <string_view>

#include "rooms/troubles/tree_hole_manager.h"
#include "ui/framework/panel.h"

namespace doorstep {

// One answered trouble in the tree-hole panel: its title and teller, the wait for its result, and
// its reward. It follows the trouble's state every frame, and moves itself to the finished list
// once the reward has been collected.
class TroubleInfoItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/TroubleInfoItem";

  void RefreshTroubleInfo(TreeHoleManager::Answered answered);
  void OnClickRewardIcon();
  bool CanClickState() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RefreshTroubleState();
  void RefreshTimeCountDown();

  Child<Image> info_bg_img_{this, "Bg"};
  Child<Text> title_text_{this, "Title"};
  Child<Object> time_obj_{this, "Time"};
  Child<Text> count_down_time_text_{this, "Time/Value"};
  Child<Image> reward_icon_img_{this, "Reward/Icon"};
  Child<Button> reward_button_{this, "Reward"};
  Child<Text> reward_state_text_{this, "Reward/State"};
  Child<Image> head_icon_{this, "Head/Icon"};

  TreeHoleManager::Answered cur_end_trouble_info_;
  TroubleState last_trouble_state_ = TroubleState::WaitEnding;
};

}  // namespace doorstep
