/*
 * Leads a tenant's request to a delivery centre: from the tenant to the room, from the room's row
 * to its zone, and from the zone to the centre registered there. Centres have to register before
 * tenants can reach them; until then the lookup gives null. The demand event is not a member but
 * shared state behind SceneDeliveryEvent(), which Init fills, GetBuyCountFactor reads and OnUpdate
 * steps for its news. About once a second OnUpdate also looks for a centre short of stock and
 * signals when the answer changes.
 */
#include "city/delivery/delivery_center_manager.h"

#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_events.h"
#include "city/delivery/events/delivery_event_choice.h"
#include "city/delivery/events/delivery_event_news.h"
#include "city/weather/weather_system_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/time_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/room.h"

namespace doorstep {
namespace {

constexpr int kSunnyOrderChance = 30;

}  // namespace

REGISTER_COMPONENT(DeliveryCenterManager);

void DeliveryCenterManager::Init() {
  const EventPlace place = EventPlace::Current();
  SceneDeliveryEvent().current = RestoreDeliveryEvent(place.scene_id, place.today);
  if (const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance()) weather->Init();
  has_init_ = true;
}

// The reference leads into shared state, so what it shows changes when Init runs again.
const DeliveryEventForWeather& DeliveryCenterManager::CurrentDeliveryEvent() {
  return SceneDeliveryEvent().current;
}

void DeliveryCenterManager::RegisterCenter(int zone_id, Ref<DeliveryCenterBuild> centre) {
  centres_[zone_id] = std::move(centre);
}

Ref<DeliveryCenterBuild> DeliveryCenterManager::CenterOfZone(int zone_id) const {
  return centres_.ValueOr(zone_id, nullptr);
}

// Orders

int DeliveryCenterManager::OrderChance() {
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  return weather ? weather->GetWeatherOrderDeliveryRatio() : kSunnyOrderChance;
}

// Null at any gap on the way: no tenant, a room without a table row, or a zone where no centre is
// registered. The two order methods below take null to mean that there is nothing to do or to
// report.
Ref<DeliveryCenterBuild> DeliveryCenterManager::CenterOfTenant(
    const Ref<RenterStateData>& tenant) const {
  const RoomRow room = tenant ? RoomReps().GetByPK(tenant->RoomID()) : RoomRow();
  return room ? CenterOfZone(room.Zone()) : nullptr;
}

bool DeliveryCenterManager::OrderInstead(const Ref<RenterStateData>& tenant, EFacilityType type) {
  if (!tenant) return false;
  // A tenant with a recent order stays in without another draw, so asking repeatedly does not pile
  // up orders.
  if (HasGenerateOneOrder(tenant)) return true;
  // An order that its centre could never fill, such as one from a shop not yet built, would only
  // wait and time out: the tenant goes out instead, and finds out for itself.
  const Ref<DeliveryCenterBuild> centre = CenterOfTenant(tenant);
  if (centre && !centre->CanServe(type)) return false;
  // With a chance of 30, draws of 0 to 29 place an order and 30 or more send the tenant out. A
  // chance of 0 lets no draw through.
  if (Random::Range(0, 100) >= OrderChance()) return false;
  GenerateOneOrder(tenant, type);
  return true;
}

void DeliveryCenterManager::GenerateOneOrder(const Ref<RenterStateData>& tenant,
                                             EFacilityType type) {
  if (const Ref<DeliveryCenterBuild> centre = CenterOfTenant(tenant)) {
    centre->GenerateOneOrder(tenant, type);
  }
}

bool DeliveryCenterManager::HasGenerateOneOrder(const Ref<RenterStateData>& tenant) const {
  const Ref<DeliveryCenterBuild> centre = CenterOfTenant(tenant);
  return centre && centre->HasGenerateOneOrder(tenant);
}

// A standing shop sets the price; the tables are read when there is none. A type without a row,
// without furniture or whose first piece has no row costs 0.
int DeliveryCenterManager::GetGoodsUnitPrice(EFacilityType type) {
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  if (const Ref<FacilityBuild> built =
          shops ? shops->GetFacilityBuildByFacilityType(type) : nullptr) {
    return built->GetBaseConsumeGold();
  }
  const FacilityRow facility = FacilityManager::GetFacilityCfgByFacilityType(type);
  if (!facility || facility.FurnitureList().empty()) return 0;
  const FacilityFurnitureRow piece = FacilityFurnitureReps().GetByPK(facility.FurnitureList()[0]);
  return piece ? piece.CoinPerPeson() : 0;
}

Sprite DeliveryCenterManager::GetGoodsSprite(const DeliveryGoodsRow& goods) {
  return goods ? Sprite::Load(goods.GoodsIcon()) : Sprite();
}

int DeliveryCenterManager::GetBuyCountFactor(int facility_id) const {
  return CurrentDeliveryEvent().GetBuyCountFactor(facility_id,
                                                  TimeManager::Instance().GetTotalDayOfGame());
}

// The HUD's flag

Ref<DeliveryCenterBuild> DeliveryCenterManager::GetOneNotEnoughStockCenterBuild() const {
  for (const auto& [zone, centre] : centres_) {
    if (centre && centre->IsCenterBuildNotEnoughStock()) return centre;
  }
  return nullptr;
}

// Searches afresh instead of relying on the flag, which may lag behind the stock by about a
// second. If no centre is short any more, the tap does nothing.
void DeliveryCenterManager::OnNotEnoughGoodsBtnClick() const {
  const Ref<DeliveryCenterBuild> centre = GetOneNotEnoughStockCenterBuild();
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  if (!centre || !camera) return;
  camera->MoveToPos(
      centre->GetObject().Position(),
      [centre] {
        // This runs when the camera move calls back, so the centre is tested again before its
        // panel opens.
        if (centre) centre->OpenDeliveryCenterUI();
      },
      true);
}

void DeliveryCenterManager::OnUpdate() {
  StepEventNews(SceneDeliveryEvent());
  check_time_ += Clock::UnscaledDelta();
  // The counter starts at 1, so the first update checks at once. Going back to 0 drops the
  // remainder: a frame that takes it from 0.9 to 1.2 starts the next wait at 0, not 0.2.
  if (check_time_ < 1) return;
  check_time_ = 0;
  const bool short_of_stock = GetOneNotEnoughStockCenterBuild() != nullptr;
  // Listeners hear of changes, not of each check. The flag starts out hidden, so the first signal
  // sent carries true.
  if (short_of_stock == goods_flag_shown_) return;
  goods_flag_shown_ = short_of_stock;
  DeliveryEvents::GoodsFlagChanged().Emit(short_of_stock);
}

}  // namespace doorstep
