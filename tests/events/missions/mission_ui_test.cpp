#include "events/missions/panels/mission_ui.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "events/missions/mission_manager.h"
#include "platform/canvas/event_system.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/room_info.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

class MissionUITest : public DistrictTest {
 protected:
  void UseMissions(std::string_view rows) {
    WriteTable(tables_.Path(), TableId::Mission, rows);
    options_.content.push_back(tables_.Path());
  }
  static std::string SavedList() { return Prefs::GetString(CommonSceneData::GetMissionSaveKey(1)); }
  static float Coins() { return GameManager::Instance()->GetCoin(); }
  static void Open() { Play("tap MainUI/Missions \n wait-for MissionUI 1 \n wait 0.4"); }
  static void Play(std::string_view script) { current_->PlayTest::Play(script); }

  void SetUp() override { current_ = this; }

 private:
  static inline MissionUITest* current_ = nullptr;
  TemporaryFolder tables_;
};

// Missions that are done as soon as they are current: 1,500 coins and 3 tenant experience each.
constexpr std::string_view kDone = R"(
    {id: 10001, Type: UnlockRoom, Param: "10000", RewardNum: 150000, RewardRenterExp: 3,
     MissionBelongZone: 1},
    {id: 10002, Type: UnlockRoom, Param: "10000", RewardNum: 150000, RewardRenterExp: 3,
     MissionBelongZone: 1},
    {id: 10003, Type: UnlockRoom, Param: "10000", RewardNum: 150000, RewardRenterExp: 3,
     MissionBelongZone: 1},
    {id: 10004, Type: UnlockRoom, Param: "10000", RewardType: 1, RewardNum: 20,
     MissionBelongZone: 1})";

// Whatever the player does at the moment of a claim, it pays once, and the list moves on once.
TEST_F(MissionUITest, AClaimPaysExactlyOnce) {
  UseMissions(kDone);
  Start();
  const auto claim = [&](int id, const std::function<void()>& at_once) {
    SCOPED_TRACE(id);
    const float coins = Coins();
    const int experience = GameDataManager::TotalRenterExp();
    Open();
    Play(Concat("expect text MissionUI/Mission", id, "/Reward/Value +1,500"));
    at_once();
    Play("wait 0.5");
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_EQ(GameDataManager::TotalRenterExp(), experience + 3);
    EXPECT_EQ(std::ranges::count(MissionManager::Instance()->CurMissionIDs(), id), 0);
    if (MissionUI::InstanceIsActive()) Play("back");
    Play("wait-gone MissionUI 1");
  };
  const std::string first = "MissionUI/Mission10001/Claim";
  claim(10001, [&] {
    const Ref<Object> button = PlayTest::Find(first);
    EventSystem::Get().Click(button);
    EventSystem::Get().Click(button);
  });
  claim(10002, [] { Play("tap MissionUI/Mission10002/Claim \n back"); });
  EXPECT_EQ(SavedList(), "10003|10004");

  const float coins = Coins();
  Open();
  Play("tap MissionUI/Mission10003/Claim");
  Restart();
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(SavedList(), "10004");
}

TEST_F(MissionUITest, TheLastClaimLeavesTheAllDoneView) {
  UseMissions(kDone.substr(0, kDone.find("{id: 10002")));
  Start();
  Open();
  Play("wait-for MissionUI/MissionList 0 \n wait-gone MissionUI/Finished 0");
  Play("tap MissionUI/Mission10001/Claim \n wait 0.3");
  Play("wait-for MissionUI/Finished 0 \n wait-gone MissionUI/MissionList 0");
  Play("back \n wait-gone MissionUI 1");
  Restart();
  Open();
  Play("wait-for MissionUI/Finished 0 \n wait-gone MissionUI/Mission10001 0");
}

