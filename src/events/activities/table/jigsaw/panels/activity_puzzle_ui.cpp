/*
 * Shows the jigsaw puzzles as pages to flip through, with a row of chests that unlock as puzzles
 * are completed. Opening reads the puzzle table into a list of ids, counts the finished ones and
 * binds each page to an id; each piece on a page stands for one task and takes its look from
 * ActivityMissionManager. Claiming a piece goes upward: the piece redraws, its page redraws the
 * seams, and a completed puzzle raises the panel's count and opens the reward panel. Chests are
 * tracked apart from this, one bit each in a saved flag.
 */
#include "events/activities/table/jigsaw/panels/activity_puzzle_ui.h"

#include <algorithm>

#include "config/guide_moments.h"
#include "config/reward_info.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "economy/rewards/panels/bonus_ui.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_panels.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "tables/activity.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"
#include "ui/lists/flip_page_circular_scroll_view.h"

namespace doorstep {
namespace {

// Drawn all but invisible, so that a faint piece or seam still takes its place and its taps.
constexpr Color kFaint = Color::Rgb(0xFFFFFF, 1 / 255.f);
constexpr Color kWhole = Color::Rgb(0xFFFFFF);

std::string PuzzleSprite(std::string_view name) { return Concat(kPuzzleImagePath, name); }

Ref<ActivityMissionManager> Tasks() { return ActivityMissionManager::Instance(); }

void Open(int activity_id) {
  ActivityPuzzleUI::Instance()->OpenActivityUI(activity_id, ActivityManager::Instance());
}

}  // namespace

REGISTER_COMPONENT(ActivityPuzzlePieceItem);
REGISTER_COMPONENT(ActivityPuzzleItem);
REGISTER_COMPONENT(ActivityPuzzleUI);
DOORSTEP_ACTIVITY_PANEL(Puzzle, {.type = ActivityUniqueId::Puzzle, .open = &Open});

// A piece.

void ActivityPuzzlePieceItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &ActivityPuzzlePieceItem::OnPieceClick);
}

void ActivityPuzzlePieceItem::OnEnable() {
  // Registered only while the piece is enabled, with the piece itself as the key, so that
  // OnDisable can take away exactly this callback and a disabled piece is not called.
  Tasks()->RegisterFinishCallback(this, [this](int id) { OnOneMissionFinished(id); });
}

void ActivityPuzzlePieceItem::OnDisable() { Tasks()->UnRegisterFinishCallback(this); }

void ActivityPuzzlePieceItem::InitPiece(ActivityPuzzleItem* puzzleItem,
                                        const ActivityPuzzleRow& puzzleCfg, int i) {
  ownerPuzzleItem = puzzleItem;
  const auto names = puzzleCfg.PieceNames();
  const auto missions = puzzleCfg.PieceMissions();
  // An index past the end of either list is allowed: the piece then gets an empty sprite name or
  // task 0.
  GetObject().Get<Image>()->SetSprite(
      PuzzleSprite(i < static_cast<int>(names.size()) ? names[i] : ""));
  pieceMissionId = i < static_cast<int>(missions.size()) ? missions[i] : 0;
  // Cleared because the piece may now stand for another task, whose flag should play its entrance
  // from the start.
  flag_shown_ = false;
  RefreshPieceUI();
}

// Takes the state afresh from the task manager: finished draws the piece whole, anything else
// leaves it faint, and a task done but not yet claimed also shows the flag.
void ActivityPuzzlePieceItem::RefreshPieceUI() {
  bFinished = Tasks()->GetMissionIsFinished(pieceMissionId);
  GetObject().Get<Image>()->SetColor(bFinished ? kWhole : kFaint);
  const bool waiting = Tasks()->GetMissionIsWaitFinished(pieceMissionId);
  FinishedFlag->GetObject().SetActive(waiting);
  // Only the change to waiting starts the animation; without flag_shown_, each refresh caused by
  // some other task would restart it.
  if (waiting && !flag_shown_) FinishedFlag->PlayThenLoop("rc", "xh");
  flag_shown_ = waiting;
}

