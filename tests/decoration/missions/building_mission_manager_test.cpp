// The building-mission manager's hand-outs, its stored list and its states, on the game's own
// commissions, with no district on screen.

#include "decoration/missions/building_mission_manager.h"

#include <set>

#include "core/session/time_manager.h"
#include "decoration/missions/mission_client.h"
#include "platform/storage/prefs.h"
#include "save/values/activity_progress.h"
#include "save/values/decoration.h"
#include "support/engine_test.h"
#include "tables/building_mission.h"

namespace doorstep {
namespace {

using namespace GameDataManager;
using enum MissionState;

// Three parts joined by '&': a name, a start and an end. Tests that need missions tied to an
// activity store it before OnPlayerOnLine, and a mission handed out then carries the whole string
// as its CloudActivityKey.
constexpr std::string_view kKey = "BuildingMission&2027-01-04 00:00:00&2027-01-30 23:59:59";

// The fixture holds no state of its own: its helpers read the manager and the stored values afresh
// at each call. Tests that hand out missions call OnPlayerOnLine first, after writing whatever
// stored list or activity key it is to start from.
class BuildingMissionManagerTest : public EngineTest {
 protected:
  static BuildingMissionManager& Manager() { return *BuildingMissionManager::Instance(); }
  // The clock stays where it is: the stored day of the last refresh is moved to yesterday instead,
  // so the next daily refresh counts as a new day's. Without this call a second refresh adds
  // nothing.
  static void NextDay() { LastRefreshTaskDays.Set(TimeManager::Instance().GetRealYearDays() - 1); }
  // Ids come in the manager's own order, with a new mission at the end; the tests rely on this
  // when they take back() as the day's hand-out or compare whole lists.
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const BuildingMissionInfo& mission : Manager().AllInProgressMissionList()) {
      ids.push_back(mission.MissionID);
    }
    return ids;
  }
};

TEST_F(BuildingMissionManagerTest, TheTeachingCommissionComesFirstThenFourWeeksWithoutARepeat) {
  CurBuildingMissionKey.Set(std::string(kKey));
  Manager().OnPlayerOnLine();
  Manager().RefreshDailyBuildingMission(-1, false);
  ASSERT_THAT(Ids(), testing::ElementsAre(101));
  EXPECT_EQ(TeachMissionId(), 101);
  EXPECT_EQ(Manager().GetMissionInfo(101)->State, Dialog);
  EXPECT_EQ(Manager().GetMissionInfo(101)->CloudActivityKey, kKey);
  Manager().RefreshDailyBuildingMission(-1, false);
  EXPECT_EQ(Ids().size(), 1u) << "one a day";

  std::set<int> daily;
  std::vector<int> groups;
  // 28 days are four weeks of seven. A day that added nothing would make back() return the
  // previous id again, and the set would end up smaller than 28.
  for (int day = 0; day < 28; ++day) {
    NextDay();
    Manager().RefreshDailyBuildingMission(-1, false);
    const int id = Ids().back();
    daily.insert(id);
    groups.push_back(BuildingMissionReps().GetByPK(id).MissionGroup());
  }
  EXPECT_EQ(TeachMissionId(), -1) << "there is no 102";
  EXPECT_EQ(daily.size(), 28u);
  EXPECT_FALSE(daily.contains(101));
  // Equal neighbours count as sorted, so a group may last for days but may not return: 1, 1, 2
  // passes and 1, 2, 1 fails.
  EXPECT_TRUE(std::ranges::is_sorted(groups)) << "a group a week, in turn";
  // The list now holds 29 missions, 101 and the 28 daily ones; the teaching commission is left out
  // of this count.
  EXPECT_EQ(TotalRefreshCount(), 28);

  NextDay();
  Manager().RefreshDailyBuildingMission(-1, false);
  EXPECT_EQ(Ids().size(), 29u) << "the first group is all in progress, so nothing comes";
  EXPECT_EQ(TotalRefreshCount(), 28) << "and the rotation does not move";
  // The stored form is the same ids in the same order with '|' between them, as in "101|201".
  EXPECT_EQ(AllInProgressMissionIds(), [] {
    std::string joined;
    for (const int id : Ids()) joined += (joined.empty() ? "" : "|") + std::to_string(id);
    return joined;
  }());
}

// The request and the verdict name the client by its career: the house's own figures name theirs
// in their row, and a name taken from the wrong career would show another tenant's.
TEST_F(BuildingMissionManagerTest, EveryClientIsNamedByItsOwnCareer) {
  std::set<std::string> names;
  for (const BuildingMissionRow mission : BuildingMissionReps()) {
    const MissionClient client = MissionClientOf(mission.ClientRenter());
    EXPECT_GT(client.career, 0) << mission.Id();
    EXPECT_FALSE(client.name.empty()) << mission.Id();
    names.insert(client.name);
  }
  // The checks in the loop would pass even if one fallback name served all the rows. The set keeps
  // each name once, so at least eleven different ones are needed here.
  EXPECT_GT(names.size(), 10u) << "the clients are of many careers";
}

TEST_F(BuildingMissionManagerTest, AnOutdatedMissionHoldsBackTheNextOne) {
  Manager().OnPlayerOnLine();
  Manager().RefreshDailyBuildingMission(-1, false);
  // An outdated mission stays in the list until it is cleared, and while it is there even a new
  // day's refresh adds nothing.
  Manager().GetMissionInfo(101)->SetState(Outdated);
  NextDay();
  Manager().RefreshDailyBuildingMission(-1, false);
  EXPECT_EQ(Ids().size(), 1u);
  Manager().ForceRefreshDailyBuildingMission(205);
  EXPECT_THAT(Ids(), testing::ElementsAre(101, 205)) << "the developers' panel can still add one";
  Manager().ForceRefreshDailyBuildingMission(205);
  EXPECT_EQ(Ids().size(), 2u) << "one in progress is not added again";
}

