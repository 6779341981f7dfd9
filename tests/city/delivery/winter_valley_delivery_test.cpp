// Winter Valley's own depots: an order of its first zone, ridden out over the valley's grid.

#include <set>

#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_staff.h"
#include "city/prosperity/prosperity_level_info.h"
#include "core/session/game_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_build_ui.h"
#include "facilities/registry/facility_manager.h"
#include "platform/render/collider.h"
#include "platform/render/sprite_renderer.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/venues.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"

namespace doorstep {
namespace {

class WinterValleyDeliveryTest : public DistrictTest {
 protected:
  WinterValleyDeliveryTest() {
    options_.scene = "Scene4_new";
    options_.prefs = {{"bFirstEnterGame", 1},     {"GuideInfo", -1},
                      {"CurrentSceneID", 4},      {"GetMaxSceneIDKey", 4},
                      {"scene4open_zone_id", 12}, {"WeatherDeliveryGuideInfo", 1}};
  }
};

// A depot stocks only its own zone's shop rows; the valley gives each shop type a row in every
// zone, naming the same goods, so that a tenant of any zone orders what its own depot can stock.
// None of those rows that stand on no plot is offered for building or listed.
TEST_F(WinterValleyDeliveryTest, EachZonesOrderIsRiddenToTheDoorByItsOwnDepot) {
  Start();
  SaveFullDistrict();
  SaveEveryVenue();
  Restart();
  StaffEveryVenue();
  Play("wait 1");
  const Ref<DeliveryCenterManager> manager = DeliveryCenterManager::Instance();
  ASSERT_TRUE(manager && manager->HasInit());
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  std::set<int> listed;
  for (const auto& [level, info] : BuildProsperityLevelMap()) {
    listed.insert(info.new_facility_list.begin(), info.new_facility_list.end());
    listed.insert(info.upgrade_facility_list.begin(), info.upgrade_facility_list.end());
  }
  for (const ESlotType plot : {ESlotType::Medium, ESlotType::Big}) {
    for (const BuildFacilityInfoData& kind : FacilityBuildUI::CanBuildFacilities(plot)) {
      listed.insert(kind.IdList.begin(), kind.IdList.end());
    }
  }
  int stand_ins = 0;
  for (const FacilityRow& row : FacilityReps()) {
    if (row.SceneId() != 4 || row.SlotId() != 0) continue;
    ++stand_ins;
    EXPECT_FALSE(shops->GetFacilitySlotBySlotId(row.SlotId())) << row.Id();
    EXPECT_FALSE(listed.contains(row.Id())) << row.Id() << " is never offered or listed";
    EXPECT_FALSE(shops->IsExitSpecificTypeFacility(row.FType()) &&
                 shops->GetFacilityBuildByFacilityType(row.FType())->FacilityId() == row.Id())
        << row.Id() << " is never built";
    EXPECT_EQ(row.DeliveryGoods(),
              FacilityManager::GetFacilityCfgByFacilityType(row.FType()).DeliveryGoods());
  }
  EXPECT_EQ(stand_ins, 2 * DeliveryGoodsPoReps().Count()) << "each type in the two other zones";

  for (const int zone : {10, 11, 12}) {
    SCOPED_TRACE(zone);
    const Ref<DeliveryCenterBuild> centre = manager->CenterOfZone(zone);
    ASSERT_TRUE(centre && centre->CenterCfg());
    std::set<int> stocked;
    for (const int id : centre->PurchaseFacilityIDList()) {
      const FacilityRow shop = FacilityReps().GetByPK(id);
      EXPECT_EQ(shop.ZoneLevel(), zone) << "its own zone's rows";
      stocked.insert(shop.DeliveryGoods());
    }
    EXPECT_EQ(std::ssize(stocked), DeliveryGoodsPoReps().Count()) << "every goods of the valley";

    Ref<RenterStateData> tenant;
    for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
      if (room->belong_zone_id == zone && !room->Renters().empty())
        tenant = room->Renters().front();
      if (tenant) break;
    }
    ASSERT_TRUE(tenant);
    // Whatever the tenants ordered meanwhile waits: this depot has no courier yet.
    for (const DeliveryOrder& order : std::vector(centre->AllInProgressOrderList())) {
      centre->DropOrder(order);
    }
    // Goods of a shop that stands in another zone: the order still comes to this depot.
    FacilityRow shop;
    for (const FacilityRow& row : FacilityReps()) {
      if (row.SceneId() == 4 && row.SlotId() != 0 && row.ZoneLevel() != zone) shop = row;
      if (shop) break;
    }
    ASSERT_TRUE(shop);
    centre->AddStockItem(shop.DeliveryGoods(), 10);
    manager->GenerateOneOrder(tenant, shop.FType());
    ASSERT_EQ(centre->AllInProgressOrderList().size(), 1u);
    const DeliveryOrder order = centre->AllInProgressOrderList().front();
    EXPECT_EQ(order->NeedGoodsId, shop.DeliveryGoods());
    const Ref<DeliveryStaffStateData> courier = centre->SpawnOneStaff(false, 0, -1);
    ASSERT_TRUE(courier);
    centre->RefreshStatus();
    ASSERT_EQ(order->StaffData, courier);

    bool rode = false;
    const float before = GameManager::Instance()->GetCoin();
    ASSERT_TRUE(Within(600, [&] {
      rode = rode || courier->IsInMotor;
      return order->State == DeliveryOrderState::DeliverySuccess;
    }));
    EXPECT_TRUE(rode) << "on its scooter";
    EXPECT_GE(GameManager::Instance()->GetCoin(), before + order->Price - 1);
    ASSERT_TRUE(Within(600, [&] { return courier->CurStateType == DeliveryStaffStateType::Idle; }));
    EXPECT_LT(glm::distance(courier->Position(), courier->StayInCenterPos), 0.5f) << "back home";
  }
}

// A depot answers a tap anywhere on its picture, roof and all, as a building does.
TEST_F(WinterValleyDeliveryTest, EachDepotsWholePictureTakesItsTaps) {
  Start();
  for (const auto& [zone, centre] : DeliveryCenterManager::Instance()->AllDeliverCenterInfo()) {
    const Ref<Object> front = centre->GetObject().Find("Center");
    ASSERT_TRUE(front) << zone;
    const std::optional<Rect> picture = front->Get<SpriteRenderer>()->WorldBounds();
    ASSERT_TRUE(picture) << zone;
    const Rect taps = front->Get<Collider>()->WorldBounds();
    for (const Vec2 corner : {picture->min, picture->max}) {
      EXPECT_LT(glm::distance(glm::clamp(corner, taps.min, taps.max), corner), 0.05f) << zone;
    }
  }
}

}  // namespace
}  // namespace doorstep
