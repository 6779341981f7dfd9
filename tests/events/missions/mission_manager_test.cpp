#include "events/missions/mission_manager.h"
#include "core/session/game_manager.h"
#include "events/missions/panels/mission_tips_ui.h"
#include "events/missions/panels/mission_ui.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/recruiting/panels/room_rent_ui.h"
#include "rooms/room_manager.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/test_tables.h"
#include "tables/mission.h"

namespace doorstep {
namespace {

constexpr int kStandingRoom = 10000;  // UnlockRoom of it is complete from the start.

class MissionManagerTest : public DistrictTest {
 protected:
  static Ref<MissionManager> Missions() { return MissionManager::Instance(); }
  static std::string SavedList() { return Prefs::GetString(CommonSceneData::GetMissionSaveKey(1)); }
  static float Coins() { return GameManager::Instance()->GetCoin(); }
  static void Claim(int id) { ASSERT_TRUE(Missions()->Claim(id, {}).has_value()) << id; }
  // The missions of every run of the test.
  void UseMissions(std::string_view rows) {
    WriteTable(tables_.Path(), TableId::Mission, rows);
    options_.content.push_back(tables_.Path());
  }
  static void OpenZone(int zone) {
    GameManager::Instance()->SetCurSceneOpenedZoneID(zone);
    GameManager::Instance()->SaveSceneOpenedZoneId();
    Missions()->OnNewZoneOpen();
  }

