/*
 * Fills the task slots from the Christmas manager's state for today and pays a finished task when
 * its claim button is tapped. The tab hands each slot an index and itself; the slot reads its row
 * and both flags by that index. After a claim the slot calls back into the tab, which redraws the
 * slots and then the main panel's dot.
 */
#include "events/festivals/christmas/panels/christmas_task_ui.h"

#include "economy/token_changes.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tables/facility_furniture_activity.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

ActivityChristmasManager& Christmas() { return ActivityChristmasManager::Instance(); }

}  // namespace

REGISTER_COMPONENT(ChristmasTaskUnitUI);
REGISTER_COMPONENT(ActivityChristmas2022UIContentTask);

// A task.

void ChristmasTaskUnitUI::OnCreate() {
  ButtonGetReward->OnClick(this, &ChristmasTaskUnitUI::OnGetRewardButtonClick);
  ButtonNotFinish->OnClick(this, &ChristmasTaskUnitUI::OnNotFinishButtonClick);
}

void ChristmasTaskUnitUI::RefreshPanel(int index, ActivityChristmas2022UIContentTask* parent) {
  Index = index;
  ParentPanel = parent;
  // Stored before the early return because HasTask() and the claim both read it: an empty row
  // hides the slot and turns a tap into nothing.
  MyConfig = Christmas().GetConfigByTodayIndex(index);
  GetObject().SetActive(static_cast<bool>(MyConfig));
  if (!MyConfig) return;
  TextItemCount->SetContent(Concat("x", MyConfig.RewardNum()));
  const bool finished = Christmas().IsTaskFinishedByIndex(index);
  const bool got = Christmas().IsGotRewardByIndex(index);
  // A claimed task keeps the finished wording even if its finished flag reads false. The two
  // buttons and the got label exclude one another, with got winning over finished.
  TextDes->SetContent(Tr(!finished && !got ? MyConfig.DescUnfinished() : MyConfig.DescFinished()));
  ButtonGetReward->SetActive(finished && !got);
  ButtonNotFinish->SetActive(!finished && !got);
  TextGot->SetActive(got);
  if (const FacilityFurnitureActivityRow piece =
          FacilityFurnitureActivityReps().GetByPK(MyConfig.TargetFurniture())) {
    task_icon_->SetSprite(Concat("Common/FurnitureTypeIcon/", piece.ImageIcon()));
  }
}

// The claim's coins and its mark go in the frame of the tap.
void ChristmasTaskUnitUI::OnGetRewardButtonClick() {
  // Asked afresh at the tap, not taken from the last redraw, so a task that is already claimed
  // pays nothing.
  if (!MyConfig || !Christmas().IsTaskFinishedByIndex(Index) ||
      Christmas().IsGotRewardByIndex(Index)) {
    return;
  }
  ActivityChristmasManager::RefreshCoin(
      MyConfig.RewardNum(), ButtonGetReward->GetObject().Position(), ChristmasCoinReason::Task);
  ActivityChristmasManager::GetMissionReward(MyConfig.Id());
  SoundManager::PlaySound("UI/UI_click_normal");
  if (ParentPanel) ParentPanel->RefreshTaskChild();
}

// The tab.

void ActivityChristmas2022UIContentTask::Init() { RefreshTaskChild(); }

void ActivityChristmas2022UIContentTask::RefreshPanel(bool isOn) {
  ActivityChristmas2022UISubpanel::RefreshPanel(isOn);
  if (isOn) RefreshTaskChild();
}

void ActivityChristmas2022UIContentTask::RefreshTaskChild() {
  bool any = false;
  for (int slot = 0; slot < static_cast<int>(cells_.size()) && slot < TaskCount; ++slot) {
    // Must come before HasTask(), which reports on the row this call has just stored.
    cells_[slot]->RefreshPanel(slot, this);
    any |= cells_[slot]->HasTask();
  }
  no_task_->SetActive(!any);
  if (MainPanel) MainPanel->RefreshTaskDot();
}

}  // namespace doorstep
