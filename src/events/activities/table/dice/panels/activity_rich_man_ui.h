#pragma once

#include <array>

#include "events/activities/panels/activity_base_ui.h"
#include "platform/scene/routine.h"
#include "tables/activity_rich_man.h"

namespace doorstep {

class Button;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;

// A keepsake's picture on its square, gleaming.
class ActivityRichManFurnitureItem final : public Component {
 public:
  void RefreshFurnitureIcon(int furnitureId);

 private:
  Child<Image> FurnitureIcon{this, "Icon"};
  Child<ParticleSystem> Particles{this, "Gleam"};
};

// One square of the road: what it pays, shown at its unmultiplied amount, or the double door.
class ActivityRichManItem final : public Component {
 public:
  // The keepsake's picture is made from this, once, for a square that gives one.
  void SetFurnitureItemPrefab(Ref<Object> prefab) { FurnitureItemPrefab = std::move(prefab); }
  // Shows row `cfgIdx`; past the table's end the square hides itself.
  void RefreshItem(int cfgIdx);
  void SetItemBgState(bool bStand);
  // The splash of the road changing colours under the pawn.
  void PlayShuiHua(bool play);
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
  Child<ParticleSystem> ShuiHuaParticle{this, "Splash"};
  Ref<Object> FurnitureItemPrefab;
  Ref<Object> furnitureItemObj;
  ActivityRichManRow activityCfg;
};

// A view of one block of twelve squares of the road. The panel has two, which take turns as the
// road scrolls by: block b is shown by the first view when b is even and by the second when odd.
class ActivityRichManBlock final : public Component {
 public:
  static constexpr int kSquares = 12;
  static constexpr float blockHeight = 1850;

  // Puts its twelve squares on its stretch of road, from the panel's model square.
  void Build(const Object& square, Ref<Object> furniture_prefab);
  // Shows block `blockIdx` in its place up the road; nothing for a block below 0 or the one it
  // shows already.
  void RefreshBlockItems(int blockIdx, bool bDouble);
  void SetCaidaiState(bool bDouble, bool bForceSet);
  // Square 1-12 of the block.
  Ref<ActivityRichManItem> GetBlockItem(int posInBlock) const;
  int BlockIdx() const { return curBlockIdx; }

 private:
  Child<Object> CaidaiNormalObj{this, "CaidaiNormal"};
  Child<Object> CaidaiDoubleObj{this, "CaidaiDouble"};
  Child<Object> squares_{this, "BlockSquares"};
  std::array<Ref<ActivityRichManItem>, kSquares> BlockItemArray;
  int curBlockIdx = -1;
  bool bDoubleState = false;
};

// The rich man's road (ActivityManager opens it from its banner): the pawn walks the squares of
// ActivityRichMan one way, a roll at a time; three videos during the activity give a roll, ten a
// day. A move saves the pawn's square with what it lands on, in one frame. The road climbs the
// panel and scrolls on as the pawn reaches the first, fifth and ninth square of a block.
class ActivityRichManUI final : public ActivityBaseUI<ActivityRichManUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivityRichManUI"};
  enum class UIState { None, JumpStep, MoveContent, Reward };

  void OpenActivityUI(int activityId, Ref<ActivityManager> manager) override;
  // Refused while the pawn moves or the road scrolls.
  void CloseActivityUI() override;
  bool CanClickUI() const { return curUIState == UIState::None && !bMovingContent; }

  void OnRollBtnClick();
  void OnGameInfoButtonClick();
  void OnGameInfoCloseButtonClick();
  void OnAddTestCountClick();
  // A move of the given count, or a roll of the die when it is below 0.
  void BeginRoll(bool showRoll, int specificCount);

  int CurrentStep() const { return currentStep; }
  int CurrentRollNum() const { return currentRollNum; }
  // The square of `step`, or of the pawn's when below 0, if a block view shows it.
  Ref<ActivityRichManItem> GetTargetStepItem(int step) const;

  // Where the road stands: square `step`'s place in its block, and the road's height for it.
  static int GetPosInBlock(int step);
  static int GetBlockIdx(int step);
  static float GetContentPosY(int blockIdx, int posInBlock);

 private:
  void OnCreate() override;
  void RefreshUI();
  void SetItemsBg(bool forceSet);
  void SetStandItemState(bool bStand, int step);
  Vec2 GetRolePosition(int step) const;
  void SetBar(Ref<RectTransform> fill, int step);
  Ref<ActivityRichManBlock> ViewOf(int blockIdx) const;
  // Fills the two views for the road standing at square `posInBlock` of block `blockIdx`.
  void RefreshBlocks(int blockIdx, int posInBlock);
  void SetContentPos(int blockIdx, int posInBlock);
  Routine Move(bool showRoll, int count);
  // Scrolls the road on when the pawn stands on the first square of a row of a block.
  Routine MoveContent();
  // Pays the square the pawn stands on; returns the move or roll that it asks for next.
  int GiveBonus();
  Routine WaitForRewardPanel();

  Child<RectTransform> RoleTrans{this, "Role"};
  Child<SkeletonGraphic> RoleAnimation{this, "Role/Pawn"};
  Child<RectTransform> ContentTrans{this, "Squares"};
  Child<Object> SquareModel{this, "Models/Square"};
  Child<Object> FurnitureItemPrefab{this, "Models/FurnitureItem"};
  Child<ActivityRichManBlock> Block1Item{this, "Block1"};
  Child<ActivityRichManBlock> Block2Item{this, "Block2"};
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

  int allStep = 0;
  int currentStep = 1;
  int targetStep = 1;
  int currentRollNum = 0;
  int curDoubleStep = 0;
  bool lastDoubleState = false;
  bool bMovingContent = false;
  UIState curUIState = UIState::None;
};

}  // namespace doorstep
