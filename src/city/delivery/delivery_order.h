#pragma once

#include <memory>
#include <string>

#include "platform/base/json.h"
#include "platform/base/ref.h"

namespace doorstep {

class DeliveryCenterBuild;
class DeliveryStaffStateData;
class RenterStateData;

enum class DeliveryOrderState : int {
  WaitingDelivery = 0,  // waits for stock and a courier, counting down
  Delivery = 1,         // a courier has it, and the stock is spent
  TimeOut = 2,
  DeliverySuccess = 3,
  Undefined = 4,  // never an order's: a row that has shown nothing yet
};

// Why a waiting order waits; never saved.
enum class DeliveryOrderWaitingSubState : int {
  CanDelivery = 0,
  NotEnoughStock = 1,
  NoAvailableStaff = 2,
  Undefined = 3,
};

// A tenant's order, made instead of going out. Its centre, its courier, its room's marker and its
// row on the panel share it, so a finished order is read until the last of them lets go. Each
// field is saved under its own key, named after the order's id; the centre's list of ids says
// which orders exist.
struct DeliveryOrderInfo {
  std::string OrderId;
  Ref<DeliveryCenterBuild> BelongDeliveryCenterBuild;
  int RenterCareerType = 1001;
  std::string RenterSkinName = "1";
  std::string RenterName;
  DeliveryOrderState State = DeliveryOrderState::WaitingDelivery;
  int LeftTime = 0;  // real seconds
  int NeedGoodsId = 0;
  int NeedGoodsCount = 0;
  int RoomId = 0;
  int Price = 0;
  Ref<DeliveryStaffStateData> StaffData;
  int UniqueId = 0;
  DeliveryOrderWaitingSubState WaitingSubState = DeliveryOrderWaitingSubState::Undefined;

  std::string renterCareerTypeKey() const { return "DeliveryOrder_Career" + OrderId; }
  std::string renterSkinNameKey() const { return "DeliveryOrder_Skin" + OrderId; }
  std::string renterNameKey() const { return "DeliveryOrder_Name" + OrderId; }
  std::string stateKey() const { return "DeliveryOrder_State" + OrderId; }
  std::string leftTimeKey() const { return "DeliveryOrder_LeftTime" + OrderId; }
  std::string needGoodsIdKey() const { return "DeliveryOrder_GoodsId" + OrderId; }
  std::string needCountKey() const { return "DeliveryOrder_Count" + OrderId; }
  std::string roomIdKey() const { return "DeliveryOrder_RoomId" + OrderId; }
  std::string priceKey() const { return "DeliveryOrder_Price" + OrderId; }
  std::string uniqueIdkey() const { return "DeliveryOrder_UniqueId" + OrderId; }

  void SaveInfo() const;
  // Absent keys read as a fresh order's defaults. OrderId comes first.
  void GetInfo();
  void SetState(DeliveryOrderState state);
  void Clear() const;

  // One second of the countdown. A taken order's key reads 0, so that one restored mid-delivery
  // has no time left; in memory it keeps what it had when taken.
  void RefreshLeftTime();
  // Times out a waiting order with no time left, and its tenant complains.
  bool CheckOrderIsTimeOut();
  // Stock and a free courier; `courier` is who would take it.
  DeliveryOrderWaitingSubState GetOrderWaitingSubState(Ref<DeliveryStaffStateData>& courier);
  // The tenant, if its room and its record are still there.
  Ref<RenterStateData> GetRenterStateData() const;
};

using DeliveryOrder = std::shared_ptr<DeliveryOrderInfo>;

// An order in the cloud copy: one JSON object whose members are named after the order's id, the
// career first, for a reader learns the id from the first name.
struct DeliveryOrderInfoServerData {
  std::string OrderId;
  int RenterCareerType = 0;
  std::string RenterSkinName;
  std::string RenterName;
  int State = 0;
  int LeftTime = 0;
  int NeedGoodsId = 0;
  int NeedGoodsCount = 0;
  int RoomId = 0;
  int Price = 0;
  int UniqueId = 0;

  void FillSaveData(const DeliveryOrderInfo& order);
  void Clone(const DeliveryOrderInfoServerData& other) { *this = other; }
  Json WriteData() const;
  // False for an object it cannot read whole. One that has no members, or whose first is not the
  // career, has no id to read by, and gives nothing.
  bool ParseGameData(const Json& json);
  // Writes the order's keys, so that they are there when the district is built again.
  void ApplyServerGameData() const;
};

}  // namespace doorstep
