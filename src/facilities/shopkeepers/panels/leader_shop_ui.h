// The exchange shop: shopkeeper coins for shopkeeper cards or tenant experience, one unit a row of
// the LeaderShop table. The price and the top level are tested again at the confirm.
#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

class LeaderShopUI;

class LeaderShopUnitUI final : public UIItemBase {
 public:
  void RefreshPanel(int index, Ref<LeaderShopUI> parent_panel);
  void OnGetButtonClick();

 private:
  void OnCreate() override;
  void Buy();

  Child<Image> bg_{this, "."};
  Child<Text> item_name_{this, "ItemName"};
  Child<Image> item_icon_{this, "ItemIcon"};
  Child<Image> leader_bg_{this, "LeaderBg"};
  Child<Image> leader_icon_{this, "LeaderBg/LeaderIcon"};
  Child<Text> item_count_{this, "ItemCount"};
  Child<Object> max_{this, "Max"};
  Child<Button> btn_get_{this, "BtnGet"};
  Child<Text> use_count_{this, "BtnGet/Price"};
  Child<Button> btn_leader_info_{this, "BtnLeaderInfo"};

  Ref<LeaderShopUI> parent_panel_;
  int id_ = 0;
  int leader_id_ = 0;
  bool is_allowed_ = false;
};

class LeaderShopUI final : public ABaseSingletonFloatCanvas<LeaderShopUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LeaderShopUI"};
  static void OpenUI();
  void InitUI();
  void RefreshAllChild();
  // After a purchase: every unit, the balances, and a tip.
  void OnBought();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Object> unit_parent_{this, "UnitParent/Content"};
  Child<Object> unit_template_{this, "Models/LeaderShopUnitUI"};
  Child<Text> coins_{this, "Coins/Value"};
};

}  // namespace doorstep
