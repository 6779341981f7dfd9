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
#include "decoration/missions/panels/building_mission_list_ui.h"
#include "decoration/missions/panels/building_mission_tag_statistics_ui.h"
#include "decoration/panels/change_building_system_room_ui.h"
#include "decoration/schemes/building_scheme_data.h"
#include "economy/rewards/panels/reward_gain_ui.h"
#include "events/activities/calendar_fixture.h"
#include "platform/canvas/text.h"
#include "platform/storage/prefs.h"
#include "rooms/income.h"
#include "save/values/activity_progress.h"
#include "save/values/decoration.h"
#include "save/values/tutorial.h"
#include "shell/hud/building_system_mission_main_ui.h"
#include "shell/hud/main_ui.h"
#include "tables/building_mission.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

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
    GameDataManager::BUildingMissionGuideInfo.Set(4);  // its tutorial has a journey of its own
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

  // Out of the editor, the party begun from the mission list and its end panel's pages read
  // through to the guests.
  void LeaveTheMapForItsParty() {
    Map().ExitEditorMode();
    Play(
        "tap BuildingSystemMissionMainUI/MissionList \n wait-for BuildingMissionListUI/StartParty");
    Play("tap BuildingMissionListUI/StartParty \n wait-for BuildingMissionEndUI 10");
    for (int step = 0; step < 4 && !BuildingMissionEndUI::InstanceIsNull(); ++step) {
      Play("tap BuildingMissionEndUI/Continue \n wait 0.5");
    }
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
  EXPECT_FALSE(Put(kCat, {11, 6})) << "the one lent stands already: no free copy";
  Map().Back2Backpack();
  EXPECT_FALSE(Put(kArmchair, {6, 9})) << "nor of a counted piece with none left";
  Map().Back2Backpack();
  Map().ExitEditorMode();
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
  Play("tap BuildingMissionListUI/StartParty \n wait 0.2");
  BuildingSystemMissionMainUI::Instance()->ShowPartyProgress();  // a second start, ignored
  Play("wait-for BuildingMissionEndUI 10");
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
  // A second verdict over a mission already partying pays nothing.
  BuildingMissionEndUI::Instance()->OpenUI(row, true);
  for (int step = 0; step < 4 && !BuildingMissionEndUI::InstanceIsNull(); ++step) {
    Play("tap BuildingMissionEndUI/Continue \n wait 0.5");
  }
  Play("wait 1");
  EXPECT_TRUE(RewardGainUI::InstanceIsNull());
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

// The map, entered again while its party runs, counts the guests' time down from its first frame.
TEST_F(BuildingMissionTest, AMapEnteredDuringItsPartyCountsTheGuestsTimeDown) {
  StartOnTheFirstDay();
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(kArmchair, 1);
  AcceptTheTeachingCommission();
  ASSERT_TRUE(Put(kArmchair, {6, 6}));
  LeaveTheMapForItsParty();
  ASSERT_EQ(Manager().GetMissionInfo(kTeaching)->State, Party);
  Play("tap RewardGainUI/Collect \n wait-gone RewardGainUI");

  // To the house by the room switcher, and back to the map.
  const auto go = [&](std::string_view button) {
    Play(fmt::format(
        "wait 1 \n tap {}/Room \n wait-for ChangeBuildingSystemRoomUI \n wait 1 \n"
        "tap ChangeBuildingSystemRoomUI/{} \n wait 1 \n tap "
        "ChangeBuildingSystemRoomUI/ChangeSceneBtn \n"
        "wait-for LoadingUI 5 \n wait-gone LoadingUI 30 \n wait-for Editor 20 \n wait 1",
        MissionGridBuildingSystem::Instance() ? "BuildingSystemMissionMainUI"
                                              : "BuildingSystemMainUI",
        button));
  };
  go("NextButton");
  ASSERT_FALSE(MissionGridBuildingSystem::Instance()) << "the house";
  go("PreButton");
  Play("wait-for BuildingSystemMissionMainUI/PartyPart 5");
  ASSERT_TRUE(MissionGridBuildingSystem::Instance());
  EXPECT_EQ(Map().CurMissionCfg().Id(), kTeaching);
  EXPECT_NE(Find("BuildingSystemMissionMainUI/PartyPart/CountDown")->Get<Text>()->Content(), "");
}

// The activity ends while the map is being furnished: the mission goes out of date, its notice
// shows once even over an open panel, and every piece comes back once.
TEST_F(BuildingMissionTest, AnActivityThatEndsMidwayTurnsTheMissionOutOfDateOnce) {
  StartOnTheFirstDay();
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(kArmchair, 1);
  const int armchairs = Held(kArmchair);
  AcceptTheTeachingCommission();
  ASSERT_TRUE(Put(kArmchair, {6, 6}));
  GameDataManager::PlaceRenterGuideInfo.Set(1);
  ASSERT_TRUE(Put(kCat, {9, 6}));
  Play("tap BuildingSystemMissionMainUI/MissionList \n wait-for BuildingMissionListUI");

  CloudActivityManager::Instance()->RemoveActivityInfo(CloudActivityType::BuildingMission);
  Play("wait 1.5 \n wait-for NormalNoticeUI 2");
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching)->State, Outdated);
  EXPECT_FALSE(BuildingMissionListUI::InstanceIsNull()) << "shown over the brief";
  Play("wait 3");
  EXPECT_EQ(Manager().EndingMissionId(), kTeaching) << "one end under way, not one a second";
  Play(
      "tap NormalNoticeUI/Confirm \n wait-for BuildingMissioniReturnFurnitureUI/Close 10 \n wait "
      "3");
  EXPECT_EQ(Held(kArmchair), armchairs) << "back once";
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching), nullptr) << "an out-of-date mission is dropped";
  EXPECT_FALSE(Prefs::HasKey("BuildingMission_State101"));
  Play("tap BuildingMissioniReturnFurnitureUI/Close \n wait-for MainUI 20 \n wait 3");
  EXPECT_EQ(Held(kArmchair), armchairs);
  EXPECT_TRUE(NormalNoticeUI::InstanceIsNull()) << "and no notice again";
}

