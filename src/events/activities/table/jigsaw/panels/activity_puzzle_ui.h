#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/guide_target.h"
#include "events/activities/panels/activity_base_ui.h"
#include "events/activities/table/jigsaw/puzzle_rules.h"
#include "tables/activity_puzzle.h"

namespace doorstep {

class Button;
class FlipPageCircularScrollView;
class Image;
class SkeletonGraphic;
class Text;
class ActivityPuzzleItem;

inline constexpr std::string_view kPuzzleImagePath = "Common/Activity/Puzzle/";

// One piece of a picture: faint until its task is claimed, with a waving flag while the task waits
// to be claimed. A tap starts its task and says what it asks, or claims it.
class ActivityPuzzlePieceItem final : public Component, public GuideTarget {
 public:
  void InitPiece(ActivityPuzzleItem* puzzleItem, const ActivityPuzzleRow& puzzleCfg, int i);
  void RefreshPieceUI();
  void OnPieceClick();
  void OnOneMissionFinished(int missionId);
  void OnGuideTargetClick(int /*curGuideID*/) override { OnPieceClick(); }
  int CurPieceMissionId() const { return pieceMissionId; }
  bool Finished() const { return bFinished; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Child<SkeletonGraphic> FinishedFlag{this, "FinishedFlag"};
  ActivityPuzzleItem* ownerPuzzleItem = nullptr;
  int pieceMissionId = 0;
  bool bFinished = false;
  bool flag_shown_ = false;
};

// One page: a picture's grey copy, its six pieces and its four seams, and its reward.
class ActivityPuzzleItem final : public Component {
 public:
  void InitItem(int puzzleId);
  void RefreshConnections();
  // A piece was claimed: the seams follow, and the sixth finishes the picture.
  void OnOneMissionFinished();
  int PuzzleId() const { return puzzleId; }

 private:
  void OnCreate() override;

  Child<Image> BgGreyImage{this, "BgGrey"};
  Child<Text> PuzzleBonusText{this, "PuzzleBonusText"};
  std::array<Ref<ActivityPuzzlePieceItem>, kPuzzlePieces> PieceItems;
  std::array<Ref<Image>, kPuzzleSeams.size()> ConnectionImages;
  ActivityPuzzleRow activityPuzzleCfg;
  int puzzleId = 0;
};

// The jigsaw's panel (ActivityManager opens it from its banner): a page for each ActivityPuzzle
// row, the bar of finished pictures and a chest of diamonds for each. Claimed pieces live in the
// task tracker and opened chests in PuzzleBonusRewardFlag, so it is rebuilt at each opening.
class ActivityPuzzleUI final : public ActivityBaseUI<ActivityPuzzleUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivityPuzzleUI"};

  void OpenActivityUI(int activityId, Ref<ActivityManager> manager) override;

  void RefreshPuzzles();
  void RefreshBonusButtonState(bool bNeedRcAnim);
  void OnBonusButtonClick(int bonusIdx);
  void ShowPieceMissionInfo(int missionId);
  void OnClosePieceInfoClick();
  void OnPreButtonClick();
  void OnNextButtonClick();
  void RefreshItemIndexCallback(int index);
  void RefreshButtonState();
  void OnOnePuzzleFinished();

  int FinishedPuzzleCount() const { return _finishedPuzzleCount; }
  int CurrentPage() const { return _currentSceneNode; }
  const std::vector<int>& ChestAmounts() const { return _diamondList; }

 private:
  void OnCreate() override;
  void Turn(int pages);

  Child<FlipPageCircularScrollView> FlipScrollView{this, "FlipScrollView"};
  Child<Button> PreButton{this, "PreButton"};
  Child<Button> NextButton{this, "NextButton"};
  Child<Text> TimeText{this, "TimeText"};
  Child<RectTransform> ProgressBgTrans{this, "ProgressBg"};
  Child<RectTransform> ProgressBarTrans{this, "ProgressBar"};
  Child<Object> PieceMissionInfoObj{this, "PieceMissionInfo"};
  Child<Text> MissionDescText{this, "MissionDescText"};
  Child<Button> ClosePieceInfo{this, "ClosePieceInfo"};
  std::array<Ref<Button>, kPuzzleChests> chests_;
  std::array<Ref<SkeletonGraphic>, kPuzzleChests> DiamondSkeletonGraphics;
  std::array<Ref<Object>, kPuzzleChests> DiamondGet;
  std::array<Ref<Object>, kPuzzleChests> Effects;
  std::array<Ref<Text>, kPuzzleChests> DiamomdCount;

  int _currentSceneNode = 0;
  int _maxSceneNode = 0;
  std::vector<int> _showList;
  int _finishedPuzzleCount = 0;
  int _oldFinishedPuzzleCount = 0;
  std::vector<int> _diamondList;
};

}  // namespace doorstep
