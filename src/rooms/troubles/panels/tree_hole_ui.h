#pragma once

#include <vector>

#include "ui/framework/panel.h"

namespace doorstep {

class BuildingMissionInfoItem;
class ScrollView;
class Toggle;
class TroubleInfoItem;

enum class TroubleTab { InProgress, Finish };

// The troubles that the landlord has heard out: those still waiting for their ending or reward,
// and on a second tab those that are done.
class TreeHoleUI final : public ABaseSingletonFloatCanvas<TreeHoleUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/TreeHoleUI"};

  void OpenUI();
  void OnInProgressTabBtnClick() { SwitchTab(TroubleTab::InProgress, true); }
  void OnFinishTabBtnClick() { SwitchTab(TroubleTab::Finish, true); }
  void MoveToFinishTab(TroubleInfoItem& row);
  // The card of a building mission that has been dropped goes.
  void RemoveBuildingMissionItem(int mission_id);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void SwitchTab(TroubleTab tab, bool sound);
  void RefreshEmptyTips();
  void InitBuildingMissionItems();

  Child<Toggle> in_progress_tab_{this, "Tabs/InProgress"};
  Child<Toggle> finish_tab_{this, "Tabs/Finish"};
  Child<ScrollView> inprogress_go_{this, "InProgressList"};
  Child<ScrollView> finish_go_{this, "FinishList"};
  Child<Object> empty_tip_{this, "Empty"};
  Child<Text> empty_text_{this, "Empty/Text"};

  TroubleTab cur_tab_ = TroubleTab::InProgress;
  std::vector<Ref<TroubleInfoItem>> rows_;
  std::vector<Ref<BuildingMissionInfoItem>> mission_rows_;
};

}  // namespace doorstep
