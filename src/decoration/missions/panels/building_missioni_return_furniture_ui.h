#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "ui/framework/panel.h"

namespace doorstep {

class FurnitureOrderItem;
class MissionBuildingServerData;

// The pieces of an ended commission coming back to the backpack: a cell for each piece with its
// count, three to a row. The close button shows once they are all back and the mission is done.
class BuildingMissioniReturnFurnitureUI final
    : public ABaseSingletonFloatCanvas<BuildingMissioniReturnFurnitureUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissioniReturnFurnitureUI"};

  void InitUI(int mission_id, const std::map<int, int>& furniture_data,
              std::shared_ptr<MissionBuildingServerData> record);
  void OnCloseButtonClick() override;
  bool Returned() const { return returned_; }
  const std::vector<Ref<FurnitureOrderItem>>& Cells() const { return furniture_list_; }

 private:
  void OnCreate() override;
  Routine ReturnBackpack();

  Child<FurnitureOrderItem> furniture_order_item_{this, "FurnitureOrderItem"};
  Child<Object> furniture_order_item_parent_{this, "FurnitureOrderItemParent"};
  Child<Object> close_btn_obj_{this, "Close"};
  std::vector<Ref<FurnitureOrderItem>> furniture_list_;
  std::shared_ptr<MissionBuildingServerData> record_;
  int mission_id_ = 0;
  bool returned_ = false;
};

}  // namespace doorstep
