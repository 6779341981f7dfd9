/*
 * Plays through the panels that upgrade a room, build one and open the next zone, checking that
 * coins, water and levels change only when they should. Scripted taps go through the interface as
 * a player would, while direct calls to a click handler reach its own checks even when the button
 * is disabled. Helpers set up the district by writing to the save or upgrading rooms directly,
 * then restarting. Balances are set to the exact price or one coin less, to test both sides of
 * each limit.
 */
#include "city/panels/supply_update_ui.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "city/supply/supply_rooms.h"
#include "config/po_repository_manager.h"
#include "core/session/game_manager.h"
#include "rooms/district_state.h"
#include "rooms/panels/management_ui.h"
#include "rooms/panels/room_build_info_item.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/panels/zone_upgrade_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/scene/rooms.h"
#include "shell/guide/guide_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

constexpr int kFirstRoom = 10000;
constexpr int kTeacher = 1005;
constexpr FurnitureType kBed = FurnitureType::BED1;

class RoomPanelsTest : public DistrictTest {
 protected:
  static GameManager& Game() { return *GameManager::Instance(); }
  static RoomManager& Rooms() { return *RoomManager::Instance(); }
  static Ref<RoomInfo> Room(int id = kFirstRoom) { return Rooms().GetRoomByID(id); }
  static std::string TextOf(std::string target) {
    return Find(target)->Get<Text>()->PlainContent();
  }
  static bool CanPress(std::string target) { return Find(target)->Get<Button>()->Interactable(); }

  // Takes the price from the level-up table by way of the bed's next level, so the tests hold
  // whatever the price is. It must be asked again after an upgrade.
  static float PriceOfNextBed() {
    const int next = Room()->GetFurnitureNextLevelID(kBed, 0);
    const int id = PoRepositoryManager::Instance().GetFurnitureLevelUpTblID(kFirstRoom, next);
    return static_cast<float>(FurnitureLevelUpReps().GetByPK(id).NeedCoin());
  }

  // Upgrades each piece until the room reports no further level. This goes past the panel, so
  // neither the balance nor the prosperity lock stops it, and it serves supply rooms as well as
  // tenants' rooms.
  static void FurnishFully(Upgradable& room) {
    for (const int id : room.FurnitureIDs()) {
      while (room.UpgradeFurniture(TypeOf(FindFurniture(id)), id) > 0) continue;
    }
  }

  // Builds and furnishes the rooms up to this one, at no cost.
  void BuildUpTo(int last_room) {
    for (int id = kFirstRoom; id <= last_room; ++id) {
      // An end time of -1 marks the room as built in the save; the restart after the loop then
      // brings the district up from that state.
      CommonSceneData::SetBuildEndTime(1, id, -1);
      FurnishFully(*Room(id));
    }
    Restart();
  }
};

TEST_F(RoomPanelsTest, AnUpgradeChecksEverythingBeforeItPays) {
  Start();
  Play("look Room10000 \n tap Room10000 \n wait-for RoomUpdateUI/Upgrade");
  // Calls the handler directly, because a tap could not show that the handler itself refuses when
  // the button is disabled.
  const auto press = [] { RoomUpdateUI::Instance()->OnGuideTargetClick(2008); };

  Game().SetCoin(PriceOfNextBed() - 1);
  press();
  EXPECT_EQ(Room()->GetFurnitureLevel(kBed), 1);
  // The button does not follow the balance at once; the wait of just over a second lets the panel
  // catch up.
  Play("wait 1.1");
  EXPECT_FALSE(CanPress("RoomUpdateUI/Upgrade"));

  const std::string rent = TextOf("RoomUpdateUI/Summary/Rent");
  // The exact price is enough and leaves 0, so the check must not demand a coin more than the
  // cost.
  Game().SetCoin(PriceOfNextBed());
  Play("wait 1.1 \n tap RoomUpdateUI/Upgrade");
  EXPECT_EQ(Room()->GetFurnitureLevel(kBed), 2);
  EXPECT_EQ(Game().GetCoin(), 0);
  EXPECT_GT(std::stoi(TextOf("RoomUpdateUI/Summary/Rent")), std::stoi(rent));

  // The third level waits for prosperity.
  Game().SetCoin(100000);
  Play("wait 1.1 \n wait-for RoomUpdateUI/Upgrade/Locked 0");
  press();
  EXPECT_EQ(Game().GetCoin(), 100000);

  // A double tap buys one level.
  RoomUpdateUI::OpenAt(Room(), FurnitureType::Plant);
  // Both presses come with no frame played between them, so the second meets the panel before it
  // has had time to refresh.
  press();
  press();
  EXPECT_EQ(Room()->GetFurnitureLevel(FurnitureType::Plant), 1);

  FurnishFully(*Room());
  RoomUpdateUI::OpenAt(Room(), kBed);
  Play("wait 1.1 \n wait-for RoomUpdateUI/Piece/TopLevel 0");
  const float coins = Game().GetCoin();
  press();
  EXPECT_EQ(Game().GetCoin(), coins);
}