// A tap depends on the task's state: claimed does nothing, waiting claims it, and otherwise the
// task is described, being added first if it is not yet in progress.
void ActivityPuzzlePieceItem::OnPieceClick() {
  const Ref<ActivityMissionManager> tasks = Tasks();
  if (tasks->GetMissionIsFinished(pieceMissionId)) return;
  if (tasks->GetMissionIsWaitFinished(pieceMissionId)) {
    tasks->SetMissionToFinishList(pieceMissionId);
    // The order matters: the claim is recorded first, this refresh then updates bFinished, and the
    // page reads bFinished to decide its seams.
    RefreshPieceUI();
    if (ownerPuzzleItem) ownerPuzzleItem->OnOneMissionFinished();
    SoundManager::PlaySound("Anniversary/UI_Click_Jigsaw");
    return;
  }
  // AddMission is tried only for a task not in progress; if it refuses, no description opens.
  if (!tasks->IsInProgressMission(pieceMissionId) && !tasks->AddMission(pieceMissionId)) return;
  ActivityPuzzleUI::Instance()->ShowPieceMissionInfo(pieceMissionId);
}

// The id is ignored, since rereading this piece's own task is enough whichever one finished.
void ActivityPuzzlePieceItem::OnOneMissionFinished(int) { RefreshPieceUI(); }

// A page.

void ActivityPuzzleItem::OnCreate() {
  for (int i = 0; i < kPuzzlePieces; ++i) {
    // The number in the child's name becomes the piece's index, which selects its picture and task
    // in InitPiece and its place in the pairs of kPuzzleSeams.
    PieceItems[i] = GetObject().Search(Concat("Piece", i))->Get<ActivityPuzzlePieceItem>();
  }
  for (size_t i = 0; i < ConnectionImages.size(); ++i) {
    ConnectionImages[i] = GetObject().Search(Concat("Seam", i))->Get<Image>();
  }
}

void ActivityPuzzleItem::InitItem(int id) {
  puzzleId = id;
  activityPuzzleCfg = ActivityPuzzleReps().GetByPK(id);
  // With no row the page keeps its former look, and the empty config makes OnOneMissionFinished
  // stop before any reward.
  if (!activityPuzzleCfg) return;
  BgGreyImage->SetSprite(PuzzleSprite(activityPuzzleCfg.BgGreyName()));
  for (int i = 0; i < kPuzzlePieces; ++i) PieceItems[i]->InitPiece(this, activityPuzzleCfg, i);
  const auto seams = activityPuzzleCfg.ConnectionNames();
  for (size_t i = 0; i < ConnectionImages.size(); ++i) {
    ConnectionImages[i]->SetSprite(
        PuzzleSprite(i < static_cast<size_t>(seams.size()) ? seams[i] : ""));
  }
  // Runs after the pieces are set up, because the seams are drawn from each piece's Finished().
  RefreshConnections();
  const auto reward = activityPuzzleCfg.RewardParams();
  // Empty reward parameters, or an id not in the furniture table, give an empty row, and the
  // reward text is hidden.
  const BuildingSystemFurnitureRow furniture =
      reward.empty() ? BuildingSystemFurnitureRow()
                     : BuildingSystemFurnitureReps().GetByPK(reward[0]);
  PuzzleBonusText->GetObject().SetActive(static_cast<bool>(furniture));
  if (furniture) PuzzleBonusText->SetContent(Tr("ActivityPuzzleUI_Des", Tr(furniture.Name())));
}

void ActivityPuzzleItem::RefreshConnections() {
  for (size_t i = 0; i < ConnectionImages.size(); ++i) {
    const auto [a, b] = kPuzzleSeams[i];
    // A seam needs both its neighbours claimed; if one is claimed and the other only waiting, it
    // stays faint.
    const bool joined = PieceItems[a]->Finished() && PieceItems[b]->Finished();
    ConnectionImages[i]->SetColor(joined ? kWhole : kFaint);
  }
}

// Called by a piece straight after its claim. A claimed piece ignores later taps, so a completed
// puzzle is not counted or rewarded again from here.
void ActivityPuzzleItem::OnOneMissionFinished() {
  RefreshConnections();
  if (!activityPuzzleCfg || !ActivityManager::GetPuzzleFinished(activityPuzzleCfg)) return;
  ActivityPuzzleUI::Instance()->OnOnePuzzleFinished();
  // The reward panel gives the piece as it opens, in the frame of the sixth claim.
  const auto reward = activityPuzzleCfg.RewardParams();
  // The parameters are an id, then a count that defaults to 1: {12, 3} gives three of item 12, and
  // {12} gives one. Coins and ad skips ignore the id but still take their count from the second
  // place.
  const int id = reward.size() > 0 ? reward[0] : 0;
  const int count = reward.size() > 1 ? reward[1] : 1;
  switch (activityPuzzleCfg.RewardType()) {
    case BonusType::Furniture:
      return BonusUI::Instance()->InitUI({{BonusType::Furniture, id, count}});
    case BonusType::DecorationCoin:
      return BonusUI::Instance()->InitUI({{BonusType::DecorationCoin, 0, count}});
    case BonusType::SkipAds:
      return BonusUI::Instance()->InitUI({{BonusType::SkipAds, 0, count}});
    default:
      return;
  }
}

