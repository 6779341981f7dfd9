#pragma once

#include "events/festivals/christmas/panels/activity_christmas_2022_ui.h"

namespace doorstep {

class ActivityChristmas2022UIContentShop;

// An item of the Christmas shop: what it gives, its price in Christmas coins, and whether it can
// be had today. A tap buys it.
class ChristmasShopUnitUI final : public Component {
 public:
  // The item of id index + 1; a missing row hides the cell.
  void RefreshPanel(int index, ActivityChristmas2022UIContentShop* parent);
  void OnGetButtonClick();
  bool Available() const { return isAllowToday; }

 private:
  void OnCreate() override;
  void Dim(bool dim);

  Child<Text> ItemCount{this, "ItemCount"};
  Child<Text> UseCount{this, "ButtonGet/Price"};
  Child<Object> Got{this, "Got"};
  Child<Text> tag_{this, "Tag"};
  Child<Image> ItemIcon{this, "ItemIcon"};
  Child<Image> Bg{this, "."};
  Child<Image> Bg_dd{this, "Bg_dd"};
  Child<Button> ButtonGet{this, "ButtonGet"};
  Child<Object> TipsObj{this, "TipsObj"};
  ActivityChristmas2022UIContentShop* ParentPanel = nullptr;
  bool isBuyLimit = false;
  bool isAllowToday = false;
  int itemCount = 0;
  int furnitureID = 0;
  int itemType = 0;
  int needNum = 0;
  int id = 0;
};

// The shop tab: how long it stays open, and the items.
class ActivityChristmas2022UIContentShop final : public ActivityChristmas2022UISubpanel {
 public:
  void Init() override;
  void RefreshPanel(bool isOn) override;
  // Refreshes the shop's cells.
  void RefreshTaskChild();

 private:
  Child<Object> model_{this, "Items/ChristmasShopUnitUI"};
  Child<Text> TimeTips{this, "TimeTips"};
  std::vector<Ref<ChristmasShopUnitUI>> cells_;
};

}  // namespace doorstep
