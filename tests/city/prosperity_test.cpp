/*
 * Tests the prosperity level against two kinds of data. ProsperityTest swaps in small tables,
 * writes rooms and zones to the save and asks the shared manager what level and progress follow,
 * so the expected numbers can be worked out from the rows. FirstDistrictLevelsTest starts a
 * district and compares its level with the open zone or the table's last row.
 */
#include "city/prosperity/prosperity_level_manager.h"

#include <algorithm>

#include "config/districts.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "support/district_test.h"
#include "support/engine_test.h"
#include "support/full_district.h"
#include "support/test_tables.h"
#include "tables/prosperity_level.h"

namespace doorstep {
namespace {

using testing::ElementsAre;

// Three rooms with one piece each, of which level 1 allows two steps and level 2 two more.
class ProsperityTest : public EngineTest {
 protected:
  ProsperityTest() {
    UseTable(TableId::ProsperityLevel, R"(
        {id: 1, BelongBigScene: 1, ConditionLockZoneID: 1},
        {id: 2, BelongBigScene: 1, ConditionLockZoneID: 1, ConditionLockRoomCount: 2,
         ConditionAverageCompletion: 75, ContentNewSystemTypeList: [TreeHole]},
        {id: 3, BelongBigScene: 1, ConditionLockZoneID: 1, ConditionLockRoomCount: 2,
         ConditionAverageCompletion: 100},
        {id: 4, BelongBigScene: 1, ConditionLockZoneID: 2},
        {id: 5, BelongBigScene: 2, ConditionLockZoneID: 4})");
    UseTable(TableId::Room, R"(
        {id: 1, Zone: 1, RoomType: 1, OpenTime: -1, FurnitureList: "10"},
        {id: 2, Zone: 1, RoomType: 1, OpenTime: 9, FurnitureList: "10", NeedProsperityLv: 2},
        {id: 3, Zone: 1, RoomType: 6, OpenTime: -1, FurnitureList: "10"})");
    // The limit comes from following NextLevel: at level 1 the piece goes 10, 11, 12 and stops
    // because 13 needs level 2; from level 2 it reaches 14.
    UseTable(TableId::Furniture, R"(
        {id: 10, NextLevel: 11}, {id: 11, Level: 1, NextLevel: 12},
        {id: 12, Level: 2, NextLevel: 13, NeedProsperityLv: 1},
        {id: 13, Level: 3, NextLevel: 14, NeedProsperityLv: 2},
        {id: 14, Level: 4, NeedProsperityLv: 2})");
    // Facility 1 names its furniture twice but must appear once in a level's list; facility 2,
    // with MinSlotTyps 0, must not appear in the lists checked below.
    UseTable(TableId::Facility, R"({id: 1, MinSlotTyps: 1, FurnitureList: [1, 1]},
                                   {id: 2, MinSlotTyps: 0, FurnitureList: [1]})");
    UseTable(TableId::FacilityFurniture, "{id: 1, NextLevel: 2}, {id: 2, NeedProsperityLv: 3}");
  }

  static void Furnish(int room, int level) {
    CommonSceneData::SetBuildEndTime(1, room, -1);
    CommonSceneData::SaveRoomFurnitureInfo(room, ToString(10 + level));
  }
  int Recalculated() {
    manager_->SetNeedCalProsperityLevel(true);
    manager_->Init();
    return manager_->CurProsperityLevel();
  }

