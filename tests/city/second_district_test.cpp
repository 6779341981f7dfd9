/*
 * Tests the second district, from its power plant to its scenery and traffic. The fixture saves a
 * player already in the district with all zones open, Start builds the scene from those
 * preferences, and a test that needs another beginning edits options_.prefs first. The tests then
 * change an input, such as the opened zone, the power state or the clock, and read the outcome
 * from the scene objects: whether they are active, where they stand and which clip they play. The
 * choice of the tram's next clip is tested without a scene.
 */
#include <set>

#include "city/environment/env2_manager.h"
#include "city/environment/env_manager.h"
#include "city/environment/tram_animation.h"
#include "city/power/power_machine.h"
#include "city/power/power_system_manager.h"
#include "config/districts.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "events/missions/mission_info.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/scene/object.h"
#include "platform/scene/stage.h"
#include "save/values/settings.h"
#include "save/values/tutorial.h"
#include "shell/guide/guide_ui.h"
#include "support/district_test.h"
#include "tables/mission.h"

namespace doorstep {
namespace {

// Neon Heights is not sold yet, so it is entered straight away, every zone open.
class SecondDistrictTest : public DistrictTest {
 protected:
  SecondDistrictTest() {
    options_.scene = "Scene2_new";
    // Sleepless_CityPowerGuide has to stay the last entry: the power chain test drops it with
    // pop_back to have the tutorial still to come.
    options_.prefs = {{"bFirstEnterGame", 1},    {"GuideInfo", -1},
                      {"CurrentSceneID", 2},     {"GetMaxSceneIDKey", 2},
                      {"scene2open_zone_id", 6}, {"Sleepless_CityPowerGuide", 1}};
  }

