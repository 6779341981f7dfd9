// The tracker on tasks of the test's own, fed events as the gameplay reports them.

#include "events/activities/tracker/activity_mission_manager.h"

#include <gmock/gmock.h>

#include "platform/storage/prefs.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

using enum ActivityMissionType;
using Values = std::vector<int>;

class ActivityMissionManagerTest : public EngineTest {
 protected:
  // Put the test's own texts and tasks in place of the game's, so the ids and goals below depend
  // on these rows alone.
  ActivityMissionManagerTest() {
    UseTexts({{"Task", "任务{0}", "Task {0}"},
              {"Plain", "任务", "Task"},
              {"Facility_10004_Name", "诊所", "Clinic"},
              {"Profession_1005_Name", "作家", "Writer"},
              {"Room_10001", "一号房", "Room One"},
              {"BigScene_1_SceneName", "霓虹高地", "Neon Heights"},
              {"ActivityMissionDes6", "找鸭子{0}", "Ducks {0}"},
              {"ActivityMissionDes19", "找到了！", "Found one!"}});
    // The last number of Param is the goal, and those before it say what the event must be about:
    // task 5 wants two visitors of profession 1005 at facility 10004. An event's values have the
    // same shape, with its own amount last.
    UseTable(TableId::ActivityMission, R"(
        {id: 1, Type: FurnitureShop, Param: [1], Desc: "Task"},
        {id: 2, Type: FurnitureShop, Param: [3], Desc: "Task"},
        {id: 3, Type: PublicServiceReception, Param: [10001, -1, 3], Desc: "Task"},
        {id: 4, Type: FacilityPositiveComment, Param: [10004, 2], Desc: "Task"},
        {id: 5, Type: FacilityReception, Param: [10004, 1005, 2], Desc: "Task"},
        {id: 6, Type: MaintainSleeplessCityPower, Param: [2], Desc: "Task"},
        {id: 7, Type: RichManReward, Param: [1], Desc: "Task"},
        {id: 8, Type: GazeRenter, Param: [1005, 1], Desc: "Task"},
        {id: 9, Type: TalkLandlord, Param: [2], Desc: "Task"},
        {id: 10, Type: RoomComplete, Param: [10001, 60], Desc: "Task"},
        {id: 11, Type: ResponeTreeHole, Param: [1], Desc: "Task"},
        {id: 12, Type: PlaceFurniture, Param: [1], Desc: "Task"},
        {id: 13, Type: FindSceneObj, Param: [1, 2], Desc: "Task"},
        {id: 14, Type: FacilityPositiveComment, Param: [10004, 1, 1], Desc: "Plain"})");
  }

  static Ref<ActivityMissionManager> Tracker() { return ActivityMissionManager::Instance(); }
  // Hands the event straight to the tracker's instance. The static Report, which may skip an event
  // without asking for its values, has a test of its own.
  static void Report(ActivityMissionType type, Values values) {
    Tracker()->OnTriggerOneMission(type, [&](Values& out) { out = values; });
  }
  static bool Waits(int id) { return Tracker()->GetMissionIsWaitFinished(id); }
  // A new run of the game on the same saved values.
  static void NextRun() {
    // Reset comes first so that nothing held in memory hides what was saved. A test that writes
    // prefs by hand calls this afterwards to have them read.
    Tracker()->Reset();
    Tracker()->InitActivityMission();
  }
};

TEST_F(ActivityMissionManagerTest, WithNothingInProgressNoEventIsAskedForItsValues) {
  bool asked = false;
  // The callback notes that it was called, so the test can tell an event that was skipped from one
  // that was asked for its values and matched no task.
  ActivityMissionManager::Report(TalkLandlord, [&](Values& out) { asked = true, out = {1}; });
  EXPECT_FALSE(asked);
  ASSERT_TRUE(Tracker()->AddMission(9));
  ActivityMissionManager::Report(TalkLandlord, [&](Values& out) { asked = true, out = {1}; });
  EXPECT_TRUE(asked);
  // Task 9 needs two talks, so the first leaves it in progress with a saved count of 1.
  EXPECT_EQ(Prefs::GetInt("ActivityMission9"), 1);
}