// A map with only the client's friends on it is emptied all the same as the mission goes, so that
// its layout cannot come back with it, free.
TEST_F(BuildingMissionTest, AMapOfFiguresAloneIsEmptiedAsItsMissionGoes) {
  StartOnTheFirstDay();
  AcceptTheTeachingCommission();
  GameDataManager::PlaceRenterGuideInfo.Set(1);
  ASSERT_TRUE(Put(kCat, {9, 6}));
  ASSERT_FALSE(BuildingSchemeData(kTeaching, 0, true).ReadSavedLayout().empty());
  CloudActivityManager::Instance()->RemoveActivityInfo(CloudActivityType::BuildingMission);
  Play("wait 1.5 \n wait-for NormalNoticeUI 2 \n tap NormalNoticeUI/Confirm \n wait-for MainUI 20");
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching), nullptr);
  EXPECT_TRUE(BuildingSchemeData(kTeaching, 0, true).ReadSavedLayout().empty());
}

// A mission of no activity past its request has its card in the tree-hole panel, which leads to
// its map.
TEST_F(BuildingMissionTest, AMissionOfNoActivityIsCardedInTheTreeHole) {
  StartOnTheFirstDay();
  GameDataManager::CurBuildingMissionKey.Set("");
  Manager().ForceRefreshDailyBuildingMission(205);
  Manager().GetMissionInfo(205)->SetState(Decoration);
  Manager().MissionsChanged.Emit();
  Play("wait-for MainUI/TreeHole 2 \n tap MainUI/TreeHole \n wait-for TreeHoleUI");
  Play("tap TreeHoleUI/BuildingMissionInfoItem(Clone)/DailyBg \n wait-for Editor 20");
  EXPECT_EQ(Map().BuildingSystemId(), 205);
}

