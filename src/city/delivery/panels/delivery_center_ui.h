#pragma once

#include <vector>

#include "city/delivery/delivery_center_build.h"
#include "core/framework/guide_target.h"
#include "platform/canvas/toggle.h"
#include "ui/framework/panel.h"

namespace doorstep {

class AudioEmitter;
class DeliveryOrderInfoItem;
class DeliveryStaffItem;
class VideoOffer;

// A row of the orders' tab: who ordered what for how much, and its countdown or its courier on the
// way, with a warning of what it waits for. A tap on it follows its courier.
class DeliveryOrderInfoItem final : public UIItemBase {
 public:
  void InitItem(DeliveryOrder order);
  void RefreshOrderStatus();
  void RefreshTimeCountDown();
  bool IsOrderUrgent() const;
  void EnterGazeModelButton();
  const DeliveryOrder& Order() const { return order_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Child<Image> renter_icon_{this, "RenterIcon"};
  Child<Text> renter_name_{this, "RenterName"};
  Child<Text> order_price_text_{this, "OrderPriceText/Value"};
  Child<Text> location_text_{this, "LocationText"};
  Child<Image> goods_icon_{this, "GoodsIcon"};
  Child<Text> goods_count_{this, "GoodsCount"};
  Child<Object> left_time_go_{this, "LeftTimeGo"};
  Child<Text> left_time_text_{this, "LeftTimeGo/LeftTimeText"};
  Child<Image> time_icon_{this, "LeftTimeGo/TimeIcon"};
  Child<Image> time_bg_{this, "LeftTimeGo"};
  Child<Object> delivery_obj_{this, "DeliveryObj"};
  Child<Object> not_enough_staff_{this, "NotEnoughStaffObj"};
  Child<Object> not_enough_stock_{this, "NotEnoughStockObj"};
  Child<Object> not_enough_staff_urgent_{this, "NotEnoughStaffObj_Urgent"};
  Child<Object> not_enough_stock_urgent_{this, "NotEnoughStockObj_Urgent"};

  // What a waiting order lacks, as the row says it and its tap goes there.
  enum class Lack { Nothing, Courier, Stock, Shop, ShopStaff };
  Lack WhatItLacks() const;
  void ShowLack(Lack lack);

  DeliveryOrder order_;
  DeliveryOrderState last_order_state_ = DeliveryOrderState::Undefined;
  float check_time_ = 0;
};

// The couriers' tab: one row for the permanent ones, hired for coins until all are, and one for
// each slot of a temporary one, hired for a video, a ticket or by a player without ads.
class DeliveryStaffItem final : public UIItemBase {
 public:
  void InitItem(Ref<DeliveryCenterBuild> centre, bool temp, int index);
  void RefreshEmployeeButtonState();
  void RefreshItemStatus();
  void OnEmployeeBtnClick();
  void AdsOver();
  bool IsTemp() const { return temp_; }
  int StaffIndex() const { return staff_index_; }
  bool HireButtonShown() const { return employee_btn_->GetObject().ActiveSelf(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Child<Image> staff_icon_{this, "StaffIcon"};
  Child<Image> head_bg_img_{this, "HeadBg"};
  Child<Image> name_bg_img_{this, "NameBg"};
  Child<Image> bg_img_{this, "."};
  Child<Text> staff_name_{this, "StaffName"};
  Child<Text> staff_count_{this, "StaffCount"};
  Child<Text> left_time_des_{this, "LeftTimeDes"};
  Child<Text> time_des_{this, "TimeDes"};
  Child<Button> employee_btn_{this, "EmployeeBtn"};
  Child<Text> employee_money_{this, "EmployeeBtn/Price"};
  Child<VideoOffer> video_{this, "Video"};

  Ref<DeliveryCenterBuild> centre_;
  bool temp_ = false;
  int staff_index_ = -1;
  float check_time_ = 1;
  std::string icon_path_;
  std::string grey_icon_path_;
};

// The panel of a delivery centre: its orders in hand and its couriers, in two tabs, with the stock
// of each of its goods and how many couriers are free. It opens the stock purchase.
class DeliveryCenterUI final : public ABaseSingletonFloatCanvas<DeliveryCenterUI>,
                               public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/DeliveryCenterUI"};
  enum class TabType { Order = 0, DeliveryStaff = 1 };

  void InitUI(Ref<DeliveryCenterBuild> centre, const DeliveryCenterRow& row);
  Ref<DeliveryCenterBuild> OwnerCenterBuild() const { return centre_; }
  void InitOrderUI();
  void InitDeliveryStaffUI();
  void RefreshStockShow();
  void RefreshStaffCountShow();
  void OnOrderTabClick();
  void OnDeliveryStaffTabClick();
  void OnPurchaseButtonClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;
  void OnGuideTargetClick(int step) override;

  const std::vector<Ref<DeliveryOrderInfoItem>>& OrderRows() const { return order_rows_; }
  const std::vector<Ref<DeliveryStaffItem>>& StaffRows() const { return staff_rows_; }
  std::string IdleStaffText() const { return idle_staff_->Content(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowTab(TabType tab);

  Child<Toggle> order_tab_{this, "OrderTab"};
  Child<Toggle> staff_tab_{this, "StaffTab"};
  Child<Object> order_part_{this, "OrderPart"};
  Child<Object> staff_part_{this, "DeliveryStaffPart"};
  Child<Object> order_model_{this, "DeliveryOrderItemObj"};
  Child<Object> order_root_{this, "OrderPart/Content"};
  Child<Object> staff_model_{this, "DeliveryStaffItemObj"};
  Child<Object> staff_root_{this, "DeliveryStaffPart/Content"};
  Child<Text> title_{this, "Title"};
  Child<Object> no_order_obj_{this, "NoOrderObj"};
  Child<Text> idle_staff_{this, "IdleStaff"};
  Children<Object> stock_slots_{this, "Stock"};
  Child<Button> purchase_{this, "PurchaseButton"};
  OptionalChild<AudioEmitter> sound_event_emitter_{this, "SoundEventEmitter"};

  Ref<DeliveryCenterBuild> centre_;
  DeliveryCenterRow row_;
  TabType cur_selected_tab_ = TabType::Order;
  std::vector<Ref<DeliveryOrderInfoItem>> order_rows_;
  std::vector<Ref<DeliveryStaffItem>> staff_rows_;
};

// The stock slots of both centre panels: a count and a picture per goods kind the centre stocks,
// red below what one order takes.
void ShowDeliveryStock(const std::vector<Ref<Object>>& slots, const DeliveryCenterBuild& centre,
                       Color short_colour);

}  // namespace doorstep
