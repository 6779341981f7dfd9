#pragma once

#include <string_view>

#include "ui/framework/panel.h"

namespace doorstep {

class MissionInfo;
class MissionUI;

// A row of the mission panel: the mission's text, its progress, its reward, and either Claim or
// Go, which closes the panel and takes the player to what the mission is about.
class MissionInfoItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/MissionInfoItem";

  void InitItem(const MissionInfo& mission, Ref<MissionUI> owner);
  void RefreshMissionInfoItem();
  void RefreshProgress();

  void OnGetRewardButtonClick();
  void OnConductBtnClicked();
  void DestroyCurItemItem();

  int MissionId() const { return mission_id_; }
  bool Completed() const { return completed_; }
  // What a claim pays, in coins or diamonds.
  float RewardMoney() const { return reward_money_; }

 private:
  void OnCreate() override;
  const MissionInfo* CurMissionInfo() const;
  void GotoParticularPlace(const MissionInfo& mission);

  Child<Object> icon_complete_{this, "Icon/Complete"};
  Child<Image> icon_{this, "Icon/Normal"};
  Child<Text> des_{this, "Des"};
  Child<Text> reward_num_{this, "Reward/Value"};
  Child<Image> reward_icon_{this, "Reward/Icon"};
  Child<Text> pro_num_{this, "ProNum"};
  Child<Image> progress_bg_{this, "Progress/Fill"};
  Child<Button> complete_btn_{this, "Claim"};
  Child<Object> un_complete_btn_{this, "UnComplete"};
  Child<Button> conduct_btn_{this, "Go"};
  Child<Object> renter_exp_obj_{this, "RenterExp"};
  Child<Text> renter_exp_num_txt_{this, "RenterExp/Value"};
  Child<Object> test_button_{this, "Test"};
  Value<Color> done_color_{this, "doneColor"};
  Value<Color> number_color_{this, "numberColor"};
  Value<Color> bar_color_{this, "barColor"};

  Ref<MissionUI> mission_ui_;
  int mission_id_ = 0;
  // Cleared by the claim, so that a second press does nothing.
  bool has_mission_ = false;
  bool completed_ = false;
  float reward_money_ = 0;
};

}  // namespace doorstep
