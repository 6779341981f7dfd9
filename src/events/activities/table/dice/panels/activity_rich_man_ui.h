#pragma once

#include <vector>

#include "events/activities/panels/activity_base_ui.h"
#include "platform/scene/routine.h"
#include "tables/activity_rich_man.h"

namespace doorstep {

class Button;
class Image;
class SkeletonGraphic;
class Text;

// One square of the road: what it pays, shown at its unmultiplied amount, or the double door.
class ActivityRichManItem final : public Component {
 public:
  void RefreshItem(int cfgIdx);
  void SetItemBgState(bool bStand);
  ActivityRichManRow GetItemConfig() const { return activityCfg; }

 private:
  Child<Image> BgImage{this, "."};
  Child<Object> DoubleDoorObj{this, "DoubleDoor"};
  Child<Object> DiamondOrTicketPart{this, "Pay"};
  Child<Image> DiamondOrTicketImg{this, "Pay/Icon"};
  Child<Text> DiamondOrTicketCount{this, "Pay/Count"};
  Child<Object> PlayPart{this, "Play"};
  Child<Object> OnceAgain{this, "Play/Again"};
  Child<Text> MoveStep{this, "Play/Steps"};
  Child<Object> FurniturePart{this, "Furniture"};
  Child<Image> FurnitureIcon{this, "Furniture/Icon"};
  ActivityRichManRow activityCfg;
};

// The rich man's road (ActivityManager opens it from its banner): the pawn walks the squares of
// ActivityRichMan one way, a roll at a time; three videos during the activity give a roll, ten a
// day. A move saves the pawn's square with what it lands on, in one frame.
class ActivityRichManUI final : public ActivityBaseUI<ActivityRichManUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivityRichManUI"};
  enum class UIState { None, JumpStep, MoveContent, Reward };

  void OpenActivityUI(int activityId, Ref<ActivityManager> manager) override;
  // Refused while the pawn moves.
  void CloseActivityUI() override;
  bool CanClickUI() const { return curUIState == UIState::None; }

  void OnRollBtnClick();
  void OnGameInfoButtonClick();
  void OnGameInfoCloseButtonClick();
  void OnAddTestCountClick();
  // A move of the given count, or a roll of the die when it is below 0.
  void BeginRoll(bool showRoll, int specificCount);

  int CurrentStep() const { return currentStep; }
  int CurrentRollNum() const { return currentRollNum; }

 private:
  void OnCreate() override;
  void RefreshUI();
  void SetItemsBg(bool forceSet);
  void SetStandItemState(bool bStand, int step);
  Vec2 GetRolePosition(int step) const;
  void SetBar(Ref<RectTransform> fill, int step);
  Routine Move(bool showRoll, int count);
  // Pays the square the pawn stands on; returns the move or roll that it asks for next.
  int GiveBonus();
  Routine WaitForRewardPanel();

  Child<RectTransform> RoleTrans{this, "Role"};
  Child<SkeletonGraphic> RoleAnimation{this, "Role/Pawn"};
  Child<RectTransform> ContentTrans{this, "Squares"};
  Child<Object> SquareModel{this, "Models/Square"};
  Child<Text> CurrentRollText{this, "RollCount"};
  Child<Object> RollMask{this, "RollMask"};
  Child<SkeletonGraphic> RollAni{this, "RollMask/Dice"};
  Child<Button> RollBtn{this, "RollBtn"};
  Child<RectTransform> ProgressBgTrans{this, "Progress"};
  Child<RectTransform> DoubleFlagTrans{this, "Progress/DoubleFlag"};
  Child<RectTransform> ProgressBarTrans{this, "Progress/Fill"};
  Child<Image> ColorBg{this, "Board"};
  Child<Text> TimeText{this, "TimeText"};
  Child<Object> GameInfoUI{this, "GameInfo"};
  Child<Button> GameInfoButton{this, "InfoBtn"};
  Child<Button> GameInfoClose{this, "GameInfo/Ok"};
  Child<Button> TestAddCountObj{this, "TestAdd"};

  std::vector<Ref<ActivityRichManItem>> items_;
  int allStep = 0;
  int currentStep = 1;
  int targetStep = 1;
  int currentRollNum = 0;
  int curDoubleStep = 0;
  bool lastDoubleState = false;
  UIState curUIState = UIState::None;
};

}  // namespace doorstep