TEST_F(ActivityMissionManagerTest, TheFirstTaskToReachItsGoalTakesTheEventAlone) {
  ASSERT_TRUE(Tracker()->AddMission(1));
  ASSERT_TRUE(Tracker()->AddMission(2));
  EXPECT_EQ(Prefs::GetString("ActivityInProgressMissionKey"), "[1,2]");
  // Both tasks want this kind of event. Task 1 has a goal of 1, reaches it and ends the handling
  // there, so task 2 stays at 0 of 3. With task 1 out of the way, the next event reaches task 2.
  Report(FurnitureShop, {1});
  EXPECT_TRUE(Waits(1));
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(2), 0);
  Report(FurnitureShop, {1});
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(2), 1);
  EXPECT_EQ(Prefs::GetString("ActivityInProgressMissionKey"), "[2]");
  EXPECT_EQ(Prefs::GetString("ActivityWaitFinishedMissionKey"), "[1]");
  // A task that is done leaves no count behind under its own key.
  EXPECT_FALSE(Prefs::HasKey("ActivityMission1"));
}

// Each kind of event, with values that miss the task and then values that reach its goal.
TEST_F(ActivityMissionManagerTest, EachKindOfEventCountsForItsOwnTasksOnly) {
  // The values in `missing` need not all be ignored: for task 4 the first is about another
  // facility, while the second counts as 1 of 2. Together they must fall short of the goal, which
  // `reaching` then meets.
  const struct {
    int task;
    ActivityMissionType type;
    std::vector<Values> missing, reaching;
  } cases[] = {
      {3, PublicServiceReception, {{10001, -1, 2}, {10002, -1, 5}}, {{10001, -1, 3}}},
      {4, FacilityPositiveComment, {{10005, 1}, {10004, 1}}, {{10004, 1}}},
      {5, FacilityReception, {{10004, 1006, 1}, {10004, 1005, 1}}, {{10004, 1005, 1}}},
      {6, MaintainSleeplessCityPower, {{1}}, {{1}}},
      {7, RichManReward, {}, {{1}}},
      {8, GazeRenter, {{1006, 1}}, {{1005, 1}}},
      {9, TalkLandlord, {{1}}, {{1}}},
      {10, RoomComplete, {{10002, 90}, {10001, 40}}, {{10001, 60}}},
      {11, ResponeTreeHole, {}, {{1}}},
      {12, PlaceFurniture, {}, {{1}}},
      {13, FindSceneObj, {{2, 1}, {1, 1}}, {{1, 1}}},
  };
  // The tasks share one tracker, but each has left the in-progress list before the next is added,
  // so an event can't be taken by an earlier case.
  for (const auto& c : cases) {
    ASSERT_TRUE(Tracker()->AddMission(c.task)) << c.task;
    Report(c.type == FurnitureShop ? TalkLandlord : FurnitureShop, {1});  // another kind
    for (const Values& values : c.missing) Report(c.type, values);
    EXPECT_FALSE(Waits(c.task)) << c.task;
    for (const Values& values : c.reaching) Report(c.type, values);
    EXPECT_TRUE(Waits(c.task)) << c.task;
  }
}

TEST_F(ActivityMissionManagerTest, ATaskWhoseGoalHasOtherPiecesThanTheEventNeverMoves) {
  ASSERT_TRUE(Tracker()->AddMission(14));
  // The goal has two numbers before its amount and the event only one, so they never match. Three
  // events are more than the goal of 1 would need if they did.
  for (int i = 0; i < 3; ++i) Report(FacilityPositiveComment, {10004, 1});
  EXPECT_TRUE(Tracker()->IsInProgressMission(14));
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(14), 0);
}

TEST_F(ActivityMissionManagerTest, ATaskIsTakenOnceAndAnUnknownOneNever) {
  EXPECT_TRUE(Tracker()->AddMission(9));
  EXPECT_FALSE(Tracker()->AddMission(9));
  EXPECT_FALSE(Tracker()->AddMission(99));
  // Task 9 is refused in each state in turn: in progress, waiting and claimed. Task 99 is refused
  // because the table has no row for it.
  Tracker()->OnFinishOneMission(9);
  EXPECT_FALSE(Tracker()->AddMission(9));
  Tracker()->SetMissionToFinishList(9);
  EXPECT_FALSE(Tracker()->AddMission(9));
  EXPECT_EQ(Prefs::GetString("ActivityFinishedMissionKey"), "[9]");
  EXPECT_EQ(Prefs::GetString("ActivityWaitFinishedMissionKey"), "[]");
}