// A restart in the middle of furnishing keeps the layout and what is still lent; the next server
// day brings the next commission.
TEST_F(BuildingMissionTest, ARestartKeepsTheMapAndTheNextDayBringsTheNext) {
  StartOnTheFirstDay();
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(kArmchair, 1);
  AcceptTheTeachingCommission();
  ASSERT_TRUE(Put(kArmchair, {6, 6}));
  const int armchairs = Held(kArmchair);

  RestartAt(DateTime(2027, 1, 4, 12, 0, 0));
  Play("wait-for MainUI 20 \n settle");
  MainUI::Instance()->OnEnterGridBuildingSystemScene();  // the house's way in, locked here
  Play("wait-for Editor 20 \n wait 1");
  ASSERT_TRUE(MissionGridBuildingSystem::Instance()) << "the house's way in leads to the map";
  ASSERT_EQ(Map().GetAllPlacedObjectList().size(), 1u);
  EXPECT_EQ(Map().GetAllPlacedObjectList()[0]->CurItemCfg().Id(), kArmchair);
  EXPECT_EQ(Held(kArmchair), armchairs);
  ASSERT_TRUE(Map().MissionTempBackPack().AllBackpackFurniture().Find(kCat));
  EXPECT_EQ(*Map().MissionTempBackPack().AllBackpackFurniture().Find(kCat), 1);
  EXPECT_EQ(Map().CurPlacedLimitCount(), 1);

  Play("tap BuildingSystemMissionMainUI/Back \n wait-for MainUI 20");
  RestartAt(DateTime(2027, 1, 5, 9, 0, 0));
  Play("wait-for MainUI 20");
  ASSERT_EQ(Manager().AllInProgressMissionList().size(), 2u);
  const BuildingMissionInfo& next = Manager().AllInProgressMissionList().back();
  EXPECT_EQ(BuildingMissionReps().GetByPK(next.MissionID).MissionGroup(), 1);
  EXPECT_EQ(next.State, Dialog);
}

// The lesson buys the sunny armchair in the shop: a player who spent the house's first coins
// down to less than its price is given the rest, or the lesson could go no further.
TEST_F(BuildingMissionTest, TheLessonsArmchairIsWithinReachWhateverTheHouseLeft) {
  Serve(kMissionRule);
  StartAt(DateTime(2027, 1, 4, 9, 0, 0));
  GameDataManager::DecorationCoin.Set(30);
  Play(
      "tap LeftTopMenu/CloudActivityButton/Icon \n wait-for "
      "BuildingMissionInfoItem(Clone)/DailyBg");
  Play("tap BuildingMissionInfoItem(Clone)/DailyBg \n wait-for BuildingMissionDialogUI/Response");
  Play("tap BuildingMissionDialogUI/Response \n wait-for GuideUI 5 \n follow-guide");
  Play("wait-for Editor 20 \n wait-for GuideUI 5 \n follow-guide \n wait-for MainUI 20");
  EXPECT_EQ(Held(kArmchair), 1);
  EXPECT_EQ(GameDataManager::DecorationCoin(), 0);
  EXPECT_EQ(GameDataManager::BUildingMissionGuideInfo(), 4);
}

