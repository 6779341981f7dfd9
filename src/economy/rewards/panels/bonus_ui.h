#pragma once

#include <vector>

#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

// One entry of a bonus list.
struct BonusItemInfo {
  BonusType CurBonusType = BonusType::None;
  int FurnitureId = 0;
  int Count = 0;
};

// A cell of the bonus list. Furniture, tickets and decoration coins are given as it is filled;
// dice only show, for their feature gives them.
class BonusItem final : public UIItemBase {
 public:
  void InitItem(BonusType bonus_type, const std::vector<int>& bonus_params);

 private:
  Child<Image> FurnitureIcon{this, "Icon"};
  Child<Text> FurnitureCount{this, "Value"};
};

// A list of bonuses of the sign-in and activity features, which pays as it appears.
class BonusUI final : public ABaseSingletonFloatCanvas<BonusUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BonusUI"};

  void InitUI(const std::vector<BonusItemInfo>& bonuses, Action show_finish_callback = {});
  void CloseBonusUIClick();
  void OnCloseButtonClick() override { CloseBonusUIClick(); }
  void OnPhysicsExitClick() override { CloseBonusUIClick(); }

 private:
  Child<Object> bonus_item_{this, "Cells/BonusItem"};
  Child<Object> furniture_tips_{this, "FurnitureTips"};
  Action finish_callback_;
  double show_ui_time_ = 0;
  bool closing_ = false;
};

}  // namespace doorstep
