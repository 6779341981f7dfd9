#pragma once

#include <optional>
#include <vector>

#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

class FacilitySlot;

// One kind of shop that an empty plot is offered.
struct BuildFacilityInfoData {
  EFacilityType FType{};
  std::vector<int> IdList;  // The shops of the kind that fit the plot.
  int ZoneLevel = 0;
  int ProsperityLevel = 0;
};

// The kinds of shop that can be built on one empty plot, each with its shops or its lock. Nothing
// in the game opens it yet: shops are built from the management panel.
class FacilityBuildUI final : public ABaseSingletonFloatCanvas<FacilityBuildUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacilityBuildUI"};

  void InitBuildUI(Ref<FacilitySlot> slot);
  static std::string GetSlotTypeName(ESlotType type);
  // What the plot is offered, in the order shown: by zone, then by prosperity needed.
  static std::vector<BuildFacilityInfoData> CanBuildFacilities(ESlotType slot_type);
  void OnPhysicsExitClick() override;
  const std::vector<BuildFacilityInfoData>& CanBuildFacilityList() const {
    return can_build_facility_list_;
  }

 private:
  Child<Text> title_{this, "Title"};
  Child<Object> content_parent_{this, "Types/Content"};
  Child<Object> slot_type_item_prefab_{this, "Types/Content/Model"};

  Ref<FacilitySlot> building_slot_;
  std::vector<BuildFacilityInfoData> can_build_facility_list_;
};

// A kind of shop in FacilityBuildUI: its name and icon, and a row for each shop of it that the
// prosperity level allows, or its lock.
class FacilityTypeItemUI final : public UIItemBase {
 public:
  void InitUI(EFacilityType type, const std::vector<int>& ids);
  int RowCount() const { return rows_; }

 private:
  Child<Text> facility_type_text_{this, "FacilityTypeText"};
  Child<Image> type_icon_img_{this, "TypeIconImg"};
  Child<Object> facility_lock_obj_{this, "FacilityLockObj"};
  Child<Text> lock_text_{this, "FacilityLockObj/LockText"};
  Child<Object> item_parent_trans_{this, "Rows"};
  Child<Object> facility_item_prefab_{this, "Rows/Model"};
  int rows_ = 0;
};

}  // namespace doorstep
