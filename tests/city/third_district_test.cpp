#include <algorithm>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/rich_man/rich_man_manager.h"
#include "characters/rich_man/rich_man_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "characters/vehicle/car_state_data.h"
#include "city/environment/env_seagulls.h"
#include "city/supply/supply_rooms.h"
#include "config/districts.h"
#include "facilities/queue/outdoor_cafe.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/scene/object.h"
#include "platform/scene/stage.h"
#include "rooms/recruiting/contract.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/scene/zones.h"
#include "support/district_test.h"
#include "support/venues.h"

namespace doorstep {
namespace {

constexpr int kFirstRoom = 70000;
constexpr int kRemoteCoder = 1041;

// Sunset Bay is entered straight away, its first zone open, as a player arrives.
class ThirdDistrictTest : public DistrictTest {
 protected:
  ThirdDistrictTest() {
    options_.scene = "Scene3_new";
    options_.prefs = {{"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 3},
                      {"GetMaxSceneIDKey", 3}, {"scene3open_zone_id", 7}, {"Sunset_CityGuide", 1}};
  }
  static Ref<Object> Tenants() {
    return StateCommonPathfindingPoints::Instance()->renter_parent_trans;
  }
  static Ref<CarStateData> Ship() {
    for (const Ref<Object>& child : Tenants()->Children()) {
      if (const Ref<CarStateData> vehicle = child->Get<CarStateData>()) return vehicle;
    }
    return nullptr;
  }
};

TEST_F(ThirdDistrictTest, HasItsRoomsItsSupplyRoomsAndAFerryStopInEachZone) {
  Start();
  const RoomManager& rooms = *RoomManager::Instance();
  for (int id = kFirstRoom; id < kFirstRoom + 24; ++id) EXPECT_TRUE(rooms.GetRoomByID(id)) << id;
  const BigSceneRow district = FindDistrict(3);
  // The bay makes its own electricity: both supply rooms stand, and supply from the start.
  Play("wait 1");
  ASSERT_TRUE(FindOfType<WaterRoomInfo>() && FindOfType<ElectricRoomInfo>());
  EXPECT_EQ(FindOfType<WaterRoomInfo>()->RoomID(), district.WaterRoomId());
  EXPECT_EQ(FindOfType<ElectricRoomInfo>()->RoomID(), district.ElectricRoomId());
  EXPECT_GT(FindOfType<ElectricRoomInfo>()->GetSupplyElectric(), 0);
  EXPECT_EQ(StateCommonPathfindingPoints::Instance()->take_renter_vehicle_trans.size(),
            district.ZoneIdList().size());
}

// The way up to the last zone is roped off, and its dressing parked, until it opens.
TEST_F(ThirdDistrictTest, ItsDressingFollowsTheOpenZones) {
  const auto piece = [](std::string_view path) { return Find("Env3")->Find(path); };
  const auto parked = [&](std::string_view path) {
    return piece(path)->LocalPosition() == Vec2{10000, 10000};
  };
  Start();
  EXPECT_TRUE(piece("Zone9Barrier")->ActiveSelf());
  EXPECT_TRUE(parked("Zone3FacilityTrans"));
  EXPECT_TRUE(parked("Zone3PublicTrans"));
  CommonSceneData::SaveSceneOpenedZoneId(3, 9);
  Restart();
  EXPECT_FALSE(piece("Zone9Barrier")->ActiveSelf());
  EXPECT_FALSE(parked("Zone3FacilityTrans"));
  EXPECT_FALSE(parked("Zone3PublicTrans"));
}

// Gulls land on the beach and the rails a few at a time, and fly off again; those on the ground
// come by day only.
TEST_F(ThirdDistrictTest, GullsComeAFewAtATime) {
  Start();
  const Ref<EnvSeagullIManager> gulls = EnvSeagullIManager::Instance();
  ASSERT_TRUE(gulls);
  const auto spots = Find("Seagulls")->GetAllInChildren<EnvSeagullItem>();
  ASSERT_FALSE(spots.empty());
  int most = 0;
  // Six game hours, looking at every step.
  Within(6 * 60, [&] {
    const int present = std::ranges::count_if(spots, &EnvSeagullItem::Appeared);
    EXPECT_EQ(present, gulls->GroundCount() + gulls->FencingCount());
    EXPECT_LE(gulls->GroundCount(), gulls->GroundTarget() + 1);
    EXPECT_LE(gulls->FencingCount(), gulls->FencingTarget() + 1);
    most = std::max(most, present);
    return false;
  });
  EXPECT_GT(most, 0);
}

// The cafe's chairs are paired at their tables: the even place on the left, the odd one on the
// right, so that the right guest is greeted by the left one and the other way round.
TEST_F(ThirdDistrictTest, TheCafesChairsArePairedAtTheirTables) {
  CommonSceneData::SaveSceneOpenedZoneId(3, 9);
  Start();
  SaveEveryVenue();
  Restart();
  const auto chairs = Stage::Get().Root().GetAllInChildren<OutdoorCafeConsumePoint>();
  ASSERT_EQ(chairs.size(), 8u);
  for (const Ref<OutdoorCafeConsumePoint>& chair : chairs) {
    SCOPED_TRACE(chair->Index());
    const Ref<ConsumeGroupItemOutdoorCafe> table = chair->Table();
    ASSERT_TRUE(table);
    EXPECT_EQ(chair->Index() % 2 == 0 ? table->LeftConsumePoint() : table->RightConsumePoint(),
              chair);
    EXPECT_EQ(table->LeftConsumePoint()->Index() + 1, table->RightConsumePoint()->Index());
    EXPECT_FALSE(table->NeighborHasInteractingPlayer(chair->Index()));
  }
}

// The ferry comes down the first canal, its passengers land at its stop and check in, and it
// sails off and is gone.
TEST_F(ThirdDistrictTest, TheShipBringsTheNewTenantsWhoCheckIn) {
  Start();
  const Ref<RoomInfo> room = RoomManager::Instance()->GetRoomByID(kFirstRoom);
  Contract contract(room);
  contract.AddCandidate(kRemoteCoder);
  contract.Sign();
  const Ref<CarStateData> ship = Ship();
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->GetObject().Name(), "Ship(Clone)");
  ASSERT_EQ(room->GetRenterCount(), 1);
  const Ref<RenterStateData> tenant = room->GetRenter(0);
  ASSERT_TRUE(AllMovedIn({tenant}));
  EXPECT_TRUE(Within(60, [] { return !Ship(); })) << "it sails off and is gone";
}

// His yacht ties up at the quay and rocks there; he steps ashore only then, and it sails off once
// he is back aboard.
TEST_F(ThirdDistrictTest, TheRichManComesByBoatAndStepsAshoreOnceItHasTiedUp) {
  Start();
  const Ref<RichManManager> manager = RichManManager::Instance();
  bool reached = false;
  ASSERT_TRUE(manager->RichManTakeBoat([&] { reached = true; }));
  ASSERT_TRUE(manager->CurRichManBoat());
  EXPECT_FALSE(manager->CurRichManCar());
  EXPECT_EQ(manager->CarStateType(), RichManCarStateType::Come);
  EXPECT_TRUE(Within(30, [&] { return reached; }));
  EXPECT_EQ(manager->CarStateType(), RichManCarStateType::Wait);
  const Ref<RichManStateData> man = manager->CurRichMan();
  ASSERT_TRUE(man);

  // Stepping off, he faces away from the water and walks, before his path says which way.
  man->RealGoWork();
  const Ref<SkeletonAnimation> figure = man->SkeletonAnim();
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->ScaleX(), -1);
  EXPECT_EQ(figure->AnimationName(), "zou_b");
  EXPECT_EQ(man->State(), RichManStateType::GoWork);
}

}  // namespace
}  // namespace doorstep