// The panel.

void ActivityPuzzleUI::OnCreate() {
  for (int i = 0; i < kPuzzleChests; ++i) {
    const Ref<Object> chest = GetObject().Search(Concat("Chest", i));
    chests_[i] = chest->Get<Button>();
    DiamondSkeletonGraphics[i] = chest->Search("Anim")->Get<SkeletonGraphic>();
    DiamondGet[i] = chest->Search("DiamondGet");
    Effects[i] = chest->Search("Effect");
    DiamomdCount[i] = chest->Search("Count")->Get<Text>();
    // The index is captured by value, so each chest keeps its own number after the loop ends.
    chests_[i]->OnClick(this, [this, i] { OnBonusButtonClick(i); });
  }
  PreButton->OnClick(this, &ActivityPuzzleUI::OnPreButtonClick);
  NextButton->OnClick(this, &ActivityPuzzleUI::OnNextButtonClick);
  ClosePieceInfo->OnClick(this, &ActivityPuzzleUI::OnClosePieceInfoClick);
}

void ActivityPuzzleUI::OpenActivityUI(int activityId, Ref<ActivityManager> manager) {
  ActivityBaseUI::OpenActivityUI(activityId, manager);
  Show();
  TimeText->SetContent(ActivityManager::GetActivityShowTime(ActivityUniqueId::Puzzle));
  // The binder looks into _showList only when a page is bound, so the list may be filled further
  // down, but it must be complete before ShowList.
  FlipScrollView->Init<ActivityPuzzleItem>(
      [this](ActivityPuzzleItem& page, int index) { page.InitItem(_showList.at(index)); });
  FlipScrollView->func_on_click_call_back = [this](int page) { RefreshItemIndexCallback(page); };
  _showList.clear();
  _finishedPuzzleCount = 0;
  int start_page = -1;
  const Ref<ActivityMissionManager> tasks = ActivityMissionManager::Instance();
  for (const ActivityPuzzleRow row : ActivityPuzzleReps()) {
    _finishedPuzzleCount += ActivityManager::GetPuzzleFinished(row);
    _showList.push_back(row.Id());
    // Finds the first puzzle with a piece waiting to be claimed. The skip comes after the count
    // and the push, so later rows are still listed. A hit in the third row finds three ids in the
    // list and gives page 2.
    if (start_page >= 0) continue;
    for (const int task : row.PieceMissions()) {
      if (tasks->GetMissionIsWaitFinished(task))
        start_page = static_cast<int>(_showList.size()) - 1;
    }
  }
  // Equal counts tell RefreshPuzzles that nothing is new, so no chest plays its unlocking on
  // opening.
  _oldFinishedPuzzleCount = _finishedPuzzleCount;
  _maxSceneNode = static_cast<int>(_showList.size());
  _currentSceneNode = 0;
  FlipScrollView->ShowList(_maxSceneNode);
  if (start_page >= 0) FlipScrollView->SetToPageIndex(start_page, true);
  RefreshButtonState();

  const ActivityRow row = ActivityReps().GetByPK(activityId);
  // The loop below reads an amount for each chest, so this list needs at least kPuzzleChests
  // entries.
  _diamondList = PuzzleChestAmounts(row ? row.CustomParams() : "", kPuzzleChests);
  for (int i = 0; i < kPuzzleChests; ++i) DiamomdCount[i]->SetContent(ToString(_diamondList[i]));
  PieceMissionInfoObj->SetActive(false);
  RefreshPuzzles();
  if (ActivityManager::CanShowPuzzleGuide() == 0) {
    // Set before the lesson starts, so the next opening finds 1 and does not start it again.
    ActivityManager::CanShowPuzzleGuide.Set(1);
    StartTutorial(GuideMomentStart("JigsawLesson"));
  }
}

