#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/rich_man/panels/rich_man_ui.h"
#include "characters/rich_man/rich_man_manager.h"
#include "characters/rich_man/rich_man_state_data.h"
#include "characters/vehicle/car_state_data.h"
#include "platform/animation/skeleton_animation.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// Neon Heights, entered straight away: its taxis and the rich man's car.
class NeonHeightsVehiclesTest : public DistrictTest {
 protected:
  NeonHeightsVehiclesTest() {
    options_.scene = "Scene2_new";
    options_.prefs = {{"bFirstEnterGame", 1},         {"GuideInfo", -1},
                      {"CurrentSceneID", 2},          {"GetMaxSceneIDKey", 2},
                      {"scene2open_zone_id", 4},      {"RichManDailyHandselDiamon", 100},
                      {"RichManScene2Frequency", 20}, {"Sleepless_CityPowerGuide", 1}};
  }

  static Ref<RichManStateData> Man() { return RichManManager::Instance()->CurRichMan(); }
  static Ref<RichManCar> Car() { return RichManManager::Instance()->CurRichManCar(); }
  // Plays half a second at a time while he is so, for at most two minutes.
  void WhileHeIs(RichManStateType state) {
    for (int i = 0; i < 240 && Man()->State() == state; ++i) Play("wait 0.5");
  }
  static std::string CarClip() {
    return Car()->ObjectRef()->Search("Car")->Get<SkeletonAnimation>()->AnimationName();
  }
};

// Each zone's taxi pulls up where new tenants are set down, lets them out there and is gone.
TEST_F(NeonHeightsVehiclesTest, ATaxiDrivesUpToEachZonesKerbAndAway) {
  Start();
  Play("wait 2");
  const Ref<StateCommonPathfindingPoints> points = StateCommonPathfindingPoints::Instance();
  for (const int zone : {4, 5, 6}) {
    SCOPED_TRACE(zone);
    const Vec2 kerb = points->take_renter_vehicle_trans.at(points->ZoneIndex(zone))->Position();
    const Ref<CarStateData> taxi = Instantiate<CarStateData>("Taxi", points->renter_parent_trans);
    taxi->SetPosition(kerb);
    taxi->Init(zone);
    const Ref<SkeletonAnimation> cab = taxi->ObjectRef()->Search("Cab")->Get<SkeletonAnimation>();
    std::vector<Vec2> doors;
    cab->on_event.Add(Owner::Run(), [&](const std::string& name) {
      if (name == "xc") doors.push_back(taxi->CarFollowBone()->Position());
    });
    Play("wait 0.1");
    const std::string suffix = zone == 4 ? "" : zone == 5 ? "_2" : "_3";
    EXPECT_EQ(cab->AnimationName(), "rc" + suffix);
    EXPECT_GT(glm::distance(taxi->CarFollowBone()->Position(), kerb), 20.f) << "out of the night";
    Play("wait 20");
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_LT(glm::distance(doors[0], kerb), 0.01f) << "the door opens at the kerb";
    EXPECT_FALSE(taxi) << "it drove off and was gone";
  }
}

// He waits out of sight while his car comes, steps out beside it, and is driven off after.
TEST_F(NeonHeightsVehiclesTest, TheRichManComesAndGoesByCar) {
  Start();
  Play("wait 1");
  ASSERT_TRUE(Man());
  EXPECT_FALSE(Car()) << "made on his first visit";
  WhileHeIs(RichManStateType::Idle);
  ASSERT_TRUE(Car());
  EXPECT_EQ(Man()->State(), RichManStateType::WaitingCar);
  EXPECT_EQ(RichManManager::Instance()->CarStateType(), RichManCarStateType::Come);
  EXPECT_EQ(Man()->Position(), RichManManager::kParking);
  EXPECT_EQ(CarClip(), "1");

  Play("wait-for MainUI/RichMan 60");
  EXPECT_EQ(RichManManager::Instance()->CarStateType(), RichManCarStateType::Wait);
  EXPECT_EQ(CarClip(), "2") << "it waits at the kerb with its engine running";
  const Vec2 kerb = StateCommonPathfindingPoints::Instance()->rich_man_car_trans->Position();
  EXPECT_LT(glm::distance(Car()->ObjectRef()->Search("Follow")->Position(), kerb), 0.01f);

  Play("tap MainUI/RichMan \n wait-for RichManUI/Close 2 \n tap RichManUI/Close");
  Play("wait-gone MainUI/RichMan 5");
  WhileHeIs(RichManStateType::GoHome);
  EXPECT_EQ(Man()->State(), RichManStateType::Idle);
  EXPECT_EQ(Man()->Position(), RichManManager::kParking) << "back in the car";
  EXPECT_EQ(CarClip(), "3");

  // The same car comes for him next time.
  const Ref<RichManCar> car = Car();
  Play("wait-for MainUI/RichMan 90");
  EXPECT_EQ(Car(), car);
}

}  // namespace
}  // namespace doorstep
