#pragma once

#include <vector>

#include "facilities/panels/venue_update_ui.h"
#include "facilities/shopkeepers/panels/leader_info_view.h"
#include "facilities/upgrade_types.h"
#include "tables/facility.h"

namespace doorstep {

class FacilityBuild;
class FacilitySlot;
class FurnitureItem;
class Toggle;

// The panel of a shop: beside what every venue's panel shows, its income and costs, its stage as a
// piece of its own that is raised by a tap once the bar is full, and on the second tab its staff
// and service points. It plays the shop's hum while the shop is open.
class FacilityUpdateUI final : public ABaseSingletonFloatCanvas<FacilityUpdateUI, VenueUpdateUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacilityUpdateUI"};
  enum class TabType { FacilityFurniture, InteractionPoint, Leader };

  // `recruit` opens on the staff tab.
  void InitUI(Ref<FacilitySlot> slot, Ref<FacilityBuild> build, bool recruit);
  // Callers may set it before InitUI: the piece that is chosen on opening.
  FacilityUpgradeType first_select_type = FacilityUpgradeType::Income;

  void OnUpdateFurnitureClick() override;
  void OnFacilityStageBtnClick();
  // On the staff and points, for a player sent to hire them.
  void ShowStaffTab() { SwitchTab(TabType::InteractionPoint); }
  void OnClickComfirmUpgradeStage() override;
  void OnUpgradeFacilityClick();
  // Asks, with what the shop gives back, whether it is to be pulled down.
  void OnRemoveFacilityClick();
  void OnConfirmRemove();
  void OnclickFacilityMemuBtn();
  void OnCloseUIClick() override;
  // The daily cost, the opening hours and whether the shop has the staff to open.
  void RefreshTotalInteractionInfo();
  void RefreshUpdateBtnState() override;
  TabType CurSelectedType() const { return cur_selected_type_; }
  Ref<FacilityBuild> OwnerBuild() const { return owner_build_; }

 private:
  void OnDestroy() override;
  enum class UpgradeState { None, ProsperityLock, StageLock, Buyable };

  void OnCreate() override;
  void RefreshUI();
  void RefreshBuildProgress();
  void SetChooseItem(FurnitureItem& cell);
  void SetChooseFacilityStageItem(FurnitureItem& cell);
  void OnFurnitureItemSelected(FurnitureItem& cell);
  void RefillUnselected(FurnitureItem& cell, FacilityUpgradeType chosen);
  void ShowFacilityInfo(int furniture_id);
  // The festive piece of Christmas, listed while Christmas is on for a shop that has a series.
  void AddChristmasPieceItem();
  void ShowChristmasPieceInfo(int piece_id);
  void RaiseChristmasPiece();
  bool ChristmasCellSelected() const;
  void ShowFacilityStageInfo();
  void ShowUpgradeState(UpgradeState state);
  void RefreshFacilityProperty(int furniture_id);
  void RefreshReputationText();
  std::string GetRateText() const;
  void RefreshAllFurnitureItem();
  void RefreshInteractionPoints();
  void RefreshTab(TabType tab);
  void RefreshTabContent(TabType tab);
  void SwitchTab(TabType tab);
  void OnConfirmUpdate();
  int SavedStage() const;
  bool StageCellSelected() const;

  // The figures
  Child<Text> facility_income_{this, "Summary/Income"};
  Child<Text> electric_consume_{this, "Summary/Power/Value"};
  Child<Text> water_consume_{this, "Summary/Water/Value"};
  Child<Text> reputation_text_{this, "Summary/Reputation"};
  Child<Text> reputation_buff_text_{this, "Summary/ReputationBuff"};
  Child<Text> total_salary_{this, "Business/Salary/Value"};
  Child<Text> open_time_{this, "Business/OpenTime"};
  Child<Text> is_open_time_text_{this, "Business/IsOpenTime"};
  Child<Object> upgrade_facility_btn_obj_{this, "UpgradeFacility"};
  Child<Button> upgrade_facility_btn_{this, "UpgradeFacility"};
  Child<Button> menu_btn_{this, "Menu"};
  Child<Button> remove_facility_btn_{this, "RemoveFacility"};
  Child<Object> no_employee_tip_{this, "NoEmployeeTip"};
  Child<Object> no_employee_go_{this, "Business/NoEmployee"};
  Child<Object> have_employee_go_{this, "Business/HaveEmployee"};

  // The chosen piece
  Child<Object> stage_strict_obj_{this, "Upgrade/StageLocked"};
  // The stage
  Child<Button> stage_upgrade_btn_{this, "Piece/StageUpgrade"};
  Child<Text> stage_progress_text_{this, "StageUpgrade/Progress/Value"};
  Child<Image> stage_progress_img_{this, "StageUpgrade/Progress/Fill"};
  Child<Text> stage_progress_title_text_{this, "StageUpgrade/Label"};
  Child<Object> stage_can_upgrade_obj_{this, "StageUpgrade/Ready"};
  Child<Object> stage_cannt_upgrade_obj_{this, "StageUpgrade/NotReady"};
  // The stage button's title, when the stage can be raised and when not; the template may choose
  // others that read better on its button.
  Value<Color> stage_enabled_color_{this, "stageBtnEnableColor", Color::Rgb(0x21A0A3)};
  Value<Color> stage_disabled_color_{this, "stageBtnDisableColor", Color::Rgb(0xA09C8B)};

  // Tabs and pages
  Child<Toggle> furniture_tab_{this, "FurnitureTab"};
  Child<Toggle> interaction_tab_{this, "StaffTab"};
  Child<Toggle> leader_tab_{this, "LeaderTab"};
  Child<Object> leader_go_{this, "LeaderPage"};
  Child<LeaderInfoView> leader_info_view_{this, "LeaderPage"};
  Child<Object> furniture_go_{this, "FurniturePage"};
  Child<Object> interaction_point_go_{this, "StaffPage"};
  Child<Object> interaction_point_item_parent_trans_{this, "StaffPage/Cells/Content"};
  Child<Object> employee_item_prefab_{this, "StaffPage/Models/EmployeeItem"};
  Child<Object> consume_point_item_prefab_{this, "StaffPage/Models/ConsumePointItem"};

  Ref<FacilitySlot> owner_slot_;
  Ref<FacilityBuild> owner_build_;
  int facility_id_ = 0;
  FacilityRow cur_facility_cfg_;
  int cur_furniture_id_ = 0;
  int cur_furniture_next_level_ = 0;
  Ref<FurnitureItem> cur_facility_upgrade_item_;
  Ref<FurnitureItem> stage_upgrade_item_;
  std::vector<Ref<FurnitureItem>> all_furniture_item_;
  std::vector<int> facility_furniture_list_;
  TabType cur_selected_type_ = TabType::FacilityFurniture;
  bool init_interaction_ = false;
  UpgradeState upgrade_state_ = UpgradeState::None;
};

}  // namespace doorstep