TEST_F(ActivityMissionManagerTest, TheTextShowsTheCountOfATaskInProgressAndTheGoalOnceClaimed) {
  ASSERT_TRUE(Tracker()->AddMission(2));
  Report(FurnitureShop, {1});
  EXPECT_EQ(Tracker()->GetMissionProgressStr(2, 3, true),
            "<color=#EE8C14>1</color>/<color=#87CF27>3</color>");
  EXPECT_EQ(Tracker()->GetMissionProgressStr(2, 3, false), "3");
  // The progress takes the place of {0} in the task's text.
  EXPECT_EQ(Tracker()->GetMissionDesc(9, true),
            "任务<color=#EE8C14>0</color>/<color=#87CF27>2</color>");
  // Finished by hand, task 9 waits with a count of 0, and its text says so. Once claimed it shows
  // the goal as its count, 2 of 2, whatever was counted.
  Tracker()->OnFinishOneMission(9);
  EXPECT_EQ(Tracker()->GetMissionProgressStr(9, 2, true),
            "<color=#EE8C14>0</color>/<color=#87CF27>2</color>");
  Tracker()->SetMissionToFinishList(9);
  EXPECT_EQ(Tracker()->GetMissionProgressStr(9, 2, true),
            "<color=#EE8C14>2</color>/<color=#87CF27>2</color>");
  EXPECT_EQ(Tracker()->GetMissionDesc(99, true), "");
  // A text with no {0} has no place for the count and is shown as it is.
  EXPECT_EQ(Tracker()->GetMissionDesc(14, true), "任务");
}

TEST_F(ActivityMissionManagerTest, ANewRunKeepsEveryListAndCount) {
  ASSERT_TRUE(Tracker()->AddMission(2));
  ASSERT_TRUE(Tracker()->AddMission(9));
  Report(FurnitureShop, {1});
  Tracker()->OnFinishOneMission(9);
  NextRun();
  EXPECT_TRUE(Tracker()->IsInProgressMission(2));
  EXPECT_TRUE(Waits(9));
  // One more event makes 2, which shows that counting goes on from the saved 1 and doesn't start
  // again.
  Report(FurnitureShop, {1});
  EXPECT_EQ(ActivityMissionManager::GetMissionProgress(2), 2);
}

// A game stopped with a count at its goal and the task still in progress (a copy from the cloud,
// or a goal lowered since) finds it done; a task saved both as waiting and as claimed is paid once.
TEST_F(ActivityMissionManagerTest, ANewRunFindsATaskThatReachedItsGoalDoneAndNeverTwice) {
  // Task 2 is at its goal of 3 and moves to waiting, while task 9 has 1 of 2 and stays. Task 7 is
  // saved as both in progress and waiting, and waiting wins. Task 1 is both waiting and claimed,
  // and claimed wins.
  Prefs::SetString("ActivityInProgressMissionKey", "[2,9,7]");
  Prefs::SetInt("ActivityMission2", 3);
  Prefs::SetInt("ActivityMission9", 1);
  Prefs::SetString("ActivityWaitFinishedMissionKey", "[7,1]");
  Prefs::SetString("ActivityFinishedMissionKey", "[1]");
  NextRun();
  EXPECT_TRUE(Waits(2));
  EXPECT_TRUE(Waits(7));
  EXPECT_FALSE(Waits(1));
  EXPECT_TRUE(Tracker()->IsInProgressMission(9));
  EXPECT_EQ(Prefs::GetString("ActivityInProgressMissionKey"), "[9]");
  // Task 7 was already waiting and appears once; task 2 joins behind it.
  EXPECT_EQ(Prefs::GetString("ActivityWaitFinishedMissionKey"), "[7,2]");
}

TEST_F(ActivityMissionManagerTest, ASpoiltListIsReadAsNone) {
  // The list is cut off before its closing bracket, so it can't be parsed. Even the 9 that can be
  // made out is dropped, which leaves the task free to be taken again.
  Prefs::SetString("ActivityInProgressMissionKey", "[9,");
  NextRun();
  EXPECT_TRUE(Tracker()->InProgressList().empty());
  EXPECT_TRUE(Tracker()->AddMission(9));
}

}  // namespace
}  // namespace doorstep
