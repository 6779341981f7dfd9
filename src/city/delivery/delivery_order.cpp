/*
 * Stores a delivery order and takes it from waiting to its time-out. An order has two saved forms:
 * ten local preference keys of its own, and a JSON object for the cloud whose member names end in
 * the order's id. The local form needs OrderId set before it is read, while the cloud form can
 * recover the id from its first member. While an order waits, GetOrderWaitingSubState records what
 * holds it up, and CheckOrderIsTimeOut later uses that record to choose the tenant's complaint.
 */
#include "city/delivery/delivery_order.h"

#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_build.h"
#include "facilities/registry/facility_manager.h"
#include "platform/base/log.h"
#include "platform/storage/prefs.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_manager.h"

namespace doorstep {

// The local form

void DeliveryOrderInfo::SaveInfo() const {
  // OrderId itself is not among the values written, so whoever keeps the order must also keep its
  // id. WaitingSubState is left out too, as it is worked out anew while the order waits.
  Prefs::SetInt(renterCareerTypeKey(), RenterCareerType);
  Prefs::SetString(renterSkinNameKey(), RenterSkinName);
  Prefs::SetString(renterNameKey(), RenterName);
  Prefs::SetInt(stateKey(), static_cast<int>(State));
  Prefs::SetInt(leftTimeKey(), LeftTime);
  Prefs::SetInt(needGoodsIdKey(), NeedGoodsId);
  Prefs::SetInt(needCountKey(), NeedGoodsCount);
  Prefs::SetInt(roomIdKey(), RoomId);
  Prefs::SetInt(priceKey(), Price);
  Prefs::SetInt(uniqueIdkey(), UniqueId);
}

// Set OrderId first, since the keys belong to that one order.
void DeliveryOrderInfo::GetInfo() {
  RenterCareerType = Prefs::GetInt(renterCareerTypeKey(), 1001);
  RenterSkinName = Prefs::GetNumberText(renterSkinNameKey(), "1");
  RenterName = Prefs::GetString(renterNameKey());
  State = static_cast<DeliveryOrderState>(Prefs::GetInt(stateKey(), 0));
  LeftTime = Prefs::GetInt(leftTimeKey());
  NeedGoodsId = Prefs::GetInt(needGoodsIdKey());
  NeedGoodsCount = Prefs::GetInt(needCountKey());
  RoomId = Prefs::GetInt(roomIdKey());
  Price = Prefs::GetInt(priceKey());
  UniqueId = Prefs::GetInt(uniqueIdkey());
}

// Saves the state at once and leaves the other keys as they are, so a change of state needs no
// full SaveInfo.
void DeliveryOrderInfo::SetState(DeliveryOrderState state) {
  State = state;
  Prefs::SetInt(stateKey(), static_cast<int>(State));
}

// Deletes the saved keys and leaves the fields in memory alone. The list has to match the keys in
// SaveInfo: one added there but not here would stay behind after the order is gone.
void DeliveryOrderInfo::Clear() const {
  for (const std::string& key :
       {renterCareerTypeKey(), renterSkinNameKey(), renterNameKey(), stateKey(), leftTimeKey(),
        needGoodsIdKey(), needCountKey(), roomIdKey(), priceKey(), uniqueIdkey()}) {
    Prefs::DeleteKey(key);
  }
}

// Its life

void DeliveryOrderInfo::RefreshLeftTime() {
  // Each call takes one unit off a waiting order, so the pace of the countdown is the caller's.
  // The new value is saved every time, and a reload goes on from there.
  if (State == DeliveryOrderState::WaitingDelivery) {
    --LeftTime;
    Prefs::SetInt(leftTimeKey(), LeftTime);
  } else if (State == DeliveryOrderState::Delivery && LeftTime >= 1) {
    Prefs::SetInt(leftTimeKey(), 0);
  }
}

bool DeliveryOrderInfo::CheckOrderIsTimeOut() {
  // An order already timed out answers true on every call, but the tenant complains once, at the
  // change of state below.
  if (State == DeliveryOrderState::TimeOut) return true;
  // Orders that a courier has taken on cannot time out. A waiting one with 1 left is brought to 0
  // by RefreshLeftTime, and the next check ends it.
  if (State != DeliveryOrderState::WaitingDelivery || LeftTime > 0) return false;
  // The state is saved before the tenant is looked up, so the order ends even when its tenant can
  // no longer be found.
  SetState(DeliveryOrderState::TimeOut);
  const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance();
  if (const Ref<RenterStateData> tenant = GetRenterStateData(); tenant && talk) {
    // Short of stock alone is the stock's fault; anything else is the couriers'.
    talk->ShowDeliveryFailTalking(tenant,
                                  FacilityManager::GetFacilityTypeByDeliveryGood(NeedGoodsId),
                                  WaitingSubState == DeliveryOrderWaitingSubState::NotEnoughStock
                                      ? FacilityUnSatisfyTalkingType::NotEnoughStock
                                      : FacilityUnSatisfyTalkingType::NotEnoughStaff);
  }
  return true;
}

// Answers from the present couriers and stock and also stores the answer for the time-out. It
// reserves neither, so the caller has to act on the result before asking for another order. The
// courier may be set even when the stock falls short; send it out on CanDelivery alone.
DeliveryOrderWaitingSubState DeliveryOrderInfo::GetOrderWaitingSubState(
    Ref<DeliveryStaffStateData>& courier) {
  courier = nullptr;
  if (State != DeliveryOrderState::WaitingDelivery) {
    WaitingSubState = DeliveryOrderWaitingSubState::Undefined;
  } else if (!BelongDeliveryCenterBuild ||
             !(courier = BelongDeliveryCenterBuild->GetOneAvailableDeliverStaff())) {
    // Couriers are looked at before stock, so an order that lacks both counts as lacking a
    // courier.
    WaitingSubState = DeliveryOrderWaitingSubState::NoAvailableStaff;
  } else {
    // The whole amount has to be there: an order for 3 with 2 in stock waits, and with 3 it can
    // go.
    WaitingSubState = BelongDeliveryCenterBuild->StockOf(NeedGoodsId) >= NeedGoodsCount
                          ? DeliveryOrderWaitingSubState::CanDelivery
                          : DeliveryOrderWaitingSubState::NotEnoughStock;
  }
  return WaitingSubState;
}

// Looks in the order's room alone and compares the unique id, so a new tenant in the same room is
// not mistaken for the one who ordered. Null when the room is unknown or the tenant is not in it.
Ref<RenterStateData> DeliveryOrderInfo::GetRenterStateData() const {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const Ref<RoomInfo> room = rooms ? rooms->GetRoomByID(RoomId) : nullptr;
  if (!room) return nullptr;
  for (const Ref<RenterStateData>& tenant : room->Renters()) {
    if (tenant && tenant->UniqueID() == UniqueId) return tenant;
  }
  return nullptr;
}

// The cloud form

namespace {

constexpr std::string_view kCareer = "DO_Career";

}  // namespace

void DeliveryOrderInfoServerData::FillSaveData(const DeliveryOrderInfo& order) {
  OrderId = order.OrderId;
  RenterCareerType = order.RenterCareerType;
  RenterSkinName = order.RenterSkinName;
  RenterName = order.RenterName;
  State = static_cast<int>(order.State);
  LeftTime = order.LeftTime;
  NeedGoodsId = order.NeedGoodsId;
  NeedGoodsCount = order.NeedGoodsCount;
  RoomId = order.RoomId;
  Price = order.Price;
  UniqueId = order.UniqueId;
}

Json DeliveryOrderInfoServerData::WriteData() const {
  // The career has to stay the first member, because ParseGameData reads the id from that name.
  // For the id 7 the name is DO_Career7, and cutting off the nine characters of the prefix gives 7
  // back.
  return Json::Object({{std::string(kCareer) + OrderId, RenterCareerType},
                       {"DO_Skin" + OrderId, RenterSkinName},
                       {"DO_Name" + OrderId, RenterName},
                       {"DO_State" + OrderId, State},
                       {"DO_LeftTime" + OrderId, LeftTime},
                       {"DO_GoodsId" + OrderId, NeedGoodsId},
                       {"DO_Count" + OrderId, NeedGoodsCount},
                       {"DO_RoomId" + OrderId, RoomId},
                       {"DO_Price" + OrderId, Price},
                       {"DO_UniqueId" + OrderId, UniqueId}});
}

// Fields are filled one by one, so after a false the record may be half read and should not be
// applied. An id that is already set is kept and used for the names, so use a fresh record for
// each order.
bool DeliveryOrderInfoServerData::ParseGameData(const Json& json) {
  try {
    if (OrderId.empty()) {
      // Without the career first there is no id, and every key written would be bare.
      if (json.Members().empty()) throw JsonError("an order with no members");
      const std::string& first = json.Members().front().first;
      // A name that is just the prefix is refused as well, since it would leave the id empty.
      if (!first.starts_with(kCareer) || first.size() == kCareer.size()) {
        throw JsonError("the first member is not an order's career: " + first);
      }
      OrderId = first.substr(kCareer.size());
    }
    RenterCareerType = json[std::string(kCareer) + OrderId].AsInt();
    RenterSkinName = json["DO_Skin" + OrderId].AsString();
    RenterName = json["DO_Name" + OrderId].AsString();
    State = json["DO_State" + OrderId].AsInt();
    LeftTime = json["DO_LeftTime" + OrderId].AsInt();
    NeedGoodsId = json["DO_GoodsId" + OrderId].AsInt();
    NeedGoodsCount = json["DO_Count" + OrderId].AsInt();
    RoomId = json["DO_RoomId" + OrderId].AsInt();
    Price = json["DO_Price" + OrderId].AsInt();
    UniqueId = json["DO_UniqueId" + OrderId].AsInt();
    return true;
  } catch (const std::exception& error) {
    LogError("DeliveryOrderInfo data ParseGameData : {}", error.what());
    return false;
  }
}

// Writes the order's local keys and nothing else: it does not enter the order in its zone's list,
// which is saved separately, nor hand it to a running centre.
void DeliveryOrderInfoServerData::ApplyServerGameData() const {
  if (OrderId.empty()) return;
  DeliveryOrderInfo order;
  order.OrderId = OrderId;
  order.RenterCareerType = RenterCareerType;
  order.RenterSkinName = RenterSkinName;
  order.RenterName = RenterName;
  order.State = static_cast<DeliveryOrderState>(State);
  order.LeftTime = LeftTime;
  order.NeedGoodsId = NeedGoodsId;
  order.NeedGoodsCount = NeedGoodsCount;
  order.RoomId = RoomId;
  order.Price = Price;
  order.UniqueId = UniqueId;
  order.SaveInfo();
}

}  // namespace doorstep
