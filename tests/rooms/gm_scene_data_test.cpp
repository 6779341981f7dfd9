/*
 * Tests the shortcuts that fill or empty a scene's save at once: rooms, the open zone, amenities
 * and shops. Each test seeds small tables and save values, calls GMSceneData, and reads the
 * outcome back through CommonSceneData or GameDataManager, so no district has to run. Two marks
 * recur in the build times: -1 for something finished and 0 for a plot or room with nothing built.
 * Rooms and amenities depend on a zone number, while shops are handled by the plots they stand on.
 */
#include <gtest/gtest.h>

#include "rooms/gm_scene_data.h"
#include "save/scene/facilities.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "save/values/tutorial.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

class GMSceneDataTest : public EngineTest {
 protected:
  GMSceneDataTest() {
    // Piece 13 asks for prosperity 99, out of reach here, which separates the calls that respect
    // prosperity from those that ignore it.
    UseTable(TableId::Furniture, R"(
        {id: 11, NextLevel: 12}, {id: 12, NextLevel: 13}, {id: 13, NeedProsperityLv: 99},
        {id: 21, NextLevel: 22}, {id: 22})");
    UseTable(TableId::Room, R"(
        {id: 1, Scene: 1, Zone: 1, OpenTime: 60, FurnitureList: "11|21"},
        {id: 2, Scene: 1, Zone: 2, OpenTime: 60, FurnitureList: "11"},
        {id: 3, Scene: 1, Zone: 3, OpenTime: 60, FurnitureList: "null"})");
  }
};

TEST_F(GMSceneDataTest, PiecesGoToTheTopAndZonesAboveAreEmptied) {
  // Following NextLevel takes 11 to 13 despite its prosperity demand; 22 is already at the top,
  // and 99 is dropped because the table has no such row.
  EXPECT_EQ(GMSceneData::TopLevels("11|22|99"), "13|22");
  EXPECT_EQ(GMSceneData::TopLevels("null"), "null");
  // Nothing was saved for room 1, so its pieces start from the table's 11|21. Room 2 lies in the
  // zone named and is finished; room 3 lies above it and is left unbuilt.
  GMSceneData::LevelUpAllRoom(1, 2);
  EXPECT_EQ(CommonSceneData::GetRoomFurnitureInfo(1), "13|22");
  EXPECT_EQ(CommonSceneData::GetBuildEndTime(1, 2), -1);
  EXPECT_EQ(CommonSceneData::GetBuildEndTime(1, 3), 0);
}

TEST_F(GMSceneDataTest, AQuickUpgradeStopsWhereProsperityDoes) {
  CommonSceneData::SaveRoomFurnitureInfo(1, "11|21");
  GMSceneData::LevelUpRoomFast(1);
  // Unlike TopLevels, this stops at 12, since the next piece needs prosperity 99.
  EXPECT_EQ(CommonSceneData::GetRoomFurnitureInfo(1), "12|22");
  CommonSceneData::SaveRoomFurnitureInfo(3, "null");
  GMSceneData::LevelUpRoomFast(3);
  EXPECT_EQ(CommonSceneData::GetRoomFurnitureInfo(3), "null");
}

// The gift code "full" may name a zone below the open one, or a player may hold more diamonds.
TEST_F(GMSceneDataTest, OpeningAZoneNeverTakesAnythingAway) {
  CommonSceneData::SaveSceneOpenedZoneId(1, 3);
  GameDataManager::Diamond.Set(20000);
  GMSceneData::OpenSceneZone(1, 1);
  EXPECT_EQ(CommonSceneData::GetSavedOpenedZoneId(1), 3);
  EXPECT_EQ(GameDataManager::Diamond(), 20000);
  EXPECT_EQ(GameDataManager::GetCoin(1), 90'000'000);
  // Room 3 belongs to zone 3, so the rooms are finished up to the zone already open and not just
  // up to the zone 1 that was asked for.
  EXPECT_EQ(CommonSceneData::GetBuildEndTime(1, 3), -1);
}

