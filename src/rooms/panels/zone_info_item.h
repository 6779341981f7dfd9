#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class BuildingZone;
class ManagementUI;

// A zone's part of the build list: its name, then a row for each block, amenity and shop.
class ZoneInfoItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/ZoneInfoItem";

  void InitZone(const BuildingZone& zone, Ref<ManagementUI> manage_ui);

 private:
  void InitBuildingUnitItem(const std::vector<int>& room_list);
  void InitVenueItems(int zone_id);

  Child<Text> zone_name_text_{this, "Heading/Name"};
  Child<Object> item_parent_trans_{this, "Rows"};
  Ref<ManagementUI> manage_ui_;
};

}  // namespace doorstep