TEST_F(MissionUITest, DiamondsShowAsTheyStandAndTheRowKeepsOnlyItsClaim) {
  UseMissions(kDone);
  options_.prefs = {{"scene1Mission", "10004"}, {"CompensationCollection", 1}};
  Start();
  Open();
  Play(
      "expect text MissionUI/Mission10004/Reward/Value +20 \n"
      "wait-gone MissionUI/Mission10004/RenterExp 0 \n wait-gone MissionUI/Mission10004/Go 0");
  const int diamonds = GameManager::Instance()->GetDiamond();
  Play("tap MissionUI/Mission10004/Claim");
  EXPECT_EQ(GameManager::Instance()->GetDiamond(), diamonds + 20);
}

TEST_F(MissionUITest, GoFindsAnEmptyRoomForTheCareerAndNothingOutsideTheOpenZones) {
  UseMissions(R"(
      {id: 10001, Type: Recruit, Param: "1005|1", MissionBelongZone: 1},
      {id: 10002, Type: Recruit, Param: "1007|1", MissionBelongZone: 1})");
  Start();
  const Vec2 start = CameraMoveController::Instance()->Position();
  Open();
  // It opens on the tenants, whom the mission asks for.
  Play(
      "tap MissionUI/Mission10001/Go \n wait-gone MissionUI 1 \n wait-for RoomUpdateUI 1 \n"
      "wait-for RoomUpdateUI/TenantPage 0");
  EXPECT_EQ(RoomUpdateUI::ShownRoom()->RoomID(), 10000);
  // The camera went to the room, and stays there once the panel is closed, with the piece that the
  // panel showed in the middle.
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  Play("wait 1");
  const Ref<Object> piece = camera->Follower();
  ASSERT_TRUE(piece);
  Play("back \n wait-gone RoomUpdateUI 2 \n wait 2");
  const Vec2 there = camera->Position();
  EXPECT_GT(glm::distance(there, start), 1);
  EXPECT_LT(glm::distance(there, camera->CalCameraPos(piece->Position())), 1);
  // A panel opened by a tap of the player's own still gives the view back as it closes.
  Play(
      "tap Room10000 \n wait-for RoomUpdateUI 1 \n wait 1 \n back \n wait-gone RoomUpdateUI 2 \n "
      "wait 1");
  EXPECT_LT(glm::distance(camera->Position(), there), 0.1f);
  Open();
  Play(
      "tap MissionUI/Mission10002/Go \n wait-gone MissionUI 1 \n wait 0.5 \n"
      "wait-gone RoomUpdateUI 0");
}

}  // namespace
}  // namespace doorstep

namespace doorstep {
namespace {

using DistrictMissionsTest = DistrictTest;

// With the first zone built, furnished and let, its last mission is claimed by tap; the next zone
// is opened by tap, and its first missions are in the panel.
TEST_F(DistrictMissionsTest, FinishingAZoneAndOpeningTheNextBringsMore) {
  options_.prefs = {{"GuideInfo", -1},
                    {"RenterStar1015", 2},  // a star bought: the album's chains are not due
                    {"LeaderUnlockGuideInfo", 1},
                    {"scene1Coin", 50000.f},
                    {"CompensationCollection", 1},
                    {"scene1Mission", "10029"},
                    {"scene1MaxMissionId", 10029}};
  Start();
  SaveFullDistrict(1);
  Restart();
  Play(
      "tap MainUI/Missions \n wait-for MissionUI/Mission10029/Claim 1 \n"
      "tap MissionUI/Mission10029/Claim \n wait-for MissionUI/Finished 1 \n"
      "expect pref scene1Mission = \"-1\" \n back \n wait-gone MissionUI 1");
  Play(
      "tap MainUI/Management \n look ManagementUI/NextZone/Open \n tap ManagementUI/NextZone/Open "
      "\n"
      "wait-gone ManagementUI 2 \n expect pref scene1Mission = \"10030|10031|10032\" \n wait 6");
  // Opening the zone raises the prosperity level, whose panel comes first.
  Play("wait-for ProsperityLevelUpgradeUI 3 \n back \n wait-gone ProsperityLevelUpgradeUI 2");
  Play(
      "tap MainUI/Missions \n wait-for MissionUI/Mission10030 1 \n wait-for MissionUI/Mission10032 "
      "0");
  Restart();
  Play("tap MainUI/Missions \n wait-for MissionUI/Mission10031 1");
}

}  // namespace
}  // namespace doorstep