  // Shown or not.
  static Ref<Object> InScene(std::string_view path) { return Stage::Get().Root().Search(path); }
  static Ref<Object> Piece(std::string_view path) { return InScene("Env2")->Find(path); }
  // Some dressing is put away by moving it to this far spot while other pieces are switched off,
  // so a test must ask Parked for the one and Shown for the other.
  static bool Parked(std::string_view path) {
    return Piece(path)->LocalPosition() == Vec2{10000, 10000};
  }
  static bool Shown(std::string_view path) { return Piece(path)->ActiveSelf(); }
  static Ref<SkeletonAnimation> Tram() {
    return Find("Tram")->Find("Body")->Get<SkeletonAnimation>();
  }
  static bool TramSounds() { return Find("Tram")->Find("Sound")->ActiveSelf(); }
  static void SetClock(int hour, int minute) {
    TimeData time = TimeManager::Instance().Time();
    time.hour = hour;
    time.minute = minute;
    TimeManager::Instance().SetTime(time);
  }
};

TEST_F(SecondDistrictTest, OpensWithASlotOnThePlantForEachOfItsMachines) {
  Start();
  Play("wait 2");
  // The power tutorial points at the first slot by this path.
  ASSERT_TRUE(Find("WaterAndElectricRoom/PowerSystem/powermachineslot"));
  int slots = 0;
  // Each child is checked and counted, so a stray object under the plant fails the test just as a
  // missing slot does.
  for (const Ref<Object>& slot : Find("WaterAndElectricRoom/PowerSystem")->Children()) {
    EXPECT_EQ(slot->Name(), "powermachineslot");
    EXPECT_TRUE(slot->Find("Machine")) << "where its machine is put";
    ++slots;
  }
  const BigSceneRow district = FindDistrict(2);
  EXPECT_EQ(slots, static_cast<int>(district.PowerSystemSlotIdList().size()));
  EXPECT_EQ(district.PowerMachineIdList().size(), district.PowerSystemSlotIdList().size());
}

// The landlady's chain shows the plant on the first entry, and no machine wears while it lasts.
TEST_F(SecondDistrictTest, ThePowerChainShowsThePlantAndHoldsTheWear) {
  options_.prefs.pop_back();  // The chain not yet seen.
  Start();
  // The wait is twice the 200 that wears the machine further down, so a full life count here shows
  // that the wear is held and not merely slow.
  Play("wait-for GuideUI 2 \n wait 400");
  EXPECT_TRUE(GuideUI::IsOpen());
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  const Ref<PowerMachine> second = plant->GetPowerMachineBySlotID(2);
  EXPECT_EQ(second->RemainLifeCount(), second->MaxLifeCount());
  Play("follow-guide");
  EXPECT_EQ(GameDataManager::Sleepless_CityPowerGuide(), 1);
  Play("wait 200");
  EXPECT_LT(second->RemainLifeCount(), second->MaxLifeCount()) << "wearing again";
}

// The first machine's parts are asked for by missions all through the district; once it has made
// way for the next model, they are done, since that machine's parts can no longer be raised.
TEST_F(SecondDistrictTest, AMissionOnAMachineIsDoneOnceANewerModelTakesItsPlace) {
  // With 1002 saved as the machine in place, missions whose first parameter is 1001 must count as
  // done, and a mission on any other id, 1002 included, must not.
  options_.prefs.emplace_back("scene21PowerMachineId", 1002);
  Start();
  Play("wait 1");
  for (const MissionRow row : MissionReps()) {
    const MissionInfo mission(row);
    if (mission.mission_type != MissionType::UpgradeSleeplessCityPower) continue;
    SCOPED_TRACE(mission.mission_id);
    EXPECT_EQ(mission.CheckMissionIsCompleted(), mission.IntParam(0) == 1001);
  }
}

TEST_F(SecondDistrictTest, ItsDressingFollowsTheOpenZones) {
  Start();
  // The fixture starts with zone 6 open, so this takes the same scene back to 4 and up again
  // without a restart. The opened zone is set first, since the refresh dresses the scene for it.
  const auto zone = [](int opened) {
    GameManager::Instance()->SetCurSceneOpenedZoneID(opened);
    RefreshSceneEnv();
  };
  // Only the first zone open: the road to the next is barred, the zones beyond are dark behind
  // their hoardings, and nothing of theirs is out.
  zone(4);
  EXPECT_TRUE(Shown("Zone5Lock"));
  EXPECT_TRUE(Parked("Zone5Buildings") && Parked("Zone5Amenities"));
  EXPECT_TRUE(Parked("Zone6Buildings") && Parked("Zone6Shops"));
  EXPECT_TRUE(InScene("Lamps/Zone4")->ActiveSelf());
  EXPECT_FALSE(InScene("Lamps/Zone5")->ActiveSelf());
  EXPECT_FALSE(InScene("Lamps/Zone6")->ActiveSelf());
  EXPECT_TRUE(Shown("Zone5Hoarding") && Shown("Zone6Hoarding"));
  EXPECT_FALSE(Shown("Zone5Gate") || Shown("Zone6Gate") || Shown("Zone6Landmark"));
  EXPECT_TRUE(Shown("Zone6Barrier"));

  zone(5);
  EXPECT_FALSE(Shown("Zone5Lock") || Shown("Zone5Hoarding"));
  EXPECT_FALSE(Parked("Zone5Buildings") || Parked("Zone5Amenities"));
  EXPECT_TRUE(Shown("Zone5Gate"));
  EXPECT_TRUE(InScene("Lamps/Zone5")->ActiveSelf());
  EXPECT_TRUE(Parked("Zone6Buildings"));
  EXPECT_TRUE(Shown("Zone6Hoarding") && Shown("Zone6Barrier"));

  zone(6);
  EXPECT_FALSE(Parked("Zone6Buildings") || Parked("Zone6Shops"));
  EXPECT_TRUE(Shown("Zone6Gate") && Shown("Zone6Landmark"));
  EXPECT_TRUE(InScene("Lamps/Zone6")->ActiveSelf());
  EXPECT_FALSE(Shown("Zone6Hoarding") || Shown("Zone6Barrier"));
}

TEST_F(SecondDistrictTest, ACutDarkensTheSkylineAndShowsTheBlackout) {
  Start();
  Play("wait 1");
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  ASSERT_TRUE(plant->BHasPower());
  EXPECT_TRUE(InScene("Skyline")->ActiveSelf());
  EXPECT_FALSE(Shown("Blackout"));
  // No time passes between the switch and the checks after it, so the scenery has to answer within
  // the call.
  plant->SetPowerState(false);
  EXPECT_FALSE(InScene("Skyline")->ActiveSelf());
  EXPECT_TRUE(Shown("Blackout"));
  Play("wait 1");
  // Its warning lamps blink.
  for (const Ref<Object>& lamp : Piece("Blackout")->Children()) {
    if (const auto blink = lamp->Get<SkeletonAnimation>()) EXPECT_EQ(blink->AnimationName(), "xh");
  }
  plant->SetPowerState(true);
  EXPECT_TRUE(InScene("Skyline")->ActiveSelf());
  EXPECT_FALSE(Shown("Blackout"));

  // A dressing enabled later hears the state at once.
  InScene("Env2")->SetActive(false);
  // The power goes while Env2 is inactive, so the blackout below must come from the state it picks
  // up on being enabled. InScene can still find it, as it searches hidden objects too.
  plant->SetPowerState(false);
  InScene("Env2")->SetActive(true);
  EXPECT_TRUE(Shown("Blackout"));
}

// The lap runs nx_1, nx_2, nx_3, sx_1, sx_2, sx_3, nx_4 and round again, with some _sj clips
// slipped in by the draw: after nx_2 a draw of 49 goes on to nx_3, and 50 to nx_2_sj1. Outside
// running hours nx_3 and sx_3 still lead on, so the lap is finished first; then nx_4 turns to
// nx_4_sj1 and on to nx_4_sj2, the clip the tram rests on.
TEST(TramTimetableTest, EachClipHasItsSuccessor) {
  struct Case {
    const char* completed;
    bool run_time;
    int draw;
    const char* next;
  };
  for (const Case& c : {
           Case{"nx_0", true, 0, "nx_1"},          Case{"nx_1_sj1", true, 0, "nx_1"},
           Case{"nx_1", true, 99, "nx_2"},         Case{"nx_2", true, 49, "nx_3"},
           Case{"nx_2", true, 50, "nx_2_sj1"},     Case{"nx_2_sj1", false, 0, "nx_3"},
           Case{"nx_3", false, 0, "sx_1"},         Case{"sx_1", true, 10, "sx_2"},
           Case{"sx_1", true, 60, "sx_1_sj1"},     Case{"sx_1_sj1", true, 10, "sx_1_sj2"},
           Case{"sx_1_sj1", true, 90, "sx_1_sj3"}, Case{"sx_1_sj2", true, 0, "sx_2"},
           Case{"sx_1_sj3", true, 0, "sx_2"},      Case{"sx_2", true, 0, "sx_3"},
           Case{"sx_2", true, 50, "sx_2_sj1"},     Case{"sx_2_sj1", true, 0, "sx_3"},
           Case{"sx_3", false, 0, "nx_4"},         Case{"nx_4", true, 0, "nx_1"},
           Case{"nx_4", true, 50, "nx_1_sj1"},     Case{"nx_4", false, 0, "nx_4_sj1"},
           Case{"nx_4_sj1", false, 0, "nx_4_sj2"}, Case{"nx_4_sj2", false, 0, ""},
       }) {
    EXPECT_EQ(TramAnimation::NextClip(c.completed, c.run_time, c.draw), c.next)
        << c.completed << " " << c.run_time << " " << c.draw;
  }
}

TEST_F(SecondDistrictTest, TheTramRunsItsLapsByDayAndRestsAtNight) {
  Start();
  SetClock(5, 0);
  // Emitted by hand after the jump, so that listeners take up the new hour.
  TimeManager::Instance().OnTimeResetHandler.Emit();
  Play("wait 1");
  const Ref<TramAnimation> tram = Find("Tram")->Get<TramAnimation>();
  EXPECT_EQ(Tram()->AnimationName(), "nx_4_sj2");
  EXPECT_FALSE(TramSounds());
  // Each clip that the tram plays is one of its rig's, and it goes on to every part of its lap.
  SetClock(6, 58);
  std::set<std::string> clips;
  ASSERT_TRUE(Within(6 * 60, [&] {
    // Gathered at each step, since a clip that has ended leaves no other trace. sx_3 comes late in
    // the lap, so the clips checked below have been played by then.
    clips.insert(Tram()->AnimationName());
    return clips.contains("sx_3");
  }));
  EXPECT_TRUE(tram->IsTramRunning());
  EXPECT_TRUE(TramSounds());
  EXPECT_TRUE(clips.contains("nx_0"));
  EXPECT_TRUE(clips.contains("nx_1") && clips.contains("sx_1") && clips.contains("sx_2"));
  EXPECT_EQ(Find("Tram")->Find("Sound")->Get<AudioEmitter>()->Volume(),
            GameDataManager::SoundVolumes());

  // From six it finishes its lap and rests; the next hour silences it.
  SetClock(17, 55);
  ASSERT_TRUE(Within(8 * 60, [&] { return Tram()->AnimationName() == "nx_4_sj2"; }));
  EXPECT_FALSE(tram->IsTramRunning());
  // The next full hour is at most 60 game minutes off, so 61 are enough to cross it.
  ASSERT_TRUE(Within(61, [&] { return !TramSounds(); }));
  EXPECT_EQ(Tram()->AnimationName(), "nx_4_sj2");
}

TEST_F(SecondDistrictTest, TheTrainRumblesAndTheBeatSignsPulse) {
  Start();
  Play("wait 2");
  EXPECT_TRUE(Find("Train")->Find("Sound")->ActiveSelf());
  EXPECT_EQ(Find("Train")->Find("Body")->Get<SkeletonAnimation>()->AnimationName(), "xh");
  const Ref<Object> beats = Find("Beats");
  // An empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(beats->Children().empty());
  for (const Ref<Object>& beat : beats->Children()) {
    const Ref<SkeletonAnimation> sign = beat->Get<SkeletonAnimation>();
    EXPECT_EQ(sign->AnimationName(), "xh") << beat->Name() << " popped up, then keeps the beat";
    EXPECT_TRUE(sign->IsLooping());
  }
}

}  // namespace
}  // namespace doorstep
