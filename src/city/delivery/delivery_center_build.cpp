/*
 * Runs one zone's delivery depot: it takes tenants' orders, hands them to couriers against its
 * stock, and opens its panel when tapped. Init rebuilds stock, orders and couriers from the save,
 * and a regular tick then tries to dispatch each order, ages those that stay, and retires
 * temporary couriers. Orders, couriers and stock are saved as separate texts per zone, tied
 * together by order ids, so a change to one must be followed by its own save. Without a table row
 * for its zone the depot stays idle, which is why many methods test center_cfg_ first.
 */
#include "city/delivery/delivery_center_build.h"

#include <algorithm>

#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_staff.h"
#include "city/delivery/panels/delivery_center_ui.h"
#include "city/delivery/panels/room_delivery_state_show.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/collider.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "save/scene/delivery.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"
#include "tables/room.h"
#include "ui/feedback/effect_money_bomb_num.h"

namespace doorstep {
namespace {

constexpr int kGuideOpensCentre = 19009;

DeliveryCenterRow CentreRowOfZone(int zone_id) {
  for (const DeliveryCenterRow& row : DeliveryCenterPoReps()) {
    if (row.ZoneLevel() == zone_id) return row;
  }
  // An empty row tests as false, and callers use that to tell that the zone has no depot
  // configured.
  return DeliveryCenterRow();
}

// The shops whose goods a depot stocks: its own zone's rows, in table order. The valley gives each
// shop type a row in every zone, naming the same goods, so that each depot can stock what any of
// its tenants orders.
std::vector<int> StockedShops(int zone_id) {
  std::vector<int> shops;
  for (const FacilityRow& facility : FacilityReps()) {
    if (facility.ZoneLevel() == zone_id) shops.push_back(facility.Id());
  }
  return shops;
}

// An unknown room counts as zone 0.
int ZoneOfRoom(int room_id) {
  const RoomRow room = RoomReps().GetByPK(room_id);
  return room ? room.Zone() : 0;
}

}  // namespace

REGISTER_COMPONENT(DeliveryCenterBuild);

void DeliveryCenterBuild::OnStart() {
  // A depot without a collider still works; it just takes no taps.
  if (collider_) {
    collider_->pressed.Add(this, &DeliveryCenterBuild::OnPress);
    collider_->released.Add(this, &DeliveryCenterBuild::OnRelease);
  }
  if (const Ref<DeliveryCenterManager> manager = DeliveryCenterManager::Instance()) {
    manager->RegisterCenter(belong_zone_id_, this);
  }
  Init();
}

// Restoring

void DeliveryCenterBuild::Init() {
  center_cfg_ = CentreRowOfZone(belong_zone_id_);
  if (!center_cfg_) {
    LogError("没有区域id为{0}的配送中心配置,请检查", *belong_zone_id_);
    return;
  }
  // The order of restoring matters from here on: orders come before couriers, because each
  // courier's saved text names its order by id and FindOrder has to find it.
  stock_ = ParseDeliveryStock(CommonSceneData::GetDeliveryCenterStock(belong_zone_id_));

  orders_.clear();
  for (const std::string& id :
       SplitNonEmpty(CommonSceneData::GetDeliveryCenterAllOrderList(belong_zone_id_), '|')) {
    // An id that appears twice in the saved list is restored once, so it cannot be delivered and
    // paid twice.
    if (FindOrder(id)) continue;
    auto order = std::make_shared<DeliveryOrderInfo>();
    order->OrderId = id;
    order->BelongDeliveryCenterBuild = this;
    // The list holds ids alone; the id set above is what the order's own saved details are read
    // by, and they must be in before the marker is shown.
    order->GetInfo();
    orders_.push_back(order);
    ShowMarker(order);
  }

  // Couriers past the table's limits are not made again.
  const std::vector<std::string> staff =
      SplitNonEmpty(CommonSceneData::GetDeliveryCenterStaffInfo(belong_zone_id_), '|');
  // Each entry stands for one permanent courier. An entry of "-1" matches no order, so that
  // courier comes back without one.
  for (int i = 0; i < std::ssize(staff); ++i) {
    const Ref<DeliveryStaffStateData> courier = SpawnOneStaffInternal(false, i, -1);
    // A courier that cannot be made ends the loop, whereas a failed temporary one below is
    // skipped, as its slot may be bad while the next is good.
    if (!courier) break;
    if (const DeliveryOrder order = FindOrder(staff[i])) courier->OnReceiveOneOrder(order);
  }
  for (const TempCourierEntry& entry :
       ParseTempCouriers(CommonSceneData::GetDeliveryCenterTmpStaffTimeInfo(belong_zone_id_),
                         center_cfg_.TempStaffMaxCount())) {
    // The seconds left are passed on, so a temporary courier resumes its stay instead of starting
    // a new one.
    const Ref<DeliveryStaffStateData> courier =
        SpawnOneStaffInternal(true, entry.slot, entry.seconds);
    if (!courier) continue;
    if (const DeliveryOrder order = FindOrder(entry.order_id)) courier->OnReceiveOneOrder(order);
  }

  purchase_facility_ids_ = StockedShops(center_cfg_.ZoneLevel());
  RefreshStateFlag();
}

DeliveryOrder DeliveryCenterBuild::FindOrder(const std::string& order_id) const {
  const auto found = std::ranges::find(orders_, order_id, [](const DeliveryOrder& order) {
    return std::string_view(order->OrderId);
  });
  return found == orders_.end() ? nullptr : *found;
}

void DeliveryCenterBuild::ShowMarker(const DeliveryOrder& order) const {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  // With no room manager or no anchor for the room there is no marker, but the order itself goes
  // on.
  const Ref<Object> anchor = rooms ? rooms->GetDeliveryStateTransByRoomID(order->RoomId) : nullptr;
  if (anchor) RoomDeliveryStateShowPool::ShowAtPos(anchor, order);
}

// Orders

FacilityRow DeliveryCenterBuild::ShopRowOfGoods(int goods_id) const {
  for (const int id : purchase_facility_ids_) {
    if (const FacilityRow row = FacilityReps().GetByPK(id); row && row.DeliveryGoods() == goods_id)
      return row;
  }
  return {};
}

Ref<FacilityBuild> DeliveryCenterBuild::ShopOfGoods(int goods_id) const {
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  const FacilityRow row = ShopRowOfGoods(goods_id);
  // The row only gives the shop's type. The building is then looked up by that type, so a shop in
  // the table that is not in the scene gives null.
  return shops && row ? shops->GetFacilityBuildByFacilityType(row.FType()) : nullptr;
}

DeliveryCenterBuild::StockBlock DeliveryCenterBuild::WhatBlocksStock(int goods_id) const {
  const Ref<FacilityBuild> shop = ShopOfGoods(goods_id);
  if (!shop) return StockBlock::NoShop;
  return shop->IsFacilityAvailable() ? StockBlock::None : StockBlock::NoStaff;
}

// True as soon as one stocked shop stands and is available, even if the others are not.
bool DeliveryCenterBuild::CanBuyStock() const {
  return std::ranges::any_of(purchase_facility_ids_, [this](int id) {
    const FacilityRow row = FacilityReps().GetByPK(id);
    return row && WhatBlocksStock(row.DeliveryGoods()) == StockBlock::None;
  });
}

// Three things must hold: a shop of this type stands, its row names goods, and this depot stocks
// the same goods. The goods are compared rather than the shop ids, so a row of another id naming
// the same goods will do.
bool DeliveryCenterBuild::CanServe(EFacilityType type) const {
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  if (!center_cfg_ || !shops || !shops->GetFacilityBuildByFacilityType(type)) return false;
  const int goods = FacilityManager::GetFacilityCfgByFacilityType(type).DeliveryGoods();
  return goods > 0 && std::ranges::any_of(purchase_facility_ids_, [goods](int id) {
           return FacilityReps().GetByPK(id).DeliveryGoods() == goods;
         });
}

void DeliveryCenterBuild::GenerateOneOrder(const Ref<RenterStateData>& tenant, EFacilityType type) {
  if (!center_cfg_ || !tenant) return;
  const FacilityRow facility = FacilityManager::GetFacilityCfgByFacilityType(type);
  const DeliveryGoodsRow goods =
      facility ? DeliveryGoodsPoReps().GetByPK(facility.DeliveryGoods()) : DeliveryGoodsRow();
  // A shop type without a row, or whose goods have no row, makes no order at all.
  if (!goods) return;
  const Ref<DeliveryCenterManager> manager = DeliveryCenterManager::Instance();
  const int factor = manager ? manager->GetBuyCountFactor(facility.Id()) : 100;
  const int quantity = DeliveryQuantity(goods.GoodsCount(), factor);

  auto order = std::make_shared<DeliveryOrderInfo>();
  // The id is made from the zone of the tenant's room, the tenant's id and the game time, so
  // orders by one tenant at different times can be told apart.
  order->OrderId = DeliveryOrderId(ZoneOfRoom(tenant->RoomID()), tenant->UniqueID(),
                                   TimeManager::Instance().GetTotalTimeOfGame());
  order->BelongDeliveryCenterBuild = this;
  order->RenterCareerType = tenant->Career();
  const auto& record = tenant->CurRenterSpawnData();
  order->RenterSkinName = record ? record->skin_name : "1";
  order->RenterName = tenant->RenterName();
  order->State = DeliveryOrderState::WaitingDelivery;
  order->LeftTime = center_cfg_.OrderWaitingTime();
  order->NeedGoodsId = goods.Id();
  order->NeedGoodsCount = quantity;
  order->RoomId = tenant->RoomID();
  // The price is fixed now for the whole quantity, and this stored figure is what CompleteOneOrder
  // pays: 3 goods at 20 each pay 60.
  order->Price = DeliveryCenterManager::GetGoodsUnitPrice(type) * quantity;
  order->UniqueId = tenant->UniqueID();
  // The details are saved before the list that names them, so a saved id has its details to be
  // restored from.
  order->SaveInfo();
  orders_.push_back(order);
  SaveAllInProgressOrderList();
  ShowMarker(order);
}

// An order counts only while its remaining time passes IsFreshOrder against the depot's full
// waiting time, so an older order by the same tenant does not make this true.
bool DeliveryCenterBuild::HasGenerateOneOrder(const Ref<RenterStateData>& tenant) const {
  if (!center_cfg_ || !tenant) return false;
  return std::ranges::any_of(orders_, [&](const DeliveryOrder& order) {
    return order->UniqueId == tenant->UniqueID() &&
           IsFreshOrder(center_cfg_.OrderWaitingTime(), order->LeftTime);
  });
}

bool DeliveryCenterBuild::TryReceiveDeliveryOrder(const DeliveryOrder& order) {
  Ref<DeliveryStaffStateData> courier;
  // The order decides whether it can go, and the same call fills in the courier that will carry
  // it. For any other answer nothing has been changed yet.
  if (order->GetOrderWaitingSubState(courier) != DeliveryOrderWaitingSubState::CanDelivery) {
    return false;
  }
  for (auto& [goods, count] : stock_) {
    // Goods leave the stock at dispatch, not on arrival, so the next order in the same tick sees
    // what is left: 10 in stock and 4 needed leaves 6.
    if (goods == order->NeedGoodsId) count -= order->NeedGoodsCount;
  }
  SaveDeliveryCenterStock();
  order->SetState(DeliveryOrderState::Delivery);
  courier->OnReceiveOneOrder(order);
  // Saved after the handover, because the text is built from each courier's CurOrderInfo. The two
  // kinds of courier have separate texts, and only the one that changed is written.
  if (courier->IsTmpStaff()) {
    SaveDeliveryCenterTmpStaffInfo();
  } else {
    SaveDeliveryCenterStaffInfo();
  }
  return true;
}

void DeliveryCenterBuild::CompleteOneOrder(const DeliveryOrder& order, bool from_temp_staff) {
  // Searched from the newest order back and matched by id, so another object with the same id also
  // counts.
  const auto found = std::find_if(orders_.rbegin(), orders_.rend(), [&](const DeliveryOrder& each) {
    return each->OrderId == order->OrderId;
  });
  // Payment depends on the order still being listed. Completing it again finds nothing and pays
  // nothing, though the tenant may still talk below.
  if (found != orders_.rend()) {
    // A reverse iterator's base is one place past its element, so it is advanced first. With three
    // orders and a match on the last, base alone would be the end, while next gives index 2.
    orders_.erase(std::next(found).base());
    order->SetState(DeliveryOrderState::DeliverySuccess);
    order->Clear();
    SaveAllInProgressOrderList();
    if (const Ref<GameManager> session = GameManager::Instance()) {
      session->RefreshCoin(static_cast<float>(order->Price), GoldReason::DeliveryOrder);
    }
    const Ref<DeliveryStaffStateData> courier = order->StaffData;
    if (courier && order->Price > 0) {
      EffectMoneyBombNum::ShowAt(courier->GetObject().Position() + Vec2(0, 2))
          ->Init(static_cast<float>(order->Price));
    }
    SoundManager::PlaySound("UI/UI_coin_facility");
  }
  if (!from_temp_staff) SaveDeliveryCenterStaffInfo();
  const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance();
  // The tenant may be gone by now; the delivery is still complete, just without a remark.
  if (const Ref<RenterStateData> tenant = order->GetRenterStateData(); tenant && talk) {
    talk->ShowDeliverySuccessTalking(
        tenant, FacilityManager::GetFacilityTypeByDeliveryGood(order->NeedGoodsId));
  }
}

void DeliveryCenterBuild::DropOrder(const DeliveryOrder& order) {
  // Compares pointers, not ids: it removes this very object, unlike the search in
  // CompleteOneOrder.
  std::erase(orders_, order);
  order->Clear();
  order->State = DeliveryOrderState::TimeOut;
  SaveAllInProgressOrderList();
}

// The tick

void DeliveryCenterBuild::OnUpdate() {
  // Unscaled time keeps the tick at the same pace whatever the game's speed. The remainder is
  // dropped: frames of 0.4 reach 1.2 on the third, and counting starts again from 0.
  check_time_ += Clock::UnscaledDelta();
  if (check_time_ < 1) return;
  check_time_ = 0;
  RefreshStatus();
}

void DeliveryCenterBuild::RefreshStatus() {
  // Nothing ages while an advertisement plays or the player is away: a trip that ended then would
  // go unpaid.
  if (OrvADSManager::AdsShowing() || GameManager::PlayerIsIdle() || !center_cfg_) return;
  bool timed_out = false;
  // Walks a copy, since orders that time out are erased from orders_ inside the loop. Earlier
  // orders get the first chance at stock and couriers, and one dispatched in this tick does not
  // age in it.
  for (const DeliveryOrder& order : std::vector(orders_)) {
    if (TryReceiveDeliveryOrder(order)) continue;
    order->RefreshLeftTime();
    if (order->CheckOrderIsTimeOut()) {
      order->Clear();
      std::erase(orders_, order);
      timed_out = true;
    }
  }
  // One save after the loop covers every order that timed out in this tick.
  if (timed_out) SaveAllInProgressOrderList();

  // Slots are collected first and erased afterwards, because erasing an entry while the loop
  // stands on it would invalidate its iterator. A slot whose courier object has vanished is freed
  // in the same way.
  std::vector<int> gone;
  for (const auto& [slot, courier] : temp_staff_) {
    if (!courier) {
      gone.push_back(slot);
      continue;
    }
    courier->RefreshStaffExistTime();
    if (courier->CheckStaffIsNotAvailable()) gone.push_back(slot);
  }
  for (const int slot : gone) temp_staff_.erase(slot);
  if (!gone.empty()) SaveDeliveryCenterTmpStaffInfo();
  RefreshStateFlag();
}

// Couriers

Ref<DeliveryStaffStateData> DeliveryCenterBuild::SpawnOneStaff(bool temp, int index, int seconds) {
  const Ref<DeliveryStaffStateData> courier = SpawnOneStaffInternal(temp, index, seconds);
  if (courier && temp) SaveDeliveryCenterTmpStaffInfo();
  if (courier && !temp) SaveDeliveryCenterStaffInfo();
  return courier;
}

Ref<DeliveryStaffStateData> DeliveryCenterBuild::SpawnOneStaffInternal(bool temp, int index,
                                                                       int seconds) {
  if (!center_cfg_) return nullptr;
  if (temp) {
    if (std::ssize(temp_staff_) >= center_cfg_.TempStaffMaxCount()) return nullptr;
    // Temporary slots count from 1 up to the table's limit, and a taken slot is refused rather
    // than replaced.
    if (index < 1 || index > center_cfg_.TempStaffMaxCount() || temp_staff_.contains(index)) {
      return nullptr;
    }
  } else if (std::ssize(staff_) >= center_cfg_.StaffMaxCount()) {
    return nullptr;
  }
  // A temporary courier given no positive time gets the table's full stay; a permanent one carries
  // -1 instead of a time.
  const int stay = temp ? (seconds > 0 ? seconds : center_cfg_.TempStaffExsitTime()) : -1;
  const Ref<DeliveryStaffStateData> courier = SpawnOneDeliveryStaff(
      temp ? center_cfg_.TempStaffPrefabPath() : center_cfg_.StaffPrefabPath(), stay, index);
  if (!courier) return nullptr;
  courier->StayInCenterPos = staff_trans_ ? staff_trans_->Position() : GetObject().Position();
  const auto& mounts = temp ? temp_staff_pickup_motor_trans_ : staff_pickup_motor_trans_;
  const auto& bikes = temp ? temp_motor_parent_trans_ : motor_parent_trans_;
  // Turns the slot into a list index: temporary slot 1 uses place 0. A permanent courier takes the
  // next place by the number already there, so this must be read before it is added to staff_.
  const int at = temp ? index - 1 : std::ssize(staff_);
  // With fewer places in the scene than couriers, the extra ones are still made and simply get no
  // place assigned.
  if (at >= 0 && at < std::ssize(mounts)) courier->PickupMotorTrans = mounts[at];
  if (at >= 0 && at < std::ssize(bikes)) courier->MotorParentTrans = bikes[at];
  if (temp) {
    temp_staff_[index] = courier;
  } else {
    staff_.push_back(courier);
  }
  courier->SetDeliveryCenterMotorState(true);
  return courier;
}

Ref<DeliveryStaffStateData> DeliveryCenterBuild::SpawnOneDeliveryStaff(const std::string& path,
                                                                       int seconds, int index) {
  const Template made = Template::Find(path);
  if (!made) {
    LogError("no courier template {}", path);
    return nullptr;
  }
  const Ref<Object> object =
      made.Instantiate(staff_trans_ ? staff_trans_ : Ref<Object>(&GetObject()));
  object->SetLocalPosition(Vec2(0));
  const Ref<DeliveryStaffStateData> courier = object->Get<DeliveryStaffStateData>();
  if (!courier) {
    // The instance is already in the scene, so one without the courier component is destroyed
    // rather than left standing there.
    object->Destroy();
    return nullptr;
  }
  // Owner, time and index are set before Init, so they are in place when it runs.
  courier->OwnerCenterBuild = this;
  courier->StaffExistTime = seconds;
  courier->StaffIndex = index;
  courier->Init();
  return courier;
}

// Temporary couriers go first; a permanent one is chosen only when none of them is idle.
Ref<DeliveryStaffStateData> DeliveryCenterBuild::GetOneAvailableDeliverStaff() const {
  const Ref<DeliveryStaffStateData> temp = GetOneIdleStaffTemp();
  return temp ? temp : GetOneIdleStaff();
}

Ref<DeliveryStaffStateData> DeliveryCenterBuild::GetOneIdleStaffTemp() const {
  for (const auto& [slot, courier] : temp_staff_) {
    if (courier && courier->CurStateType == DeliveryStaffStateType::Idle) return courier;
  }
  return nullptr;
}

Ref<DeliveryStaffStateData> DeliveryCenterBuild::GetOneIdleStaff() const {
  for (const Ref<DeliveryStaffStateData>& courier : staff_) {
    if (courier && courier->CurStateType == DeliveryStaffStateType::Idle) return courier;
  }
  return nullptr;
}

// Counts entries, including one whose courier object has vanished but has not been removed yet;
// the idle count below skips those.
int DeliveryCenterBuild::GetCurrentAllStaffCount() const {
  return static_cast<int>(staff_.size() + temp_staff_.size());
}

int DeliveryCenterBuild::GetCurrentAllIdleStaffCount() const {
  int idle = 0;
  for (const auto& [slot, courier] : temp_staff_) {
    idle += courier && courier->CurStateType == DeliveryStaffStateType::Idle;
  }
  for (const Ref<DeliveryStaffStateData>& courier : staff_) {
    idle += courier && courier->CurStateType == DeliveryStaffStateType::Idle;
  }
  return idle;
}

// Stock

void DeliveryCenterBuild::AddStockItem(int goods_id, int count) {
  const auto kind = std::ranges::find(stock_, goods_id, &std::pair<int, int>::first);
  // Goods new to the depot get an entry of their own, and known goods are added to: 5 and then 3
  // of the same goods make one entry of 8.
  if (kind == stock_.end()) {
    stock_.emplace_back(goods_id, count);
  } else {
    kind->second += count;
  }
  SaveDeliveryCenterStock();
}

bool DeliveryCenterBuild::IsCenterBuildNotEnoughStock() const {
  // Reads the waiting state stored in each order, without working it out again.
  return std::ranges::any_of(orders_, [](const DeliveryOrder& order) {
    return order->WaitingSubState == DeliveryOrderWaitingSubState::NotEnoughStock;
  });
}

void DeliveryCenterBuild::RefreshStateFlag() {
  const std::string name(
      CentreFlagAnimation(IsCenterBuildNotEnoughStock(), IsCenterBuildNoStaff()));
  // The flag is touched only when its animation changes, so a loop is not restarted every tick.
  // flag_known_ lets the first call through even if the name is empty, which is how the flag gets
  // hidden at the start.
  if (flag_known_ && name == last_animation_name_) return;
  flag_known_ = true;
  last_animation_name_ = name;
  if (!center_state_flag_) return;
  center_state_flag_->GetObject().SetActive(!name.empty());
  if (!name.empty()) center_state_flag_->Loop(name);
}

// Saving

void DeliveryCenterBuild::SaveDeliveryCenterStock() {
  CommonSceneData::SetDeliveryCenterStock(belong_zone_id_, DeliveryStockText(stock_));
  // Emitted after the save, so a listener that reads the saved stock gets the new figures.
  CenterStockChangedCallback.Emit();
}

void DeliveryCenterBuild::SaveDeliveryCenterStaffInfo() {
  std::string text;
  for (const Ref<DeliveryStaffStateData>& courier : staff_) {
    const DeliveryOrder order = courier ? courier->CurOrderInfo : nullptr;
    // Each courier writes one entry, with "-1" when it has no order. An empty entry would be
    // dropped on loading and lose the courier: two couriers, the second without an order, give the
    // first one's id followed by "|-1".
    text += (text.empty() ? "" : "|") + (order ? order->OrderId : std::string("-1"));
  }
  CommonSceneData::SetDeliveryCenterStaffInfo(belong_zone_id_, text);
  CenterStaffChangedCallback.Emit();
}

void DeliveryCenterBuild::SaveDeliveryCenterTmpStaffInfo() {
  std::vector<TempCourierEntry> entries;
  for (const auto& [slot, courier] : temp_staff_) {
    if (!courier) continue;
    const DeliveryOrder order = courier->CurOrderInfo;
    // The slot is saved as well, since it decides which places the courier gets when it is
    // restored.
    entries.push_back({slot, courier->StaffExistTime, order ? order->OrderId : "-1"});
  }
  CommonSceneData::SetDeliveryCenterTmpStaffTimeInfo(belong_zone_id_, TempCouriersText(entries));
  CenterStaffChangedCallback.Emit();
}

void DeliveryCenterBuild::SaveAllInProgressOrderList() {
  std::string text;
  for (const DeliveryOrder& order : orders_) text += (text.empty() ? "" : "|") + order->OrderId;
  CommonSceneData::SetDeliveryCenterAllOrderList(belong_zone_id_, text);
  // The order panel is refreshed only if one exists and belongs to this depot; another depot's
  // panel is left as it is.
  if (!DeliveryCenterUI::InstanceIsNull()) {
    const Ref<DeliveryCenterUI> panel = DeliveryCenterUI::Instance();
    if (panel->OwnerCenterBuild() == this) panel->InitOrderUI();
  }
}

// Taps

void DeliveryCenterBuild::OpenDeliveryCenterUI() {
  if (!center_cfg_) return;
  DeliveryCenterUI::Instance()->InitUI(this, center_cfg_);
}

// A guide step opens the panel directly, without the tests that a tap goes through.
void DeliveryCenterBuild::OnGuideTargetClick(int step) {
  if (step == kGuideOpensCentre) OpenDeliveryCenterUI();
}

void DeliveryCenterBuild::OnPress() { mouse_position_ = Input::PointerPosition(); }

void DeliveryCenterBuild::OnRelease() {
  if (Input::PointerCancelled() || PanelBlocksWorld()) return;
  const Ref<GameManager> session = GameManager::Instance();
  // Taps are ignored while the depot's zone is beyond the opened ones: with zone 2 opened, a depot
  // in zone 3 does not respond.
  if (session && session->CurSceneOpenedZoneID() < belong_zone_id_) return;
  if (LC_Helper::IsOverUIGameObject()) return;
  if (InGazeMode()) return;
  // A release too far from where the press began is a drag of the view, not a tap.
  if (glm::distance(Input::PointerPosition(), mouse_position_) > Input::kWorldTapSlack) return;
  OpenDeliveryCenterUI();
}

}  // namespace doorstep
