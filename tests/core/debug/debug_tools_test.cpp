/*
 * Checks what the debug tools do to a game and how a launch turns them on. The date cases need no
 * engine. The scene cases share a fixture with two small tables; they call GMSceneData and read
 * the outcome back from the saved scene data and the balances. The last case launches a district
 * with the debug option set and opens the tools by tapping.
 */
#include <gtest/gtest.h>

#include "core/debug/debug_rules.h"
#include "core/debug/gm_scene_data.h"
#include "core/vals.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "support/district_test.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

TEST(DebugRulesTest, OnlyRealDaysMakeASignInDate) {
  // The text is month.day. February ends at 28, so 2.29 is refused whatever the year; the last
  // three cases fail on their shape, not on their numbers.
  const std::pair<const char*, bool> cases[] = {{"1.5", true},   {"12.31", true}, {"2.28", true},
                                                {"2.29", false}, {"2.30", false}, {"4.31", false},
                                                {"13.1", false}, {"0.3", false},  {"3.0", false},
                                                {"3", false},    {"a.b", false},  {"1.2.3", false}};
  for (const auto [text, valid] : cases) {
    EXPECT_EQ(DebugRules::ParseSignDate(text).has_value(), valid) << text;
  }
}

class GMSceneDataTest : public EngineTest {
 protected:
  GMSceneDataTest() {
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
  // 11 climbs through 12 to 13 although 13 asks for prosperity 99; 22 has no next level and stays;
  // 99 is not in the table and is dropped.
  EXPECT_EQ(GMSceneData::TopLevels("11|22|99"), "13|22");
  EXPECT_EQ(GMSceneData::TopLevels("null"), "null");
  GMSceneData::LevelUpAllRoom(1, 2);
  EXPECT_EQ(CommonSceneData::GetRoomFurnitureInfo(1), "13|22");
  // Zone 2, the one asked for, reads -1, and zone 3 above it reads 0.
  EXPECT_EQ(CommonSceneData::GetBuildEndTime(1, 2), -1);
  EXPECT_EQ(CommonSceneData::GetBuildEndTime(1, 3), 0);
}

TEST_F(GMSceneDataTest, AQuickUpgradeStopsWhereProsperityDoes) {
  CommonSceneData::SaveRoomFurnitureInfo(1, "11|21");
  GMSceneData::LevelUpRoomFast(1);
  // 11 stops at 12 because 13 asks for prosperity 99, while 21 reaches 22 freely.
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
  EXPECT_EQ(CommonSceneData::GetBuildEndTime(1, 3), -1);
}

}  // namespace
}  // namespace doorstep

namespace doorstep {
namespace {

class DebugLaunchTest : public DistrictTest {};

// The developer tools come with --debug; the ad network's SDK keeps the build's own setting.
TEST_F(DebugLaunchTest, DebugOpensTheToolsButLeavesTheAdSdkAlone) {
  options_.debug = true;
  Start();
  EXPECT_TRUE(Vals::Instance().debug_mod);
  EXPECT_FALSE(Vals::Instance().build_debug_mod);
  Play("tap MainUI/TestUI/Debug \n wait-for DebugUI 2");
}

}  // namespace
}  // namespace doorstep