TEST_F(RoomPanelsTest, ARoomIsLeftAsItWasFound) {
  Start();
  const auto pieces = [] { return Room()->GetObject().GetAllInChildren<FurnitureInfo>(); };
  const auto before = pieces();
  RoomUpdateUI::OpenAt(Room(), FurnitureType::Plant);
  Play("wait 0.1");
  // Opening the panel at an empty piece changes what stands in the room. Without this check, the
  // later comparison with the first list could pass without anything having been put back.
  ASSERT_NE(pieces(), before);
  ASSERT_TRUE(Room()->TurnOnLight());

  Play("tap RoomUpdateUI/Next \n wait 0.1");
  // Moving on to the next room must undo the preview, the light and the open mark of the room
  // being left, just as closing the panel does for the last one.
  EXPECT_EQ(pieces(), before);
  EXPECT_FALSE(Room()->TurnOnLight());
  EXPECT_FALSE(Room()->OpenUpdateUI());
  EXPECT_EQ(RoomUpdateUI::ShownRoom(), Room(kFirstRoom + 1));
  Play("back \n wait-gone RoomUpdateUI");
  EXPECT_FALSE(Room(kFirstRoom + 1)->OpenUpdateUI());
}

// The panel says what the room pays: the cap, and the favourite pieces' bonus paid on top of it.
TEST_F(RoomPanelsTest, ACappedRentIsExplainedOnceAndShownWithItsBonus) {
  Start();
  RenterManager::GenOneRenter(kFirstRoom, RenterRecruitInfo(kTeacher, kFirstRoom), 0);
  for (int star = 0; star < 3; ++star) RenterStarManager::Instance().UpgradeRenterStar(kTeacher);
  BuildUpTo(kFirstRoom);
  const int cap = Room()->GetRoomRenterCanAfford();
  const int bonus = Room()->GetRenterFurnitureAddition();
  // Earnings are in hundredths and the cap in whole coins. Both conditions are needed: without
  // them there would be no cap to warn of and no bonus to show.
  ASSERT_GT(Room()->TotalEarning() / 100, cap);
  ASSERT_GT(bonus, 0);
  EXPECT_FLOAT_EQ(Rooms().GetRentCoin(), static_cast<float>(cap + bonus));

  Play("look Room10000 \n tap Room10000 \n tap NormalNoticeUI/Confirm");
  // Then the landlady shows where a tenant's limit is written.
  EXPECT_EQ(GuideUI::Instance()->CurGuideId(), 11001);
  Play("follow-guide \n wait-for RoomUpdateUI/CapWarning 0");
  EXPECT_EQ(TextOf("RoomUpdateUI/Summary/Rent"), Tr("RoomUpdateUI_Time", Concat(cap, "+", bonus)));
  EXPECT_TRUE(Find("RoomUpdateUI/Summary/BonusTag")->Active());
  // Leaving the room and coming back must not bring the notice up again.
  Play("tap RoomUpdateUI/Next \n tap RoomUpdateUI/Previous \n wait-gone NormalNoticeUI 0");
}

TEST_F(RoomPanelsTest, ABuildChecksLockStateAndBalancesBeforeItPays) {
  Start();
  Game().SetCoin(100000);
  Play("tap MainUI/Management");
  // Room 10008 is still locked, so the click must cost nothing although there are coins enough.
  Find("ManagementUI/10008")->Get<BuildInfoItem>()->OnGuideTargetClick(0);
  EXPECT_EQ(Game().GetCoin(), 100000) << "locked";

  const Ref<BuildInfoItem> row = Find("ManagementUI/10000")->Get<BuildInfoItem>();
  // Read before the clicks, so that the balances are compared with the price quoted beforehand.
  const BuildCost cost = row->CurBuildInfo().build_cost;
  const int water = Game().GetWater();
  row->OnGuideTargetClick(0);
  // The second click finds the build already begun and must not charge for it again.
  row->OnGuideTargetClick(0);
  EXPECT_EQ(Game().GetCoin(), 100000 - cost.money);
  EXPECT_EQ(Game().GetWater(), water - cost.water);
}

