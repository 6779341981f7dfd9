/*
 * Fills and switches the two-tab list of answered troubles, with building missions among those in
 * progress. Opening rebuilds both lists from the managers; after that, rows move to the finished
 * tab by themselves and mission cards go when their mission does. The hint for an empty list is
 * worked out from the children actually present in the scroll views, so it has to be refreshed
 * after every change to them.
 */
#include "rooms/troubles/panels/tree_hole_ui.h"

#include "core/framework/hud_buttons.h"
#include "core/sound/sound_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/panels/building_mission_info_item.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/template.h"
#include "rooms/troubles/panels/trouble_info_item.h"
#include "rooms/troubles/tree_hole_manager.h"

namespace doorstep {

DOORSTEP_HUD_BUTTON(TreeHole, "TreeHole", [] { TreeHoleUI::Instance()->OpenUI(); });

REGISTER_COMPONENT(TreeHoleUI);

namespace {

constexpr std::string_view kBuildingMissionCard = "Prefabs/UI/BuildingMissionInfoItem";

}  // namespace

void TreeHoleUI::OnCreate() {
  in_progress_tab_->Changed().Add(this, [this](bool on) {
    if (on) OnInProgressTabBtnClick();
  });
  // A mission dropped while the panel is open takes its card with it.
  BuildingMissionManager::Instance()->MissionsChanged.Add(this, [this] {
    for (const Ref<BuildingMissionInfoItem>& card : mission_rows_) {
      if (card && !BuildingMissionManager::Instance()->IsMissionInProgress(card->MissionId())) {
        RemoveBuildingMissionItem(card->MissionId());
      }
    }
  });
  finish_tab_->Changed().Add(this, [this](bool on) {
    if (on) OnFinishTabBtnClick();
  });
}

void TreeHoleUI::OpenUI() {
  PlayClickSound();
  // Opening always starts on the first tab, without the tab sound, since the click sound has just
  // played.
  SwitchTab(TroubleTab::InProgress, false);
  // The member is emptied before its old rows are destroyed, so it holds none of them while the
  // new list is built.
  for (const Ref<TroubleInfoItem>& row : std::exchange(rows_, {})) row->DestroyObject();
  // Comes before the manager check, so mission cards appear even when there is no trouble manager.
  InitBuildingMissionItems();
  const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance();
  if (!troubles) return RefreshEmptyTips();
  for (const TreeHoleManager::Answered& answered : troubles->AllEndTroubleInfoList()) {
    if (!answered->IsListed()) continue;
    // Troubles whose reward is ready but not collected stay on the first tab with the waiting
    // ones; only Finish goes to the second.
    const bool done = answered->trouble_state == TroubleState::Finish;
    const Ref<TroubleInfoItem> row = Instantiate<TroubleInfoItem>(
        TroubleInfoItem::kTemplate, (done ? finish_go_ : inprogress_go_)->Content().ObjectRef());
    row->RefreshTroubleInfo(answered);
    rows_.push_back(row);
  }
  RefreshEmptyTips();
}

// The building missions past their request that belong to no activity, under the waiting ones.
void TreeHoleUI::InitBuildingMissionItems() {
  for (const Ref<BuildingMissionInfoItem>& card : std::exchange(mission_rows_, {})) {
    if (card) card->DestroyObject();
  }
  for (const BuildingMissionInfo& mission :
       BuildingMissionManager::Instance()->AllInProgressMissionList()) {
    if (mission.State <= MissionState::Dialog || !mission.CloudActivityKey.empty()) continue;
    const Ref<BuildingMissionInfoItem> card = Instantiate<BuildingMissionInfoItem>(
        kBuildingMissionCard, inprogress_go_->Content().ObjectRef());
    card->RefreshMissionInfo(mission);
    mission_rows_.push_back(card);
  }
}

void TreeHoleUI::RemoveBuildingMissionItem(int mission_id) {
  std::erase_if(mission_rows_, [&](const Ref<BuildingMissionInfoItem>& card) {
    // Drops empty references along the way: a null card gives true and is erased, a card of
    // another mission gives false and stays.
    if (!card || card->MissionId() != mission_id) return !card;
    card->DestroyObject();
    return true;
  });
  RefreshEmptyTips();
}

void TreeHoleUI::SwitchTab(TroubleTab tab, bool sound) {
  // Compared before the current tab is overwritten, so tapping the tab already shown makes no
  // sound.
  if (sound && tab != cur_tab_) SoundManager::PlaySound("UI/UI_tab_switch");
  cur_tab_ = tab;
  const bool in_progress = tab == TroubleTab::InProgress;
  // The toggles' change handlers call SwitchTab, so an ordinary change event raised here would
  // lead back into this method.
  in_progress_tab_->SetOnQuietly(in_progress);
  finish_tab_->SetOnQuietly(!in_progress);
  inprogress_go_->SetActive(in_progress);
  finish_go_->SetActive(!in_progress);
  RefreshEmptyTips();
}

// Only the parent changes. The row stays in the panel's own list, so the next opening still
// destroys it with the others.
void TreeHoleUI::MoveToFinishTab(TroubleInfoItem& row) {
  row.GetObject().SetParent(finish_go_->Content().ObjectRef(), false);
  RefreshEmptyTips();
}

void TreeHoleUI::RefreshEmptyTips() {
  const ScrollView& list = cur_tab_ == TroubleTab::InProgress ? *inprogress_go_ : *finish_go_;
  empty_tip_->SetActive(list.Content().GetObject().ChildCount() == 0);
  // Mission cards count as well. With one mission card and no troubles, the first tab shows no
  // hint, and the second shows the finished-tab text rather than the one for nothing at all.
  const bool none_at_all = inprogress_go_->Content().GetObject().ChildCount() == 0 &&
                           finish_go_->Content().GetObject().ChildCount() == 0;
  empty_text_->SetKey(none_at_all                          ? "TreeHoleUI_Empty"
                      : cur_tab_ == TroubleTab::InProgress ? "TreeHoleUI_EmptyWaiting"
                                                           : "TreeHoleUI_EmptyFinish");
}

}  // namespace doorstep
