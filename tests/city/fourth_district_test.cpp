#include <algorithm>
#include <vector>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/rich_man/rich_man_manager.h"
#include "characters/rich_man/rich_man_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "characters/vehicle/car_state_data.h"
#include "city/environment/env_seagulls.h"
#include "city/supply/supply_rooms.h"
#include "city/weather/weather_system_manager.h"
#include "config/districts.h"
#include "core/session/time_manager.h"
#include "platform/base/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/stage.h"
#include "rooms/recruiting/contract.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/district_test.h"
#include "support/weather_days.h"

namespace doorstep {
namespace {

constexpr int kFirstRoom = 100000;
constexpr int kCourier = 1077;
constexpr int kLakeGulls = 10011;  // The valley's gull corner, in its first zone.

// Winter Valley is entered straight away, its first zone open, as a player arrives.
class FourthDistrictTest : public DistrictTest {
 protected:
  FourthDistrictTest() {
    options_.scene = "Scene4_new";
    options_.prefs = {{"bFirstEnterGame", 1},     {"GuideInfo", -1},
                      {"CurrentSceneID", 4},      {"GetMaxSceneIDKey", 4},
                      {"scene4open_zone_id", 10}, {"WeatherDeliveryGuideInfo", 1}};
  }
  static Ref<CarStateData> Bus() {
    const Ref<Object> tenants = StateCommonPathfindingPoints::Instance()->renter_parent_trans;
    for (const Ref<Object>& child : tenants->Children()) {
      if (const Ref<CarStateData> vehicle = child->Get<CarStateData>()) return vehicle;
    }
    return nullptr;
  }
  // Moves the clock on to the next day of the cycle with this weather, and lets it change.
  static void WeatherTurns(EWeatherType weather) { TurnTheWeatherTo(weather, 1); }
};

TEST_F(FourthDistrictTest, HasItsRoomsSupplyRoomsBusStopsAndACentreLotInEachZone) {
  Start();
  const RoomManager& rooms = *RoomManager::Instance();
  for (int id = kFirstRoom; id < kFirstRoom + 24; ++id) {
    const Ref<RoomInfo> room = rooms.GetRoomByID(id);
    ASSERT_TRUE(room) << id;
    // Where a courier rings.
    EXPECT_TRUE(room->GetObject().Find("Anchors/Delivery")) << id;
  }
  const BigSceneRow district = FindDistrict(4);
  Play("wait 1");
  ASSERT_TRUE(FindOfType<WaterRoomInfo>() && FindOfType<ElectricRoomInfo>());
  EXPECT_EQ(FindOfType<WaterRoomInfo>()->RoomID(), district.WaterRoomId());
  EXPECT_EQ(FindOfType<ElectricRoomInfo>()->RoomID(), district.ElectricRoomId());
  EXPECT_EQ(StateCommonPathfindingPoints::Instance()->take_renter_vehicle_trans.size(),
            district.ZoneIdList().size());
  // The guide finds the first centre by this path; each zone has one.
  for (const char* path : {"DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center",
                           "DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter2/Center",
                           "DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter3/Center"}) {
    EXPECT_TRUE(Find(path)) << path;
  }
}

TEST_F(FourthDistrictTest, ThePostBusBringsTheNewTenantsWhoCheckIn) {
  Start();
  const Ref<RoomInfo> room = RoomManager::Instance()->GetRoomByID(kFirstRoom);
  Contract contract(room);
  contract.AddCandidate(kCourier);
  contract.Sign();
  const Ref<CarStateData> bus = Bus();
  ASSERT_TRUE(bus);
  EXPECT_EQ(bus->GetObject().Name(), "Bus2(Clone)");
  ASSERT_EQ(room->GetRenterCount(), 1);
  ASSERT_TRUE(AllMovedIn({room->GetRenter(0)}));
  EXPECT_TRUE(Within(60, [] { return !Bus(); })) << "it drives off and is gone";
}

// He comes on foot in the evening, with no car or boat, from along the first lane to his place.
TEST_F(FourthDistrictTest, TheRichManWalksIn) {
  options_.prefs.emplace_back("OfflineTotalSecondscene4", "1198");
  Start();
  const Ref<RichManManager> manager = RichManManager::Instance();
  ASSERT_TRUE(manager->CurRichMan());
  Play("wait-for MainUI/RichMan 150");
  EXPECT_EQ(manager->CurRichMan()->State(), RichManStateType::Working);
  EXPECT_FALSE(manager->CurRichManCar());
  EXPECT_FALSE(manager->CurRichManBoat());
}

// The gulls come to the frozen lake, brought by the valley's own gull corner, and every one of
// them leaves within the hour once heavy snow sets in.
TEST_F(FourthDistrictTest, GullsComeToTheLakeAndLeaveInHeavySnow) {
  Start();
  EXPECT_EQ(EnvSeagullIManager::GullParkId(), kLakeGulls);
  const auto spots = Find("Seagulls")->GetAllInChildren<EnvSeagullItem>();
  ASSERT_FALSE(spots.empty());
  WeatherTurns(EWeatherType::Sun);
  const auto present = [&] { return std::ranges::count_if(spots, &EnvSeagullItem::Appeared); };
  ASSERT_TRUE(Within(12 * 60, [&] { return present() > 0; }));
  WeatherTurns(EWeatherType::BigSnow);
  // Those there as it sets in have all left within the hour, though others may land meanwhile.
  std::vector<bool> staying(spots.size());
  for (size_t i = 0; i < spots.size(); ++i) staying[i] = spots[i]->Appeared();
  EXPECT_TRUE(Within(70, [&] {
    for (size_t i = 0; i < spots.size(); ++i) staying[i] = staying[i] && spots[i]->Appeared();
    return std::ranges::none_of(staying, std::identity());
  }));
  // None stays while it lasts: one may land at an hour, and it flies off at the next.
  std::vector<double> landed(spots.size(), -1);
  Within(4 * 60, [&] {
    for (size_t i = 0; i < spots.size(); ++i) {
      if (!spots[i]->Appeared()) {
        landed[i] = -1;
      } else if (landed[i] < 0) {
        landed[i] = Clock::Now();
      } else {
        EXPECT_LT(Clock::Now() - landed[i], 70 * REAL_SECONDS_OF_ONE_MINUTE) << i;
      }
    }
    return false;
  });
}

}  // namespace
}  // namespace doorstep
