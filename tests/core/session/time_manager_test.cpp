/*
 * Drives the game clock, the server's day, the offline pool and two kinds of timers with simulated
 * frames and skipped wall time. Enter stands in for the start of a district, Tick advances a frame
 * and then updates the manager, and ComeBackAfter plays a resume after an absence. Callbacks made
 * by Note append their word to heard_, so one string shows which ran, how often and in what order.
 * A frame lasts a sixtieth of a second and the game clock runs two minutes a second, which the
 * expected numbers rest on.
 */
#include "core/session/time_manager.h"

#include "core/session/timer.h"
#include "core/vals.h"
#include "platform/base/clock.h"
#include "platform/net/http.h"
#include "platform/storage/prefs.h"
#include "save/values/daily.h"
#include "support/server_test.h"

namespace doorstep {
namespace {

class TimeManagerTest : public ServerTest {
 protected:
  static TimeManager& Game() { return TimeManager::Instance(); }

  // What a district's root does.
  void Enter(int scene_id) {
    // The order matters: the scene id is stored before OnEnterNewScene, and the clock is cleared
    // before it is reset. The step at the end comes before the clock is read, as it does after the
    // other resets and resumes here.
    Game().OnGameRestart();
    Prefs::SetInt("CurrentSceneID", scene_id);
    Game().OnEnterNewScene();
    Game().ClearTime();
    Game().ResetTime(true);
    Step();
  }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      Game().OnUpdate();
    }
  }
  // A negative number sets the wall clock back, as when a player changes the device's time.
  void ComeBackAfter(double seconds) {
    Clock::SkipWallClock(seconds);
    Game().RequestServerTimeForPause(true);
    Step();
  }
  // The word is copied into the action, which may run long after Note has returned.
  Action Note(std::string word) {
    return [this, word] { heard_ += word; };
  }

  std::string heard_;
};

// Derives from Tracked so that it can own delayed calls, which are dropped once it is destroyed.
struct Walker : Tracked {
  void Arrive() { ++arrivals; }
  void Leave() { ++departures; }

  int arrivals = 0;
  int departures = 0;
};

TEST_F(TimeManagerTest, TheLastMinuteOfAMonthTellsEveryListenerInOrder) {
  Enter(1);
  // Days count from 0 and a month has ten, so day 9 is the last.
  Game().SetTime({.day = 9, .hour = 23, .minute = 59});
  Game().OnSecondChangeHandler.Add(Owner::Run(), Note("minute "));
  Game().OnHourChangeHandler.Add(Owner::Run(), Note("hour "));
  Game().OnDayChangeHandler.Add(Owner::Run(), Note("day "));
  Game().OnMonthChangeHandler.Add(Owner::Run(), Note("month "));
  // 65 frames are a little over a second, thus two game minutes: 00:00, which is told from the
  // largest unit down, and 00:01, which tells the minute alone.
  Tick(65);
  EXPECT_EQ(heard_, "month day hour minute minute ");
  EXPECT_EQ(Game().Time(), (TimeData{.month = 1, .minute = 1}));

  Clock::SetTimeScale(100);  // Over three minutes a frame, but none may be skipped.
  // However much time is due, a frame moves the clock by one minute: 1 + 10 = 11.
  Tick(10);
  EXPECT_EQ(Game().Time().minute, 11);
}