  // This initialiser runs before the constructor body, so the manager is fetched before the tables
  // are swapped in and must read them later than that.
  Ref<ProsperityLevelManager> manager_ = ProsperityLevelManager::Instance();
};

TEST_F(ProsperityTest, TheTablesSayWhatEachLevelUnlocks) {
  const ProsperityLevels& levels = manager_->ProsperityLevelMap();
  EXPECT_THAT(levels.at(1).new_facility_list, ElementsAre(1));
  EXPECT_THAT(levels.at(3).upgrade_facility_list, ElementsAre(1));
  EXPECT_TRUE(levels.at(2).new_room && levels.at(2).new_room_furniture);
  EXPECT_EQ(levels.at(4).new_mission_zone_id, 2);
  EXPECT_EQ(levels.at(5).condition.belong_scene_id, 2);
  // Both give the last level before a border: zone 2 begins at level 4, hence 3, and district 2 at
  // level 5, hence 4.
  EXPECT_EQ(manager_->GetNextZoneOpenLevel(2), 3);
  EXPECT_EQ(manager_->GetSceneOpenedProsperityLevel(2), 4);
  EXPECT_EQ(manager_->GetProsperityLevelFromSystemType(ESystemType::TreeHole), 2);
  EXPECT_EQ(manager_->GetRoomFurnitureTotalLevel(1, 2), 2);
  EXPECT_EQ(manager_->GetRoomFurnitureTotalLevel(3, 2), 4);
}

TEST_F(ProsperityTest, ItRisesAStepACheckButIsWorkedOutInOneGo) {
  // Room 1 is complete and room 2 empty, an average of 50; 50 of 75 is 66 in whole numbers, and
  // the two conditions average to 58.
  Furnish(1, 4);
  EXPECT_EQ(Recalculated(), 1);
  // One room of two, and so half the completion of the 75 that is asked for.
  EXPECT_EQ(manager_->GetCurProsperityProgress(), (50 + 66) / 2);
  EXPECT_FALSE(manager_->CheckCanUpgradeProsperityLevel());

  Furnish(2, 4);
  for (int level : {2, 3}) {
    // The check is no mere query: it raises the level by one a call, even though two complete
    // rooms already meet the conditions of both 2 and 3.
    EXPECT_TRUE(manager_->CheckCanUpgradeProsperityLevel());
    EXPECT_EQ(manager_->CurProsperityLevel(), level);
  }
  EXPECT_TRUE(manager_->ShowUpgradeUI());
  EXPECT_FALSE(manager_->CheckCanUpgradeProsperityLevel()) << "the next zone is shut";
  EXPECT_EQ(Recalculated(), 3);

  CommonSceneData::SaveSceneOpenedZoneId(1, 2);
  // Level 4 asks for a zone but no rooms or completion, so opening zone 2 takes the progress
  // straight to 100.
  EXPECT_EQ(manager_->GetCurProsperityProgress(), 100);
  EXPECT_TRUE(manager_->CheckCanUpgradeProsperityLevel());
  EXPECT_EQ(Recalculated(), 4);
}

using FirstDistrictLevelsTest = DistrictTest;

TEST_F(FirstDistrictLevelsTest, EachZoneStartsAtItsFirstLevel) {
  for (const auto& [zone, level] : {std::pair(1, 1), {2, 8}, {3, 14}}) {
    options_.prefs = {{"scene1open_zone_id", zone}};
    Start();
    EXPECT_EQ(ProsperityLevelManager::Instance()->CurProsperityLevel(), level);
    EXPECT_FALSE(ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel());
  }
}

// The top bar shows the district's last level as reached in full, not as a level with nothing done
// yet: the level after it is the next district's.
TEST_F(FirstDistrictLevelsTest, TheTopLevelIsReachedInFull) {
  Start();
  SaveFullDistrict();
  // The restart makes the level come from the full district just saved, not from the game that was
  // running.
  Restart();
  const Ref<ProsperityLevelManager> manager = ProsperityLevelManager::Instance();
  int last = 0;
  for (const ProsperityLevelRow level : ProsperityLevelReps()) {
    if (level.BelongBigScene() == FirstDistrictId()) last = std::max(last, level.Id());
  }
  EXPECT_EQ(manager->CurProsperityLevel(), last);
  EXPECT_EQ(manager->GetCurProsperityProgress(), 100);
}

}  // namespace
}  // namespace doorstep
