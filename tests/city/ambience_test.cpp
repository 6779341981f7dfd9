/*
 * Runs the live district scene and checks the scenery around the rooms: street lamps against the
 * clock, zone dressing against the opened zone, and passing cars against their routes and pool.
 * Each test calls Start() first, changes one input and reads the result off the scene's own
 * objects. A new clock time shows its effect once Play() lets time run, while a new opened zone is
 * followed by RefreshEnv() before the scene is read.
 */
#include "city/environment/env_car_manager.h"
#include "city/environment/env_car_state_data.h"
#include "city/environment/env_manager.h"
#include "city/environment/lamp.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "shell/app/game_app.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class AmbienceTest : public DistrictTest {
 protected:
  // Active or not.
  static Ref<Object> Piece(std::string_view path) { return Find("Env")->Find(path); }
  static std::vector<Ref<Lamp>> Lamps() { return FindAllOfType<Lamp>(); }
  // A scene without lamps gives false for either argument, so a failed lookup can't pass as "all
  // dark".
  static bool AllLit(bool lit) {
    const std::vector<Ref<Lamp>> lamps = Lamps();
    return !lamps.empty() && std::ranges::all_of(lamps, [lit](const Ref<Lamp>& lamp) {
      return lamp->IsLit() == lit;
    });
  }
  // Changes the hour and minute of a copy of the current time, so the date carries over.
  static void SetClock(int hour, int minute) {
    TimeData time = TimeManager::Instance().Time();
    time.hour = hour;
    time.minute = minute;
    TimeManager::Instance().SetTime(time);
  }
};

TEST_F(AmbienceTest, LampsLightAtNightfallAndFollowTheClocksReset) {
  Start();
  EXPECT_TRUE(AllLit(false)) << "by day";
  // One minute short of the hour, so the running clock crosses it: if night began at 18, this
  // would set 17:59.
  SetClock(TimeManager::Instance().DayToNight() - 1, 59);
  Play("wait 1");
  ASSERT_FALSE(GameApp::Instance()->IsDay());
  EXPECT_TRUE(AllLit(true));

  // A lamp that missed the change is put right by a reset of the clock.
  for (const Ref<Lamp>& lamp : Lamps()) lamp->CloseLamp();
  TimeManager::Instance().OnTimeResetHandler.Emit();
  EXPECT_TRUE(AllLit(true));

  // At day break they stay on for a moment.
  SetClock(TimeManager::Instance().NightToDay() - 1, 59);
  Play("wait 1");
  EXPECT_TRUE(AllLit(true));
  Play("wait 6");
  EXPECT_TRUE(AllLit(false));
}

TEST_F(AmbienceTest, TheDressingFollowsTheOpenZones) {
  Start();
  // The dressing of a closed zone is moved far off to this exact point, so the test reads its
  // position and not its active flag.
  const auto parked = [](std::string_view name) {
    return Piece(name)->LocalPosition() == Vec2{10000, 10000};
  };
  EXPECT_TRUE(parked("Zone2Slots"));
  EXPECT_TRUE(parked("Zone3Buildings"));
  EXPECT_TRUE(Piece("Zone3Lock")->ActiveSelf());
  EXPECT_FALSE(Piece("Zone3Unlock")->ActiveSelf());
  EXPECT_FALSE(Find("Lamps")->Find("Zone3")->ActiveSelf()) << "a closed zone is dark";

  GameManager::Instance()->SetCurSceneOpenedZoneID(2);
  EnvManager::Instance()->RefreshEnv();
  EXPECT_FALSE(parked("Zone2Slots"));
  EXPECT_TRUE(parked("Zone3Buildings"));
  EXPECT_TRUE(Piece("Zone3Lock")->ActiveSelf());

  // The zone ID is a level reached: at 2 the third zone's pieces stayed away, and at 3 its lock
  // gives way to the unlocked piece.
  GameManager::Instance()->SetCurSceneOpenedZoneID(3);
  EnvManager::Instance()->RefreshEnv();
  EXPECT_FALSE(parked("Zone3Buildings"));
  EXPECT_FALSE(parked("Zone3FacilitySlots"));
  EXPECT_FALSE(Piece("Zone3Lock")->ActiveSelf());
  EXPECT_TRUE(Piece("Zone3Unlock")->ActiveSelf());
  EXPECT_TRUE(Find("Lamps")->Find("Zone3")->ActiveSelf());
}

TEST_F(AmbienceTest, CarsDriveTheirRoutesAndWaitInAPoolOfTwenty) {
  Start();
  const Ref<EnvCarManager> cars = EnvCarManager::Instance();
  ASSERT_TRUE(cars);
  EXPECT_GT(cars->RouteCount(), 0);
  cars->ChangeDayAndNight();
  EXPECT_EQ(cars->IntervelSpwanTime(), EnvCarManager::kDayInterval);

  // Every route is driven to its end, where the car joins the pool.
  Play("wait 30");
  const std::vector<Ref<EnvCarStateData>> all = FindAllOfType<EnvCarStateData>();
  ASSERT_FALSE(all.empty());
  EXPECT_GT(cars->PoolCount(), 0u);
  bool someone_arrived = false;
  for (const Ref<EnvCarStateData>& car : all) {
    // One car within a unit of its own route's end is enough, since others may still be on their
    // way.
    someone_arrived |= glm::distance(car->Position(), cars->RouteEnd(car->Route())) < 1;
  }
  EXPECT_TRUE(someone_arrived);

  // Thirty hand-ins, more than the pool may hold, must leave its count at the cap.
  for (int i = 0; i < 30; ++i) cars->AddEnvCarGoIntoPool(all.front());
  EXPECT_EQ(cars->PoolCount(), static_cast<size_t>(EnvCarManager::kEnvCarPoolMaxCount));
}

}  // namespace
}  // namespace doorstep
