#include "rooms/troubles/panels/tree_hole_ui.h"

#include "core/framework/hud_buttons.h"
#include "core/sound/sound_manager.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/toggle.h"
#include "rooms/troubles/panels/trouble_info_item.h"
#include "rooms/troubles/tree_hole_manager.h"

namespace doorstep {

DOORSTEP_HUD_BUTTON(TreeHole, "TreeHole", [] { TreeHoleUI::Instance()->OpenUI(); });

REGISTER_COMPONENT(TreeHoleUI);

void TreeHoleUI::OnCreate() {
  in_progress_tab_->Changed().Add(this, [this](bool on) {
    if (on) OnInProgressTabBtnClick();
  });
  finish_tab_->Changed().Add(this, [this](bool on) {
    if (on) OnFinishTabBtnClick();
  });
}

void TreeHoleUI::OpenUI() {
  PlayClickSound();
  SwitchTab(TroubleTab::InProgress, false);
  // TODO(BuildingMissionManager): a row for each building mission past its dialogue, with no
  // CloudActivityKey, under the in-progress list; and RemoveBuildingMissionItem.
  for (const Ref<TroubleInfoItem>& row : std::exchange(rows_, {})) row->DestroyObject();
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  if (!troubles) return RefreshEmptyTips();
  for (const TreeHoleManager::Answered& answered : troubles->AllEndTroubleInfoList()) {
    if (!answered->IsListed()) continue;
    const bool done = answered->trouble_state == TroubleState::Finish;
    const Ref<TroubleInfoItem> row = Instantiate<TroubleInfoItem>(
        TroubleInfoItem::kTemplate, (done ? finish_go_ : inprogress_go_)->Content().ObjectRef());
    row->RefreshTroubleInfo(answered);
    rows_.push_back(row);
  }
  RefreshEmptyTips();
}

void TreeHoleUI::SwitchTab(TroubleTab tab, bool sound) {
  if (sound && tab != cur_tab_) SoundManager::PlaySound("UI/UI_tab_switch");
  cur_tab_ = tab;
  const bool in_progress = tab == TroubleTab::InProgress;
  in_progress_tab_->SetOnQuietly(in_progress);
  finish_tab_->SetOnQuietly(!in_progress);
  inprogress_go_->SetActive(in_progress);
  finish_go_->SetActive(!in_progress);
  RefreshEmptyTips();
}

void TreeHoleUI::MoveToFinishTab(TroubleInfoItem& row) {
  row.GetObject().SetParent(finish_go_->Content().ObjectRef(), false);
  RefreshEmptyTips();
}

void TreeHoleUI::RefreshEmptyTips() {
  const ScrollView& list = cur_tab_ == TroubleTab::InProgress ? *inprogress_go_ : *finish_go_;
  empty_tip_->SetActive(list.Content().GetObject().ChildCount() == 0);
  const bool none_at_all = inprogress_go_->Content().GetObject().ChildCount() == 0 &&
                           finish_go_->Content().GetObject().ChildCount() == 0;
  empty_text_->SetKey(none_at_all                          ? "TreeHoleUI_Empty"
                      : cur_tab_ == TroubleTab::InProgress ? "TreeHoleUI_EmptyWaiting"
                                                           : "TreeHoleUI_EmptyFinish");
}

}  // namespace doorstep
