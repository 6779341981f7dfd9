#pragma once

#include <map>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/framework/panel.h"

namespace doorstep {

// One missing piece of an order, with how many.
class FurnitureOrderItem final : public UIItemBase {
 public:
  void Init(int furniture_id, int count);
  void SetBgLine(bool show) { bg_line_->SetActive(show); }

 private:
  Child<Object> bg_line_{this, "BgLine"};
  Child<Image> furniture_icon_{this, "FurnitureIcon"};
  Child<Text> furniture_count_{this, "FurnitureCount"};
};

// Buys every piece that a ready-made scheme still lacks at once, in decoration coins and diamonds,
// then asks for the slot it goes into.
class FurnitureOrderUI final : public ABaseSingletonFloatCanvas<FurnitureOrderUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureOrderUI"};

  void InitUI(int scheme_id, const std::map<int, int>& furniture_data, int need_decoration,
              int need_diamond);
  void OnOrderButtonClick();
  void OnCloseButtonClick() override;

  const std::vector<Ref<FurnitureOrderItem>>& Cells() const { return cells_; }

 private:
  void OnCreate() override;
  // Colours the totals and the order button by the balances of this moment.
  bool ShowAffordable();

  Child<FurnitureOrderItem> furniture_order_item_{this, "FurnitureOrderItem"};
  Child<Object> furniture_order_item_parent_{this, "FurnitureOrderItemParent"};
  Child<Text> need_furniture_decoration_text_{this, "NeedFurnitureDecoration"};
  Child<Text> need_furniture_diamond_text_{this, "NeedFurnitureDiamond"};
  Child<Button> order_button_{this, "OrderButton"};

  int need_furniture_decoration_ = 0;
  int need_furniture_diamond_ = 0;
  int scheme_id_ = 0;
  std::map<int, int> order_;
  std::vector<Ref<FurnitureOrderItem>> cells_;
};

}  // namespace doorstep
