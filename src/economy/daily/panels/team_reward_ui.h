#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// The day's video milestones: after 2, 4 and 7 videos, diamonds. One tap claims all that are due.
class TeamRewardUI final : public ABaseSingletonFloatCanvas<TeamRewardUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/TeamRewardUI"};

  void Init();
  void OnGetAllButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void ResetButton();
  void ShowMilestones();

  Children<Image> m_DotArray{this, "Dots"};
  Children<Object> m_Rewards{this, "Milestones"};
  Child<Button> m_Button{this, "Get"};
  Child<Object> m_UnfreshButton{this, "AllClaimed"};
};

}  // namespace doorstep