// Plot 1 holds a shop, plot 2 is being built, plot 3 is empty; the pool opens with zone 3.
class GMSceneServiceTest : public EngineTest {
 protected:
  GMSceneServiceTest() {
    // The amenity list is read in pairs of plot and amenity: plot 11 gets 10001, plot 12 gets
    // 10004, and the last pair names plot 11 again for 10002.
    UseTable(TableId::BigScene, R"({id: 1, FacilitySlotIdList: [1, 2, 3],
                                    PublicServiceSlotInfoList: [11, 10001, 12, 10004, 11, 10002]})");
    UseTable(TableId::PublicService, R"(
        {id: 10001, ZoneLevel: 1, FurnitureList: [31, 41]}, {id: 10002, ZoneLevel: 1},
        {id: 10004, ZoneLevel: 3, FurnitureList: [41]})");
    UseTable(TableId::PublicServiceFurniture, R"({id: 31, NextLevel: 32}, {id: 32}, {id: 41})");
    UseTable(TableId::Facility, R"(
        {id: 10001, SceneId: 1, SlotId: 1, FurnitureList: [51], ConsumeList: [61, 62],
         EmployeeList: [71]},
        {id: 10002, SceneId: 1, SlotId: 2, FurnitureList: [51]})");
    UseTable(TableId::FacilityFurniture,
             R"({id: 51, NextLevel: 52}, {id: 52, NextLevel: 53}, {id: 53})");
    // The number of unlock costs sets the full count: three for goods 61 and two for employee 71.
    UseTable(TableId::CommonQueueConsume, R"(
        {id: 61, Group: 1, NeedUnlock: 1, ConsumUnlockCost: [10, 20, 30]}, {id: 62, Group: 2})");
    UseTable(TableId::CommonQueueEmployee,
             R"({id: 71, Group: 1, NeedUnlock: 1, EmployeeMoney: [5, 6]})");
    GameDataManager::IsResetAllFacilitySlotId.Set(1);
    CommonSceneData::SaveFacilityId(1, 1, 10001);
    CommonSceneData::SaveConsumeCount(1, 10001, 1, 1, false);
    // Plot 2 has a build time and a shop id but no saved facility id, which is how a build under
    // way differs from a standing shop.
    CommonSceneData::SetSlotBuildInfo(1, 2, 123456, 10002);
  }
};

TEST_F(GMSceneServiceTest, TheZonesAmenitiesAreBuiltAndTheOnesAboveTakenDown) {
  // Plot 12 is marked as built beforehand, so that the 0 read later shows it was really taken
  // down: its amenity needs zone 3 and the call names zone 2.
  CommonSceneData::SetSlotBuildInfo(1, 12, -1);
  GMSceneData::LevelUpAllPublicService(1, 2);
  int64_t end_time = 0;
  CommonSceneData::GetSlotBuildInfo(1, 11, end_time);
  EXPECT_EQ(end_time, -1);
  EXPECT_EQ(CommonSceneData::GetPublicServiceFurnitureInfo(10001), "32|41");
  EXPECT_EQ(CommonSceneData::GetPublicServiceStageInfo(10001), 2);
  // The plot's first amenity wins; the second naming it is ignored.
  EXPECT_EQ(CommonSceneData::GetPublicServiceStageInfo(10002), 0);
  CommonSceneData::GetSlotBuildInfo(1, 12, end_time);
  EXPECT_EQ(end_time, 0);
  EXPECT_EQ(CommonSceneData::GetPublicServiceFurnitureInfo(10004), "null");
  GMSceneData::LevelUpAllPublicService(1, 3);
  EXPECT_EQ(CommonSceneData::GetPublicServiceStageInfo(10004), 2);
}

TEST_F(GMSceneServiceTest, AStandingShopIsFilledAndABuildUnderWayIsLeftAlone) {
  GMSceneData::LevelUpAllFacilities(1);
  // The shop had no furniture saved, so its table piece 51 climbs through 52 to 53.
  EXPECT_EQ(CommonSceneData::GetFacilityFurnitureInfo(10001), "53");
  EXPECT_EQ(CommonSceneData::GetFacilityStageInfo(10001), 2);
  // The fixture saved a count of 1, so 3 shows that goods already partly unlocked are topped up to
  // the full count.
  EXPECT_EQ(CommonSceneData::GetConsumeCount(1, 10001, 1, false), 3);
  EXPECT_EQ(CommonSceneData::GetEmployeeCount(1, 10001, 1, false), 2);
  int64_t end_time = 0;
  int building = 0;
  CommonSceneData::GetSlotBuildInfo(1, 2, end_time, building);
  EXPECT_EQ(end_time, 123456);
  EXPECT_EQ(building, 10002);
  EXPECT_EQ(CommonSceneData::GetFacilityId(1, 2), 0);
  EXPECT_EQ(CommonSceneData::GetFacilityFurnitureInfo(10002), "null");
  EXPECT_EQ(CommonSceneData::GetFacilityId(1, 3), 0);
}

TEST_F(GMSceneServiceTest, ClearingTakesEveryShopAndAmenityDown) {
  // Everything is filled first, so the zeros and the "null" below come from the clearing and not
  // from a save that was empty anyway.
  GMSceneData::LevelUpAllPublicService(1, 3);
  GMSceneData::LevelUpAllFacilities(1);
  GMSceneData::ClearScenePublicService(1);
  GMSceneData::ClearSceneFacilities(1);
  EXPECT_EQ(CommonSceneData::GetPublicServiceStageInfo(10001), 0);
  EXPECT_EQ(CommonSceneData::GetPublicServiceFurnitureInfo(10004), "null");
  EXPECT_EQ(CommonSceneData::GetFacilityId(1, 1), 0);
  EXPECT_EQ(CommonSceneData::GetConsumeCount(1, 10001, 1, false), 0);
  int64_t end_time = 0;
  int building = 0;
  // Clearing also cancels the build under way on plot 2, which filling the shops leaves alone.
  CommonSceneData::GetSlotBuildInfo(1, 2, end_time, building);
  EXPECT_EQ(end_time, 0);
  EXPECT_EQ(building, 0);
}

}  // namespace
}  // namespace doorstep