void ActivityPuzzleUI::RefreshPuzzles() {
  const float share =
      _maxSceneNode > 0 ? static_cast<float>(_finishedPuzzleCount) / _maxSceneNode : 0;
  // The full bar is 8 narrower than its track: with 3 of 6 puzzles done and a track of 608, the
  // fill is 0.5 * 600 = 300.
  ProgressBarTrans->SetWidth(std::min(share, 1.f) * (ProgressBgTrans->Width() - 8));
  RefreshBonusButtonState(_finishedPuzzleCount != _oldFinishedPuzzleCount);
  // Updated only after the chests are refreshed, because they use the old count to find the newly
  // unlocked one.
  _oldFinishedPuzzleCount = _finishedPuzzleCount;
}

void ActivityPuzzleUI::RefreshBonusButtonState(bool bNeedRcAnim) {
  const int flags = ActivityManager::PuzzleBonusRewardFlag();
  for (int i = 0; i < kPuzzleChests; ++i) {
    const bool opened = PuzzleChestOpened(flags, i);
    // Chest i needs i + 1 finished puzzles: with two finished, chests 0 and 1 are unlocked.
    const bool unlocked = i < _finishedPuzzleCount;
    DiamondGet[i]->SetActive(opened);
    // The old count is also the index of the chest just unlocked: going from 2 to 3 plays chest 2.
    // This relies on the count rising by one at a time, as OnOnePuzzleFinished does.
    if (bNeedRcAnim && i == _oldFinishedPuzzleCount) {
      DiamondSkeletonGraphics[i]->PlayThenLoop("rc", "xh_lv");
      Effects[i]->SetActive(true);
      continue;
    }
    DiamondSkeletonGraphics[i]->SetAnimation(0, unlocked ? "xh_lv" : "xh_bai", unlocked && !opened);
    Effects[i]->SetActive(unlocked && !opened);
  }
}

// The chest's mark and its diamonds are written in the frame of the tap: a kill finds both or
// neither.
void ActivityPuzzleUI::OnBonusButtonClick(int bonusIdx) {
  const int flags = ActivityManager::PuzzleBonusRewardFlag();
  if (!PuzzleChestCanOpen(flags, bonusIdx, _finishedPuzzleCount) || bonusIdx >= kPuzzleChests) {
    return;
  }
  // The shift binds before the OR, so flags of 1 and chest 2 give 1 | 4 = 5, and chests opened
  // earlier keep their bits.
  ActivityManager::PuzzleBonusRewardFlag.Set(flags | 1 << bonusIdx);
  DiamondGet[bonusIdx]->SetActive(true);
  DiamondSkeletonGraphics[bonusIdx]->Play("xh_lv");
  Effects[bonusIdx]->SetActive(false);
  const int amount = bonusIdx < static_cast<int>(_diamondList.size()) ? _diamondList[bonusIdx] : 0;
  if (amount <= 0) return;
  GameManager::Instance()->RefreshDiamond(amount, DiamondReason::PuzzleActivity);
  FlyRewardToHud(RewardType::Diamond, chests_[bonusIdx]->GetObject().Position());
}

void ActivityPuzzleUI::ShowPieceMissionInfo(int missionId) {
  MissionDescText->SetContent(ActivityMissionManager::Instance()->GetMissionDesc(missionId, true));
  PieceMissionInfoObj->SetActive(true);
}

void ActivityPuzzleUI::OnClosePieceInfoClick() { PieceMissionInfoObj->SetActive(false); }

void ActivityPuzzleUI::Turn(int pages) {
  // With no pages the upper limit below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (_maxSceneNode <= 0) return;
  _currentSceneNode = std::clamp(_currentSceneNode + pages, 0, _maxSceneNode - 1);
  FlipScrollView->SetToPageIndex(_currentSceneNode);
}

void ActivityPuzzleUI::OnPreButtonClick() { Turn(-1); }
void ActivityPuzzleUI::OnNextButtonClick() { Turn(1); }

void ActivityPuzzleUI::RefreshItemIndexCallback(int index) {
  // Turn does not touch the arrows itself; they follow from this callback, which takes the page
  // index from the scroll view.
  _currentSceneNode = index;
  RefreshButtonState();
}

void ActivityPuzzleUI::RefreshButtonState() {
  PreButton->GetObject().SetActive(_currentSceneNode > 0);
  // On the last of six pages the index is 5 and 5 + 1 < 6 fails, so the next arrow hides; a single
  // page shows neither arrow.
  NextButton->GetObject().SetActive(_currentSceneNode + 1 < _maxSceneNode);
}

void ActivityPuzzleUI::OnOnePuzzleFinished() {
  // Adds one rather than recounting the table, so it must be called once for each puzzle completed
  // while the panel is open.
  _finishedPuzzleCount += 1;
  RefreshPuzzles();
}

}  // namespace doorstep
