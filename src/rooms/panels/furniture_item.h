#pragma once

#include <functional>
#include <string>

#include "city/power/power_machine_upgrade_type.h"
#include "core/framework/guide_target.h"
#include "facilities/upgrade_types.h"
#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A tile of an upgrade list: one piece of a room, a shop, an amenity or a power machine, with its
// level and whether it is built, locked and chosen. It decides nothing; its panel says which type
// is chosen and what a tap does. An id with no row leaves the tile looking as it did.
class FurnitureItem final : public UIItemBase, public GuideTarget {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/FurnitureItem";

  // `small` shrinks the tile and drops its badge.
  void RefreshItem(int furniture_id, FurnitureType choose_type, bool small = false);
  void RefreshNull(FurnitureType choose_type);
  void RefreshFacilityItem(int furniture_id, int facility_id, FacilityUpgradeType choose_type,
                           bool small = false);
  // `build_progress` is in per cent; the next stage waits for 100.
  void RefreshFacilityStageItem(int facility_id, bool has_next_stage, float build_progress,
                                bool selected);
  void RefreshPublicServiceItem(int furniture_id, PublicServiceUpgradeType choose_type,
                                bool small = false);
  void RefreshPowerSystemItem(int furniture_id, PowerMachineUpgradeType choose_type,
                              bool small = false);

  int CurFurnitureID() const { return cur_furniture_id_; }
  FurnitureType CurFurniteType() const { return cur_furnite_type_; }
  FacilityUpgradeType CurFacilityUpgradeType() const { return cur_facility_upgrade_type_; }
  PublicServiceUpgradeType CurPublicServiceUpgradeType() const { return cur_service_upgrade_type_; }
  PowerMachineUpgradeType CurPowerMachineUpgradeType() const { return cur_machine_upgrade_type_; }

  void OnFurnitureItemClick();
  void OnGuideTargetClick(int /*step*/) override { OnFurnitureItemClick(); }

  std::function<void(FurnitureItem&)> selected_call_back;
  // It stands for a shop's festive piece.
  Value<bool> is_activity{this, "activity"};

 private:
  struct Look {
    std::string icon;
    int level = 0;
    bool has_next = false;
    bool locked = false;     // The next level needs more prosperity,
    bool held_back = false;  // or more of the shop.
    bool chosen = false;
    bool small = false;
  };

  void OnCreate() override { button_->OnClick(this, &FurnitureItem::OnFurnitureItemClick); }
  void RefreshFacilityItem_Activity(int furniture_id, FacilityUpgradeType choose_type, bool small);
  void Show(const Look& look);

  Child<Button> button_{this, "."};
  Child<Image> bg_img_{this, "Face"};
  Child<Image> furniture_icon_{this, "Icon"};
  Child<Image> front_img_{this, "Badge"};
  Child<Object> top_level_{this, "TopLevel"};
  Child<Text> furniture_level_{this, "Level"};
  Child<Object> cant_upgrade_img_{this, "CantUpgrade"};
  Child<Object> cant_build_tip_img_{this, "CantBuild"};

  int cur_furniture_id_ = -1;
  FurnitureType cur_furnite_type_ = FurnitureType::Null1;
  FacilityUpgradeType cur_facility_upgrade_type_{};
  PublicServiceUpgradeType cur_service_upgrade_type_{};
  PowerMachineUpgradeType cur_machine_upgrade_type_{};
};

}  // namespace doorstep
