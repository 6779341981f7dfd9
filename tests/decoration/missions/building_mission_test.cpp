// A commission as the player meets it, on a calendar whose building-mission activity runs: its
// card, its request, its map furnished to the brief, the verdict and the pay, the party, and the
// pieces back in the backpack; and an activity that ends while a map is being furnished.

#include <fmt/format.h>

#include "core/session/time_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/placed_object.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/missions/mission_rules.h"
#include "decoration/missions/panels/building_mission_end_ui.h"
#include "decoration/missions/panels/building_mission_tag_statistics_ui.h"
#include "events/activities/calendar_fixture.h"
#include "rooms/income.h"
#include "save/values/activity_progress.h"
#include "save/values/tutorial.h"
#include "tables/building_mission.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

using enum MissionState;

// A week of commissions from 4 January 2027, the whole of the cycle but a day.
constexpr std::string_view kMissionRule = R"({"epoch": "2027-01-04", "cycleDays": 8, "slots": [
  {"type": "BuildingMission", "levelLimit": 0, "firstDay": 0, "days": 7, "coming": 0}]})";
constexpr int kTeaching = 101, kArmchair = 51, kCat = 19;

class BuildingMissionTest : public CalendarTest {
 protected:
  static BuildingMissionManager& Manager() { return *BuildingMissionManager::Instance(); }
  static MissionGridBuildingSystem& Map() { return *MissionGridBuildingSystem::Instance(); }
  static int Held(int id) {
    const int* held = GameDataManager::GetBackpackLoadData().AllBackpackFurniture().Find(id);
    return held ? *held : 0;
  }
  static void Carry(int id, Vec2i cell) {
    Map().HoldingOnUI(id);
    Map().SetState(GridBuildingSystem::BuildingStateType::InEditor);
    Map().SetPlacedObjTargetPosition(Map().CurrentMapGrid().GetCellCenterWorld(cell));
    Map().OnInEditorState(nullptr, true);
  }
  static Ref<PlacedObject> Put(int id, Vec2i cell) {
    Carry(id, cell);
    return Map().PlacedCurItem();
  }

  void StartOnTheFirstDay() {
    Serve(kMissionRule);
    StartAt(DateTime(2027, 1, 4, 9, 0, 0));
    ASSERT_TRUE(Manager().GetMissionInfo(kTeaching));
  }

  // From the HUD's activity button, through the card and the request, to the map.
  void AcceptTheTeachingCommission() {
    Play("tap LeftTopMenu/CloudActivityButton/Icon \n wait-for BuildingMissionActivityUI");
    Play("wait-for BuildingMissionActivityUI/BuildingMissionInfoItem(Clone)/RedPoint 1");
    Play("tap BuildingMissionInfoItem(Clone)/DailyBg \n wait-for BuildingMissionDialogUI/Response");
    Play("tap BuildingMissionDialogUI/Response \n wait-for BuildingMissionDialogUI/Accept");
    Play("tap BuildingMissionDialogUI/Accept \n wait-for Editor 20 \n wait 1");
    ASSERT_TRUE(MissionGridBuildingSystem::Instance() && Map().InitFinished());
    // Once for the player: a map can be left halfway.
    Play("wait-for NormalNoticeUI 5 \n tap NormalNoticeUI/Confirm \n wait-gone NormalNoticeUI");
  }
};

TEST_F(BuildingMissionTest, TheTeachingCommissionIsFurnishedPaidPartiedAndGivenBack) {
  StartOnTheFirstDay();
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(kArmchair, 1);
  const int armchairs = Held(kArmchair);
  AcceptTheTeachingCommission();
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching)->State, Decoration);
  EXPECT_GE(Manager().IncomePerMinute(), 100);
  EXPECT_EQ(Map().MissionTempBackPack().AllBackpackFurniture().Find(kCat) != nullptr, true)
      << "the client's cat is lent for the party";

  // The brief wants a seat; the armchair is one, and cosy.
  Play("tap BuildingSystemMissionMainUI/MissionList \n wait-for BuildingMissionListUI");
  Play("wait-for BuildingMissionListUI/StartParty/UnFinish 1");
  Play("tap BuildingMissionListUI/Close \n wait-gone BuildingMissionListUI");
  const Ref<PlacedObject> armchair = Put(kArmchair, {6, 6});
  ASSERT_TRUE(armchair);
  EXPECT_EQ(Held(kArmchair), armchairs - 1);
  EXPECT_EQ(Map().CurPlacedLimitCount(), 1);
  GameDataManager::PlaceRenterGuideInfo.Set(1);  // the figures' own lesson is the house's
  ASSERT_TRUE(Put(kCat, {9, 6}));
  EXPECT_EQ(Map().CurPlacedLimitCount(), 1) << "a friend is not counted";
  EXPECT_TRUE(Map().IsCompleteBaseFurniture());
  Play(fmt::format("wait 1 \n expect text BuildingSystemMissionMainUI/LimitCount {}:1/{}",
                   Tr("BuildingMission_LimitCount"), Map().CurMissionCfg().LimitCount()));

  // The statistics list it by its tags, and its icon takes the camera to it.
  Play("tap BuildingSystemMissionMainUI/Statistics \n wait-for BuildingMissionTagStatisticsUI");
  Play("tap TagStatisticsFurnitureItem(Clone) \n wait-gone BuildingMissionTagStatisticsUI");
  EXPECT_EQ(Map().State(), GridBuildingSystem::BuildingStateType::InReEditor);
  Map().PlacedCurItem();

  // The party, and the verdict's pay: base and one extra unit for the cosy armchair and one for
  // no appliance, during the activity the activity's pay.
  const int coins = int(Wallet::Instance().GetCoin());
  Play("tap BuildingSystemMissionMainUI/MissionList \n wait-for BuildingMissionListUI/StartParty");
  Play("tap BuildingMissionListUI/StartParty \n wait-for BuildingMissionEndUI 10");
  for (int step = 0; step < 4 && !BuildingMissionEndUI::InstanceIsNull(); ++step) {
    Play("tap BuildingMissionEndUI/Continue \n wait 0.5");
  }
  Play("wait-gone BuildingMissionEndUI");
  const BuildingMissionRow row = BuildingMissionReps().GetByPK(kTeaching);
  EXPECT_EQ(int(Wallet::Instance().GetCoin()) - coins,
            MissionCoins(row.ActExtraReward() * 2, Manager().IncomePerMinute()));
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching)->State, Party);
  Play("wait-for BuildingSystemMissionMainUI/PartyPart 1");
  Play("tap RewardGainUI/Collect \n wait-gone RewardGainUI");
  EXPECT_EQ(int(Wallet::Instance().GetCoin()) - coins,
            MissionCoins(row.ActExtraReward() * 2, Manager().IncomePerMinute()))
      << "paid once, shown and paid alike";

  // When the guests have left the pieces come back, counted.
  Manager().GetMissionInfo(kTeaching)->BeginPartyTime =
      TimeManager::Instance().GetServerDateTime().AddSeconds(-row.PartyTime() - 1);
  Play("wait 2 \n wait-for NormalNoticeUI");
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching)->State, Finish);
  Play("tap NormalNoticeUI/Confirm \n wait-for BuildingMissioniReturnFurnitureUI/Close 10");
  EXPECT_EQ(Held(kArmchair), armchairs);
  Play("tap BuildingMissioniReturnFurnitureUI/Close \n wait-for MainUI 20 \n wait 2");
  EXPECT_EQ(Held(kArmchair), armchairs) << "returned once";
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching)->State, GuestLeave);
}

}  // namespace
}  // namespace doorstep