// The room switcher, on the map and in the house: the commissions being furnished or partied in
// come first, in the manager's order; on a map its own page is "here" and no room is.
TEST_F(BuildingMissionTest, TheRoomSwitcherLeadsFromTheMapToTheHouseAndBack) {
  StartOnTheFirstDay();
  AcceptTheTeachingCommission();
  const std::pair<int, MissionState> others[] = {
      {201, Dialog}, {202, Party}, {203, Finish}, {204, Decoration}};
  for (const auto& [id, state] : others) {
    Manager().ForceRefreshDailyBuildingMission(id);
    ASSERT_TRUE(Manager().GetMissionInfo(id)) << id;
    if (state != Dialog) Manager().GetMissionInfo(id)->SetState(state);
  }
  const auto switcher = [] { return ChangeBuildingSystemRoomUI::Instance(); };
  const auto page_of = [&](int id) {
    const std::vector<int>& pages = switcher()->ShowList();
    return static_cast<int>(std::ranges::find(pages, id) - pages.begin());
  };

  Play("tap BuildingSystemMissionMainUI/Room \n wait-for ChangeBuildingSystemRoomUI \n wait 1");
  const std::vector<int> pages = switcher()->ShowList();
  ASSERT_GE(pages.size(), 5u);
  EXPECT_EQ((std::vector<int>{pages.begin(), pages.begin() + 4}),
            (std::vector<int>{kTeaching, 202, 204, 1}));
  EXPECT_EQ(pages.back(), -1);
  EXPECT_EQ(switcher()->CurrentPage(), 0) << "the map's own commission";
  Play(fmt::format("expect text ChangeBuildingSystemRoomUI/StaySceneText {}",
                   Tr("CommonTip_BuildingMissionPosition")));
  // Room 1, the last room entered, can be gone to from a map.
  Play(
      "tap ChangeBuildingSystemRoomUI/NextButton \n wait 0.6 \n"
      "tap ChangeBuildingSystemRoomUI/NextButton \n wait 0.6 \n"
      "tap ChangeBuildingSystemRoomUI/NextButton \n wait 1");
  ASSERT_EQ(switcher()->CurrentPage(), page_of(1));
  Play(
      "tap ChangeBuildingSystemRoomUI/ChangeSceneBtn \n wait-for LoadingUI 5 \n"
      "wait-gone LoadingUI 30 \n wait-for Editor 20 \n wait 1");
  ASSERT_FALSE(MissionGridBuildingSystem::Instance()) << "the house";
  EXPECT_EQ(GameDataManager::CurrentLandlordID(), 1);

  // In the house the room's page opens; the commission's leads back to its map.
  Play("tap BuildingSystemMainUI/Room \n wait-for ChangeBuildingSystemRoomUI \n wait 1");
  EXPECT_EQ(switcher()->CurrentPage(), page_of(1));
  Play("tap ChangeBuildingSystemRoomUI/PreButton \n wait 1");
  ASSERT_EQ(switcher()->ShowList()[switcher()->CurrentPage()], 204);
  Play(
      "tap ChangeBuildingSystemRoomUI/ChangeSceneBtn \n wait-for LoadingUI 5 \n"
      "wait-gone LoadingUI 30 \n wait-for Editor 20 \n wait 1");
  ASSERT_TRUE(MissionGridBuildingSystem::Instance());
  EXPECT_EQ(Map().BuildingSystemId(), 204);
  EXPECT_EQ(GameDataManager::LastGoMapMissionId(), 204);
  EXPECT_GE(Manager().IncomePerMinute(), 100);
  Play("tap BuildingSystemMissionMainUI/Room \n wait-for ChangeBuildingSystemRoomUI \n wait 1");
  EXPECT_EQ(switcher()->ShowList()[switcher()->CurrentPage()], 204);
}

// The guests leave while the player is in the district, and the phone's back key answers their
// notice: the pieces come home, and the panel that says so, which the key leaves standing, is
// closed by its button as a player would; a start that settles gets past it.
TEST_F(BuildingMissionTest, TheBackKeyOnTheGuestsNoticeBringsThePiecesHome) {
  StartOnTheFirstDay();
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(kArmchair, 1);
  const int armchairs = Held(kArmchair);
  AcceptTheTeachingCommission();
  ASSERT_TRUE(Put(kArmchair, {6, 6}));
  LeaveTheMapForItsParty();
  Play("wait-for RewardGainUI 3 \n tap RewardGainUI/Collect \n wait-gone RewardGainUI");
  Play("tap BuildingSystemMissionMainUI/Back \n wait-for MainUI 20 \n wait 1");
  Manager().GetMissionInfo(kTeaching)->BeginPartyTime =
      TimeManager::Instance().GetServerDateTime().AddSeconds(
          -BuildingMissionReps().GetByPK(kTeaching).PartyTime() - 1);

  Play("wait-for NormalNoticeUI 5 \n back \n wait-for BuildingMissioniReturnFurnitureUI/Close 5");
  EXPECT_EQ(Held(kArmchair), armchairs);
  EXPECT_EQ(Manager().GetMissionInfo(kTeaching)->State, GuestLeave);
  Play("back \n wait 1 \n wait-for BuildingMissioniReturnFurnitureUI/Close 0.1");
  Play("settle 10 \n wait-gone BuildingMissioniReturnFurnitureUI 1");
  EXPECT_EQ(Held(kArmchair), armchairs) << "returned once";
}

}  // namespace
}  // namespace doorstep
