// Winter Valley's own depots: an order of its first zone, ridden out over the valley's grid.

#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_staff.h"
#include "core/session/game_manager.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/venues.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"

namespace doorstep {
namespace {

constexpr int kFirstZone = 10;

class WinterValleyDeliveryTest : public DistrictTest {
 protected:
  WinterValleyDeliveryTest() {
    options_.scene = "Scene4_new";
    options_.prefs = {{"bFirstEnterGame", 1},     {"GuideInfo", -1},
                      {"CurrentSceneID", 4},      {"GetMaxSceneIDKey", 4},
                      {"scene4open_zone_id", 10}, {"WeatherDeliveryGuideInfo", 1}};
  }
};

TEST_F(WinterValleyDeliveryTest, EachZoneHasItsDepotAndAnOrderIsRiddenToTheDoor) {
  Start();
  SaveFullDistrict(kFirstZone);
  SaveEveryVenue();
  Restart();
  StaffEveryVenue();
  Play("wait 1");
  const Ref<DeliveryCenterManager> manager = DeliveryCenterManager::Instance();
  ASSERT_TRUE(manager && manager->HasInit());
  for (const int zone : {10, 11, 12}) {
    const Ref<DeliveryCenterBuild> centre = manager->CenterOfZone(zone);
    ASSERT_TRUE(centre) << zone;
    EXPECT_TRUE(centre->CenterCfg()) << zone;
    EXPECT_EQ(centre->PurchaseFacilityIDList().size(), DeliveryGoodsPoReps().Count())
        << "every depot stocks all the valley's goods";
  }

  const Ref<DeliveryCenterBuild> centre = manager->CenterOfZone(kFirstZone);
  Ref<RenterStateData> tenant;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (!room->Renters().empty()) tenant = room->Renters().front();
    if (tenant) break;
  }
  ASSERT_TRUE(tenant);
  // Whatever the tenants ordered meanwhile waits: this depot has no courier yet.
  for (const DeliveryOrder& order : std::vector(centre->AllInProgressOrderList())) {
    centre->DropOrder(order);
  }
  const FacilityRow shop = FacilityReps().GetByPK(centre->PurchaseFacilityIDList().front());
  centre->AddStockItem(shop.DeliveryGoods(), 10);
  manager->GenerateOneOrder(tenant, shop.FType());
  ASSERT_EQ(centre->AllInProgressOrderList().size(), 1u);
  const DeliveryOrder order = centre->AllInProgressOrderList().front();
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

}  // namespace
}  // namespace doorstep