TEST_F(TimeManagerTest, TheServersDayTurnsOnceAtSixteenHundredUtc) {
  StartServer();
  // The wall clock starts at 01:00 UTC, so this makes it 15:59:55. Four seconds of frames stay
  // short of 16:00 and the next five cross it.
  Clock::SkipWallClock(15 * 3600 - 5);
  Enter(1);
  Game().OnRealDayChangedHandler.Add(Owner::Run(), Note("new day"));
  Tick(4 * 60);
  // The number is the year times 1000 plus the day of the year, so 2027'004 is the 4th of January.
  EXPECT_EQ(Game().GetRealYearDays(), 2027'004);
  EXPECT_EQ(heard_, "");
  Tick(5 * 60);
  EXPECT_EQ(Game().GetRealYearDays(), 2027'005);
  EXPECT_EQ(heard_, "new day");

  // The test time is stored at once but has no effect until debug_mod is set.
  Game().SetTestServerTime("2030-05-01 00:00:00");
  EXPECT_EQ(Game().GetServerDateTime().Year(), 2027);
  Vals::Instance().debug_mod = true;
  EXPECT_EQ(Game().GetServerDateTime().Year(), 2030);

  // A day a year later has the same day of the year, but it is another day.
  Game().SetTestServerTime("2030-01-05 10:00:00");
  Tick(60);
  // Drops what the jump to 2030 has noted, so that the step from 2030 to 2031 is judged by itself.
  heard_.clear();
  Game().SetTestServerTime("2031-01-05 10:00:00");
  Tick(60);
  EXPECT_EQ(heard_, "new day");
}

TEST_F(TimeManagerTest, EachDistrictKeepsItsOwnClock) {
  StartServer();
  Enter(1);
  EXPECT_EQ(Game().Time().GetTimeStr(), "09:00");
  Enter(1);  // As if the first run had ended before any save.
  EXPECT_EQ(Game().Time().GetTimeStr(), "09:00");
  for (const int scene_id : {2, 4}) {
    Enter(scene_id);
    EXPECT_EQ(Game().Time().GetTimeStr(), "00:00");
    EXPECT_EQ(Game().DayToNight(), 18);
    Game().SaveCurrentTime();
  }
  // 9 * 60 = 540: the value is in game minutes, whatever its key says. District 1 uses the bare
  // key, while the others add a suffix such as "scene2".
  EXPECT_EQ(Prefs::GetString("OfflineTotalSecond"), "540");
  EXPECT_TRUE(Prefs::HasKey("LastTimekEYscene2"));

  // 60 seconds away are 120 game minutes for district 2. District 4, entered right after it, still
  // reads 0.
  Clock::SkipWallClock(60);
  Enter(2);
  EXPECT_EQ(Game().GetTotalTimeOfGame(), 120);
  Enter(4);
  EXPECT_EQ(Game().GetTotalTimeOfGame(), 0);
}

TEST_F(TimeManagerTest, AnAbsenceIsCreditedOnce) {
  StartServer();
  Enter(1);
  ComeBackAfter(600);
  ComeBackAfter(0);
  EXPECT_EQ(Game().GetOfflinePoolMinute(), 10);
  EXPECT_EQ(Game().Time().GetTimeStr(), "09:00") << "a resume never moves the game clock";

  // Entering, unlike resuming, moves the clock too: 300 seconds add 5 minutes to the pool, 10 + 5
  // = 15, and 600 game minutes to 09:00. The second Enter finds nothing left to credit.
  Clock::SkipWallClock(300);
  Enter(1);
  Enter(1);  // With no save in between.
  EXPECT_EQ(Prefs::GetFloat("OfflinePoolTotalSecondKEYscene1"), 15);
  EXPECT_EQ(Game().Time().GetTimeStr(), "19:00");

  // Time that runs backwards earns nothing. The day that follows would be 1440 minutes, but the
  // pool stops at 240.
  ComeBackAfter(-3600);
  EXPECT_EQ(Game().GetOfflinePoolMinute(), 15);
  ComeBackAfter(86400);
  EXPECT_EQ(Game().GetOfflinePoolMinute(), 240);
  // The result is the part that found room: none in a full pool, and 480 of the 1000 once an
  // expiry time in the future has raised the limit.
  EXPECT_EQ(Game().AddOfflineMinuteToPool(1), 0);
  GameDataManager::OfflineTimeExpireClock.Set(2'000'000'000);
  EXPECT_EQ(Game().AddOfflineMinuteToPool(1000), 480);
}

TEST_F(TimeManagerTest, AZeroedClockNeitherTicksNorIsSaved) {
  StartServer();
  Enter(1);
  Game().ClearTime();
  Tick(40);
  // Saving a cleared clock must leave the stored 09:00 alone. The reset below then adds the 60
  // seconds away as 120 game minutes, which gives 11:00.
  Game().SaveCurrentTime();
  ComeBackAfter(60);
  EXPECT_EQ(Game().GetTotalTimeOfGame(), 0);

  Game().ResetTime(true);
  Step();
  EXPECT_EQ(Game().Time().GetTimeStr(), "11:00");
  EXPECT_EQ(Game().GetOfflinePoolMinute(), 1);
}

TEST_F(TimeManagerTest, WithoutAServerTheDevicesTimeServesButEarnsNothing) {
  Prefs::SetString("OfflineTotalSecond", "61");
  Prefs::SetString("LastTimekEY", "4611686018427387903");  // Damaged: past the year 9999.
  Enter(1);
  EXPECT_FALSE(Game().IsGetServerTime());
  EXPECT_EQ(Game().GetServerDateTime().ToString("MM-dd HH:mm"), "01-04 09:00");
  EXPECT_EQ(Game().Time().GetTimeStr(), "01:01");
  // With no server time, saving leaves the stamp of the last visit as it was, even this damaged
  // one, so the device's time cannot be used to earn an absence.
  Game().SaveCurrentTime();
  ComeBackAfter(600);
  EXPECT_EQ(Prefs::GetString("LastTimekEY"), "4611686018427387903");
  EXPECT_EQ(Game().GetOfflinePoolMinute(), 0);

  Game().OnTimeResetHandler.Add(Owner::Run(), Note("reset"));
  // Once the server can be reached, the manager gets its time by itself within three frames and
  // tells of the reset.
  Http::SetReachable(true);
  Tick(3);
  EXPECT_EQ(heard_, "reset");
}

TEST_F(TimeManagerTest, DelayedCallsRunLatestFirstAndMayChangeTheList) {
  Enter(1);
  const auto after = [](float delay, Action action) {
    return Game().RegisterDelayFuncEvent(Owner::Run(), delay, std::move(action));
  };
  after(0.1f, Note("a"));
  const DelayId withdrawn = after(0.1f, Note("b"));
  after(0.1f, [] { throw std::runtime_error("oops"); });
  // Four calls fall due together and the last registered runs first. It withdraws "b", adds "d"
  // and notes "c"; the throwing call is reported as a fault without stopping the rest; then "a"
  // runs, and "d" after it: "cad".
  after(0.1f, [&] {
    Game().UnRegisterDelayFuncEvent(withdrawn);
    after(0, Note("d"));
    heard_ += "c";
  });
  Tick(10);
  EXPECT_EQ(heard_, "cad");
  ExpectFault("oops");

  after(0.1f, Note("dropped"));
  // Runs before "dropped", which the restart discards. "refused" is registered after the restart
  // and is not taken, and entering another district brings neither back.
  after(0.1f, [&] {
    Game().OnGameRestart();
    after(0, Note("refused"));
  });
  Tick(10);
  Enter(2);
  Tick(10);
  EXPECT_EQ(heard_, "cad");
}

TEST_F(TimeManagerTest, DelayedMethodsAreWithdrawnOneAtATimeAndGoWithTheirOwner) {
  Enter(1);
  Walker walker;
  Game().RegisterDelayFuncEvent(&walker, 1, &Walker::Leave);
  Game().RegisterDelayFuncEvent(&walker, 9, &Walker::Arrive);
  Game().RegisterDelayFuncEvent(&walker, 1, &Walker::Arrive);
  // Withdraws one of the two Arrive calls, the one registered first, with a delay of 9. The other
  // still runs after 1 second, and 200 more frames at five times the speed pass the 9 seconds
  // without a second arrival.
  Game().UnRegisterDelayFuncEvent(&walker, &Walker::Arrive);
  {
    const Walker passer_by;
    Game().RegisterDelayFuncEvent(&passer_by, 1, Note("ghost"));
  }
  Clock::SetTimeScale(5);
  Tick(13);
  EXPECT_EQ(walker.arrivals, 1);
  Tick(200);
  EXPECT_EQ(walker.arrivals, 1);
  EXPECT_EQ(walker.departures, 1);
  EXPECT_EQ(heard_, "");
}

TEST_F(TimeManagerTest, CountdownsShowTotalHours) {
  EXPECT_EQ(TimeManager::GetLeftTimeDesRealTime(3725), "1h2m5s");
  EXPECT_EQ(TimeManager::GetLeftTimeDesRealTime(90'000), "25h0m0s");
}

TEST_F(TimeManagerTest, BoardGameTimersRepeatAndSkipNoNeighbour) {
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      Timer::Update();
    }
  };
  Timer::DelayCallBack(Owner::Run(), 0.09f, Note("a"));
  Timer::DelayCallBack(Owner::Run(), 0.09f, Note("b"));
  Timer::Add(
      {.owner = Owner::Run(), .call_back = Note("r"), .timer_space = 0.09f, .repeat_count = 2});
  Timer::Add({.owner = Owner::Run(),
              .call_back = Note("!"),
              .timer_space = 0.01f,
              .repeat_count = TimerEvent::kForever,
              .is_ignore_time_scale = true,
              .timer_name = "tick"});
  // With time stopped, the timer that ignores the scale still fires, once a frame though its
  // interval is shorter than a frame: three marks in three frames.
  Clock::SetTimeScale(0);
  run(3);
  Timer::Destroy(Timer::Find("tick"));
  Clock::SetTimeScale(1);
  // Six frames make 0.1 seconds, so the three timers of 0.09 fall due together and run in the
  // order they were added. "a" and "b" end as they run, which must not make the walk skip the next
  // timer. "r" has one more turn left for the run below.
  run(6);
  EXPECT_EQ(heard_, "!!!abr");
  run(60);
  EXPECT_EQ(heard_, "!!!abrr");
}

}  // namespace
}  // namespace doorstep
