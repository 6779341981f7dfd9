#pragma once

#include <string>

#include "city/delivery/delivery_center_build.h"
#include "city/delivery/events/delivery_event_for_weather.h"
#include "platform/base/ordered_map.h"
#include "ui/base/singleton.h"

namespace doorstep {

class DeliveryGoodsRow;
class RenterStateData;
class Sprite;

// The delivery service of a district with centres, one to a zone: tenants order from it instead
// of going out, as often as the weather says; it keeps the weather's demand event and opens its
// news at the first quiet moment, and it raises the HUD's flag while some order lacks stock. Its
// being in a scene makes that scene's days have weather.
class DeliveryCenterManager final : public SingletonNoNewScript<DeliveryCenterManager> {
 public:
  // Never searches, for every tenant's outing asks: it is cached as it is made.
  static Ref<DeliveryCenterManager> Instance() { return Cached(); }

  bool HasInit() const { return has_init_; }
  // At every reset of the clock: the event from the saved game, then the weather.
  void Init();

  // The last to register for a zone is the one tenants reach.
  void RegisterCenter(int zone_id, Ref<DeliveryCenterBuild> centre);
  const OrderedMap<int, Ref<DeliveryCenterBuild>>& AllDeliverCenterInfo() const { return centres_; }
  Ref<DeliveryCenterBuild> CenterOfZone(int zone_id) const;

  // That of the zone of the tenant's room, if it has one.
  Ref<DeliveryCenterBuild> CenterOfTenant(const Ref<RenterStateData>& tenant) const;

  // A tenant about to go out to a shop of this type may stay in and order instead, if its centre
  // could fill the order. True when it stays at home.
  bool OrderInstead(const Ref<RenterStateData>& tenant, EFacilityType type);
  void GenerateOneOrder(const Ref<RenterStateData>& tenant, EFacilityType type);
  bool HasGenerateOneOrder(const Ref<RenterStateData>& tenant) const;

  // Coins for one unit of the goods that stand for the type: the built shop's price a visitor,
  // else that of its first piece.
  static int GetGoodsUnitPrice(EFacilityType type);
  static Sprite GetGoodsSprite(const DeliveryGoodsRow& goods);
  // The district's demand event, or none (id -1).
  static const DeliveryEventForWeather& CurrentDeliveryEvent();
  // The demand event's factor in percent for a shop's row; 100 without one.
  int GetBuyCountFactor(int facility_id) const;

  Ref<DeliveryCenterBuild> GetOneNotEnoughStockCenterBuild() const;
  // The camera goes to the first centre short of stock, and its panel opens.
  void OnNotEnoughGoodsBtnClick() const;

 private:
  int CreationOrder() const override { return -400; }
  void OnCreate() override { Cached() = this; }
  void OnUpdate() override;
  // The order chance of the day's weather, in percent.
  static int OrderChance();

  OrderedMap<int, Ref<DeliveryCenterBuild>> centres_;
  bool has_init_ = false;
  bool goods_flag_shown_ = false;
  float check_time_ = 1;
};

}  // namespace doorstep
