#pragma once

#include <map>
#include <string>
#include <vector>

#include "city/delivery/delivery_order.h"
#include "city/delivery/delivery_rules.h"
#include "core/framework/guide_target.h"
#include "platform/base/signal.h"
#include "platform/scene/parts.h"
#include "tables/delivery_center.h"
#include "tables/enums.h"
#include "tables/facility.h"

namespace doorstep {

class Collider;
class DeliveryStaffStateData;
class FacilityBuild;
class RenterStateData;
class SkeletonAnimation;

// The delivery centre of one zone: its warehouse, the orders in hand and its couriers, permanent
// and hired for a while. Once a real second, while the player is about, it gives waiting orders to
// idle couriers where the stock allows, oldest first, and counts the rest down to their time-out;
// a courier's hand-over pays the player. A flag over it tells of missing stock or couriers, and a
// tap opens its panel. All it holds is saved as it changes (save/scene/delivery.h and the orders'
// own keys).
//
// Attributes: BelongZoneId; staffTrans, where couriers wait; staffPickupMotorTrans and
// motorParentTrans, a mount spot and a parked bike for each permanent courier's slot, and
// tempStaffPickupMotorTrans and tempMotorParentTrans the same for the temporary ones;
// centerStateFlag, the flag's rig. The tap is on the child "Center".
class DeliveryCenterBuild final : public Component, public GuideTarget {
 public:
  int BelongZoneId() const { return belong_zone_id_; }
  // Empty without its row, and then it holds nothing and takes no orders.
  const DeliveryCenterRow& CenterCfg() const { return center_cfg_; }
  int AllStockNum() const { return center_cfg_ ? center_cfg_.Stock() : 0; }
  const std::vector<DeliveryOrder>& AllInProgressOrderList() const { return orders_; }
  const std::vector<Ref<DeliveryStaffStateData>>& AllDeliverStaffList() const { return staff_; }
  const std::map<int, Ref<DeliveryStaffStateData>>& AllTempDeliverStaffDic() const {
    return temp_staff_;
  }
  // The shops of its district whose goods it stocks, one to a kind of goods, in the table's order.
  const std::vector<int>& PurchaseFacilityIDList() const { return purchase_facility_ids_; }
  const DeliveryStock& AllGoodsStock() const { return stock_; }
  // What keeps the goods from being bought in: no shop of theirs stands, or it has no staff.
  enum class StockBlock { None, NoShop, NoStaff };
  StockBlock WhatBlocksStock(int goods_id) const;
  // The shop that sells the goods, where it stands, and the row of their first kind.
  Ref<FacilityBuild> ShopOfGoods(int goods_id) const;
  FacilityRow ShopRowOfGoods(int goods_id) const;
  // Some of its goods can be bought in now.
  bool CanBuyStock() const;
  int StockOf(int goods_id) const { return StockCount(stock_, goods_id); }

  Signal<> CenterStockChangedCallback;
  Signal<> CenterStaffChangedCallback;

  // Restores stock, orders and couriers from the saved game.
  void Init();

  // Orders

  // It could fill an order of that type: a shop of the type stands, so its goods can be bought
  // in, and they are goods that this centre stocks.
  bool CanServe(EFacilityType type) const;
  void GenerateOneOrder(const Ref<RenterStateData>& tenant, EFacilityType type);
  // The tenant has an order that has waited less than two minutes.
  bool HasGenerateOneOrder(const Ref<RenterStateData>& tenant) const;
  bool TryReceiveDeliveryOrder(const DeliveryOrder& order);
  // A courier has handed it over: paid, unless it is no longer in hand.
  void CompleteOneOrder(const DeliveryOrder& order, bool from_temp_staff);
  // Its room is gone: it goes unpaid, and its tenant may order again.
  void DropOrder(const DeliveryOrder& order);
  // One second of the centre: dispatch, countdowns, time-outs and the temporary couriers' time.
  void RefreshStatus();

  // Couriers

  // None at the limit, or without the template.
  Ref<DeliveryStaffStateData> SpawnOneStaff(bool temp, int index, int seconds);
  // An idle temporary courier first, else an idle permanent one.
  Ref<DeliveryStaffStateData> GetOneAvailableDeliverStaff() const;
  Ref<DeliveryStaffStateData> GetOneIdleStaffTemp() const;
  Ref<DeliveryStaffStateData> GetOneIdleStaff() const;
  int GetCurrentAllStaffCount() const;
  int GetCurrentAllIdleStaffCount() const;

  // Stock

  // The free room, below 0 if the table's capacity was lowered under what is stored.
  int LeftStockNum() const { return AllStockNum() - StockTotal(stock_); }
  void AddStockItem(int goods_id, int count);

  bool IsCenterBuildNotEnoughStock() const;
  bool IsCenterBuildNoStaff() const { return GetCurrentAllStaffCount() == 0; }
  // The flag's clip now, "" when hidden.
  const std::string& StateFlagAnimation() const { return last_animation_name_; }
  void RefreshStateFlag();

  void SaveDeliveryCenterStock();
  void SaveDeliveryCenterStaffInfo();
  void SaveDeliveryCenterTmpStaffInfo();
  void SaveAllInProgressOrderList();

  void OpenDeliveryCenterUI();
  void OnGuideTargetClick(int step) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPress();
  void OnRelease();
  Ref<DeliveryStaffStateData> SpawnOneStaffInternal(bool temp, int index, int seconds);
  Ref<DeliveryStaffStateData> SpawnOneDeliveryStaff(const std::string& path, int seconds,
                                                    int index);
  void ShowMarker(const DeliveryOrder& order) const;
  DeliveryOrder FindOrder(const std::string& order_id) const;

  Value<int> belong_zone_id_{this, "BelongZoneId"};
  Link<Object> staff_trans_{this, "staffTrans"};
  Links<Object> staff_pickup_motor_trans_{this, "staffPickupMotorTrans"};
  Links<Object> motor_parent_trans_{this, "motorParentTrans"};
  Links<Object> temp_staff_pickup_motor_trans_{this, "tempStaffPickupMotorTrans"};
  Links<Object> temp_motor_parent_trans_{this, "tempMotorParentTrans"};
  Link<SkeletonAnimation> center_state_flag_{this, "centerStateFlag"};
  OptionalChild<Collider> collider_{this, "Center"};

  DeliveryCenterRow center_cfg_;
  DeliveryStock stock_;
  std::vector<DeliveryOrder> orders_;
  std::vector<Ref<DeliveryStaffStateData>> staff_;
  std::map<int, Ref<DeliveryStaffStateData>> temp_staff_;
  std::vector<int> purchase_facility_ids_;
  float check_time_ = 0;
  std::string last_animation_name_;
  bool flag_known_ = false;
  Vec2 mouse_position_{0};
};

}  // namespace doorstep
