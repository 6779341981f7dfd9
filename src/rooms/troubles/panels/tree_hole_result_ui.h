/*
 * Declares the panel for a trouble's outcome, which switches between two views, the result with
 * its rewards and the notice that the tenant leaves. The amounts are held between the refresh that
 * reads them and the click that pays them.
 */
#pragma once

#include <string>

#include "platform/scene/routine.h"

#include "config/reward_info.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "ui/framework/panel.h"

namespace doorstep {

// How a trouble turned out: the ending, its reward and, for some endings, the tenant moving out.
class TreeHoleResultUI final : public ABaseSingletonFloatCanvas<TreeHoleResultUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/TreeHoleResultUI"};

  // Needs a non-null record, which it reads at once.
  void RefreshTroubleInfo(TreeHoleManager::Answered answered);
  void OnGetRewardButtonClick();
  // Sends a picture of the ending to a friend.
  void OnShareButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void FlyFromButton(RewardType type) const;
  // Takes the text by value because the routine outlives the call, and a refresh may replace the
  // stored string meanwhile.
  Routine Share(std::string text);
  void OnWXLoginError();

  Child<Object> result_obj_{this, "Result"};
  Child<Object> renter_leave_obj_{this, "Leave"};
  Child<Text> renter_leave_text_{this, "Leave/Text"};
  Child<Text> result_content_text_{this, "Result/Content"};
  Child<Button> get_button_{this, "Result/Get"};
  Child<Object> diamond_obj_{this, "Result/Rewards/Diamonds"};
  Child<Text> diamond_text_{this, "Result/Rewards/Diamonds/Value"};
  Child<Object> coin_obj_{this, "Result/Rewards/Coins"};
  Child<Text> coin_text_{this, "Result/Rewards/Coins/Value"};
  Child<Object> renter_exp_obj_{this, "Result/Rewards/Exp"};
  Child<Text> renter_exp_text_{this, "Result/Rewards/Exp/Value"};
  Child<Button> share_btn_{this, "Result/ShareBtn"};
  Child<Object> share_obj_{this, "ShareObj"};
  Child<Text> share_text_{this, "ShareObj/Text"};

  // Empty until the first refresh; a claim does nothing before then.
  TreeHoleManager::Answered cur_end_trouble_info_;
  int coins_ = 0;
  int diamonds_ = 0;
  // Whether the ending sends the tenant away, acted on only when the bonus is claimed.
  bool leaves_ = false;
  // True from the start of a share until it ends or a login error cuts it short.
  bool sharing_ = false;
  RoutineHandle share_routine_;
  std::string result_content_string_;
  int reward_renter_exp_ = 0;
};

}  // namespace doorstep