 private:
  TemporaryFolder tables_;
};

// Missions that are done as soon as they are current, each paying a coin.
std::string Standing(int first, int last, int zone, int flag = 1) {
  std::string rows;
  for (int id = first; id <= last; ++id) {
    rows += Format(
        "{{id: {0}, Type: UnlockRoom, Param: \"10000\", RewardNum: 100, "
        "MissionBelongZone: {1}, UpdateFlag: {2}}},",
        id, zone, flag);
  }
  return rows;
}

TEST_F(MissionManagerTest, TheChainAdvancesByClaimsAndAZoneRefillsIt) {
  UseMissions(Standing(10001, 10004, 1) + Standing(10005, 10006, 2));
  Start();
  EXPECT_EQ(SavedList(), "10001|10002|10003");
  const float before = Coins();

  Claim(10001);  // Three were current: the third's successor comes in.
  EXPECT_EQ(SavedList(), "10002|10003|10004");
  Claim(10002);  // 10005 is in a zone that is not open yet.
  EXPECT_EQ(SavedList(), "10003|10004");
  Claim(10003);  // Two were current: nothing comes in.
  EXPECT_EQ(SavedList(), "10004");
  Claim(10004);
  EXPECT_EQ(SavedList(), "-1");
  EXPECT_EQ(Coins(), before + 4);
  EXPECT_EQ(Missions()->GetMaxMissionId(), 10004);
  EXPECT_FALSE(Missions()->Claim(10004, {}));

  Restart();
  EXPECT_TRUE(Missions()->CurMissionIDs().empty());
  EXPECT_EQ(SavedList(), "-1");
  OpenZone(2);
  EXPECT_EQ(SavedList(), "10005|10006");
  Restart();
  EXPECT_EQ(Missions()->CurMissionIDs(), (std::vector{10005, 10006}));
}

// A zone with no missions of its own once left an empty list behind, which the next start took
// for a district never begun: its first missions came back, and paid a second time.
TEST_F(MissionManagerTest, AListEmptiedForGoodIsNeverSeededAgain) {
  UseMissions(Standing(10001, 10003, 1));
  Start();
  for (const int id : {10001, 10002, 10003}) Claim(id);
  OpenZone(2);
  EXPECT_EQ(SavedList(), "-1");
  const float coins = Coins();
  Restart();
  EXPECT_TRUE(Missions()->CurMissionIDs().empty());
  EXPECT_FALSE(Missions()->Claim(10001, {}));
  EXPECT_EQ(Coins(), coins);
}

TEST_F(MissionManagerTest, AFinishedChainTakesMissionsAddedLaterToTheZoneItReached) {
  UseMissions(Standing(10001, 10002, 1) + Standing(10003, 10005, 1, 2));
  options_.prefs = {{"scene1Mission", "-1"}, {"scene1MaxMissionId", 10002}};
  Start();
  EXPECT_EQ(Missions()->CurMissionIDs(), (std::vector{10003, 10004, 10005}));
  EXPECT_EQ(SavedList(), "10003|10004|10005");
}

TEST_F(MissionManagerTest, SeedsAndSavedListsKeepOnlyMissionsThatCanBeCurrent) {
  UseMissions(Standing(10001, 10002, 1) + Standing(10003, 10004, 2));
  Start();
  EXPECT_EQ(SavedList(), "10001|10002");  // 10003 lies in a closed zone.

  Prefs::SetString(CommonSceneData::GetMissionSaveKey(1), "10002|x|10004|10009");
  Restart();
  EXPECT_EQ(Missions()->CurMissionIDs(), std::vector{10002});
  EXPECT_EQ(SavedList(), "10002|x|10004|10009");  // Left as it was until the list changes.
}

TEST_F(MissionManagerTest, ATenantsMissionComesUndoneWhenTheTenantLeaves) {
  UseMissions(R"(
      {id: 10001, Type: Recruit, Param: "1005|1", RewardNum: 5000, MissionBelongZone: 1},
      {id: 10002, Type: UnlockFacility, Param: "Food", MissionBelongZone: 1},
      {id: 10003, Type: UpgradeRoom, Param: "10000|21|1", MissionBelongZone: 1})");
  Start();
  const MissionInfo& recruit = *Missions()->Find(10001);
  EXPECT_EQ(recruit.Progress().current, 0);
  // A piece that is not placed yet has level -1, which the row never shows.
  EXPECT_EQ(Missions()->Find(10003)->Progress().current, 0);

  RoomManager::Instance()->FastFinishBuilding(kStandingRoom);
  RoomRentUI::Instance()->InitUI(kStandingRoom,
                                 RoomManager::Instance()->GetRoomByID(kStandingRoom));
  Play("tap RoomRentUI/Recruit \n wait-for RoomRentUI/Sign 1 \n tap RoomRentUI/Sign \n wait 0.5");
  EXPECT_TRUE(recruit.CheckMissionIsCompleted());
  EXPECT_NE(recruit.CompleteTime(), 0);
  Play("expect pref MissionCompleteTipsShow10001 = 1 \n wait-for MissionTipsUI 0");

  RoomManager::Instance()->GetRoomByID(kStandingRoom)->LetRoomRenterLeave();
  Play("wait 1");
  EXPECT_FALSE(recruit.CheckMissionIsCompleted());
  const float coins = Coins();
  EXPECT_FALSE(Missions()->Claim(10001, {}));
  EXPECT_EQ(Coins(), coins);

  // A shop's opening stays done once it has been seen done, whatever becomes of the shop.
  Missions()->Find(10002)->SetCompleteTime(1);
  EXPECT_TRUE(Missions()->Find(10002)->CheckMissionIsCompleted());
}

TEST_F(MissionManagerTest, GuestsCountForTheKindTheMissionNames) {
  UseMissions(R"(
      {id: 10001, Type: Reception, Param: "Food|2", MissionBelongZone: 1},
      {id: 10002, Type: Reception, Param: "Delivery|1", MissionBelongZone: 1},
      {id: 10003, Type: Reception, Param: "0|1", MissionBelongZone: 1})");
  Start();
  const MissionInfo& food = *Missions()->Find(10001);
  Missions()->NotifyReceptionMission(static_cast<int>(EFacilityType::Grocery));
  EXPECT_EQ(food.CountNum(), 0);
  for (int i = 0; i < 3; ++i) Missions()->NotifyReceptionMission(0);
  EXPECT_EQ(food.CountNum(), 3);          // It goes on counting past the target,
  EXPECT_EQ(food.Progress().current, 2);  // which the row shows at most.
  EXPECT_TRUE(food.CheckMissionIsCompleted());
  EXPECT_EQ(Missions()->Find(10002)->CountNum(), 0);
  // A number names both kinds that have it: the first shop and the first amenity.
  Missions()->NotifyPublicReceptionMission(0);
  EXPECT_EQ(Missions()->Find(10003)->CountNum(), 4);
  EXPECT_EQ(food.CountNum(), 3);
  Play("expect pref scene1Mission10001 = 3");
}

TEST_F(MissionManagerTest, AMissionDoneAtTheStartIsTimedThenAndTippedAtTheNextNews) {
  UseMissions(Standing(10001, 10001, 1));
  Start();
  Play("wait 0.1");
  EXPECT_NE(Missions()->Find(10001)->CompleteTime(), 0);
  EXPECT_TRUE(PlayTest::Find("MainUI/Missions/RedDot")->Active());
  Play("expect pref MissionCompleteTipsShow10001 = 0 \n wait-gone MissionTipsUI 0");
  Missions()->ShowMissionCompleteState();
  Play("expect pref MissionCompleteTipsShow10001 = 1 \n wait-for MissionTipsUI 0");
  Play("wait 3.2 \n wait-gone MissionTipsUI 0");
}

TEST_F(MissionManagerTest, InGazeModeATipIsSkippedForGood) {
  UseMissions(Standing(10001, 10001, 1));
  Start();
  MainUI::Instance()->EnterOrQuitGazeModel(true);
  Missions()->ShowMissionCompleteState();
  MainUI::Instance()->EnterOrQuitGazeModel(false);
  Missions()->ShowMissionCompleteState();
  Play("expect pref MissionCompleteTipsShow10001 = 1 \n wait-gone MissionTipsUI 0");
}

TEST_F(MissionManagerTest, ALaterTipLiesAboveAnEarlierOne) {
  Start();
  const Ref<MissionTipsUI> first = MissionTipsUI::Create();
  first->Init("A", 1);
  const Ref<MissionTipsUI> second = MissionTipsUI::Create();
  second->Init("B", 2);
  EXPECT_GT(second->Get<Canvas>()->SortingOrder(), first->Get<Canvas>()->SortingOrder());
  const Ref<MissionTipsChristmasUI> festive = MissionTipsChristmasUI::Create();
  festive->Init("{0} stays", 300);
  Play("wait 0.3 \n expect text MissionTipsChristmasUI/Content \"{0} stays\" \n wait 3");
  EXPECT_FALSE(first || second || festive);
}

}  // namespace
}  // namespace doorstep