TEST_F(BuildingMissionManagerTest, AStoredMissionWhoseRowHasGoneIsKeptAndSkipped) {
  // Four entries, of which one loads: 9999 has no row, "x" is no number and the second 101 is a
  // repeat. The string has to be stored before OnPlayerOnLine reads it.
  AllInProgressMissionIds.Set("9999|x|101|101");
  BuildingMissionState.Set(9999, int(Decoration));
  BuildingMissionCloudActivityKey.Set(9999, "old");
  BuildingMissionState.Set(101, int(Dialog));
  Manager().OnPlayerOnLine();
  EXPECT_THAT(Ids(), testing::ElementsAre(101)) << "an unreadable id and a repeat are skipped";
  // The check and the forced hand-out both work on the loaded list, which lacks 9999; its state,
  // key and place in the stored list must survive them.
  Manager().CheckInProgressMissionState();
  Manager().ForceRefreshDailyBuildingMission(201);
  EXPECT_EQ(BuildingMissionState(9999), int(Decoration));
  EXPECT_EQ(BuildingMissionCloudActivityKey(9999), "old");
  // The loaded missions are written first and the kept id after them, so 9999 moves from the front
  // to the end, while "x" and the repeat are gone.
  EXPECT_EQ(AllInProgressMissionIds(), "101|201|9999") << "for a version that has it again";
}

TEST_F(BuildingMissionManagerTest, AMissionOfARunningActivityWaitsAsGuestLeaveOthersGo) {
  CurBuildingMissionKey.Set(std::string(kKey));
  Manager().OnPlayerOnLine();
  Manager().ForceRefreshDailyBuildingMission(201);
  Manager().ForceRefreshDailyBuildingMission(202);
  Manager().GetMissionInfo(201)->SetState(Finish);
  // Clearing a finished mission here only moves it on to GuestLeave, in memory and in storage
  // alike, so its id stays in the list.
  Manager().RealClearMissionInfo(201, false);
  EXPECT_EQ(Manager().GetMissionInfo(201)->State, GuestLeave);
  EXPECT_EQ(BuildingMissionState(201), int(GuestLeave));

  Manager().GetMissionInfo(202)->SetState(Outdated);
  Manager().RealClearMissionInfo(202, false);
  EXPECT_EQ(Manager().GetMissionInfo(202), nullptr);
  // HasKey tells an erased entry from one that merely reads as a default. The entry's name is the
  // prefix with the mission's id appended.
  EXPECT_FALSE(Prefs::HasKey("BuildingMission_State202"));
  EXPECT_FALSE(Prefs::HasKey("BuildingMission_CloudActivityKey202"));
  EXPECT_EQ(AllInProgressMissionIds(), "201");
}

TEST_F(BuildingMissionManagerTest, WithNoActivityEveryMissionWithAKeyGoesOutOfDate) {
  CurBuildingMissionKey.Set(std::string(kKey));
  Manager().OnPlayerOnLine();
  // All three start in Dialog. Two are then moved on, so that the one check meets a waiting
  // mission, a party under way and a guest about to leave.
  for (const int id : {201, 202, 203}) Manager().ForceRefreshDailyBuildingMission(id);
  Manager().GetMissionInfo(202)->SetState(Party);
  Manager().GetMissionInfo(203)->SetState(GuestLeave);
  Manager().CheckInProgressMissionState();
  EXPECT_THAT(Ids(), testing::ElementsAre(201, 202)) << "GuestLeave is dropped";
  EXPECT_EQ(Manager().GetMissionInfo(201)->State, Outdated);
  EXPECT_EQ(Manager().GetMissionInfo(202)->State, Outdated);
  EXPECT_FALSE(Manager().GoBuildingMissionMap(-1)) << "no mission is being decorated";
}

TEST_F(BuildingMissionManagerTest, APartyIsStampedAndStartsOnlyFromDecoration) {
  CurBuildingMissionKey.Set(std::string(kKey));
  Manager().OnPlayerOnLine();
  Manager().ForceRefreshDailyBuildingMission(201);
  Manager().SetOneMissionBeginParty(201);
  EXPECT_EQ(Manager().GetMissionInfo(201)->State, Dialog) << "not yet accepted";
  Manager().GetMissionInfo(201)->SetState(Decoration);
  Manager().SetOneMissionBeginParty(201);
  const DateTime began = Manager().GetMissionInfo(201)->BeginPartyTime;
  EXPECT_EQ(began, TimeManager::Instance().GetServerDateTime());
  // Time has to pass before the second start: at the same moment a new stamp would equal the old
  // one and the comparison would prove nothing.
  RunFor(2);
  Manager().SetOneMissionBeginParty(201);
  EXPECT_EQ(Manager().GetMissionInfo(201)->BeginPartyTime, began) << "a second start is ignored";

  // Release followed by OnPlayerOnLine makes the manager load its missions again, so the state and
  // time below come from storage. The mission is looked up anew rather than through a pointer held
  // from before.
  Manager().Release();
  Manager().OnPlayerOnLine();
  EXPECT_EQ(Manager().GetMissionInfo(201)->State, Party);
  EXPECT_EQ(Manager().GetMissionInfo(201)->BeginPartyTime, began) << "read back as stored";
}

}  // namespace
}  // namespace doorstep