TEST_F(RoomPanelsTest, ADoubleRoomsRowMovesOnWhenItIsBuilt) {
  Start();
  BuildUpTo(10005);
  ASSERT_EQ(RoomReps().GetByPK(10006).RoomType(), 2);
  Rooms().SaveBuildEndTime(10006);
  Play("tap MainUI/Management \n wait-for ManagementUI/10000/Works");
  Rooms().FastFinishBuilding(10006);
  // The row carries its first room's id and counts eight rooms: 10000 to 10005 were built before
  // and 10006 makes seven.
  Play("wait-gone ManagementUI/10000/Works 1 \n expect text ManagementUI/10000/Count 7/8");
}

TEST_F(RoomPanelsTest, BuildingWaitsForWaterAndPower) {
  Start();
  BuildUpTo(10007);
  Game().SetCoin(100000);
  ASSERT_EQ(Game().GetWater(), 0);
  // Reports whether building began, judged by the time left on room 10008. The panel may or may
  // not still be open after the tap, so it is closed only if it is there, ready for the next
  // attempt.
  const auto try_to_build = [this] {
    Play("tap MainUI/Management \n tap ManagementUI/10008/Build \n wait 0.1");
    if (!ManagementUI::InstanceIsNull()) Play("back");
    return Rooms().GetRoomUpdateRemainTime(10008) > 0;
  };

  EXPECT_FALSE(try_to_build());
  Play("tap MainUI/Water \n tap WaterUpdateUI/Upgrade \n back");
  EXPECT_GT(Game().GetWater(), 0);
  // Water alone is not enough; only once power is upgraded too does the same tap start the build.
  EXPECT_FALSE(try_to_build());
  Play("tap MainUI/Power \n tap ElectricUpdateUI/Upgrade \n back");
  EXPECT_TRUE(try_to_build());
}

TEST_F(RoomPanelsTest, TheSecondZoneOpensWhenProsperityAndTheBalancesAllow) {
  Start();
  const float price = static_cast<float>(SceneReps().GetByPK(2).UpgradeMoney());
  const auto press = [] {
    Find("ManagementUI/NextZone")->Get<ZoneUpgradeInfo>()->OnClickUnlockZone();
  };
  for (const Ref<SupplyRoom>& room : FindAllOfType<SupplyRoom>()) FurnishFully(*room);
  Game().SetCoin(price);
  Play("tap MainUI/Management");
  // The price is in hand and the supply rooms are furnished, so it is prosperity that holds the
  // zone back here.
  press();
  EXPECT_EQ(OpenedZoneID(), 1);

  BuildUpTo(10015);
  const int level = CurrentProsperityLevel();
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::OpenZoneGuide);
  Play("wait 1.2");
  EXPECT_TRUE(CanPress("ManagementUI/NextZone/Open"));
  // One coin short, the handler refuses at once, while the button needs a moment to show it.
  Game().SetCoin(price - 1);
  press();
  Play("wait 0.1");
  EXPECT_FALSE(CanPress("ManagementUI/NextZone/Open"));
  EXPECT_EQ(OpenedZoneID(), 1);

  Game().SetCoin(price);
  Play("wait 0.1 \n tap ManagementUI/NextZone/Open \n wait-gone ManagementUI \n wait 8");
  EXPECT_EQ(Game().GetCoin(), 0);
  EXPECT_EQ(CurrentProsperityLevel(), level + 1);
  const int water = Game().GetWater();

  Restart();
  EXPECT_EQ(OpenedZoneID(), 2);
  // Loading a district whose second zone is open must neither add to the water nor take from it.
  EXPECT_EQ(Game().GetWater(), water);
  Play("tap MainUI/Management \n wait 1.2 \n wait-for ManagementUI/10016/Plate 0");
  // Tabs count from 0, so Tab[1] is the second zone, whose first room, 10016, follows the last one
  // built above.
  Play("tap ManagementUI/StatisticsTab \n tap ManagementUI/ZoneTabs/Tab[1]");
  Play("tap ManagementUI/Ranking/RoomRankItem/View");
  EXPECT_EQ(RoomUpdateUI::ShownRoom(), Room(10016));
}

}  // namespace
}  // namespace doorstep
