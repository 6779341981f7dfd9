/*
 * Writes scene, room, power and facility values through the CommonSceneData functions, then reads
 * them back through the matching getters or straight from the preference store. Several tests
 * first put a few rows into the tables, because rules such as a room's OpenTime or a facility's
 * own slot come from there. Key texts are checked exactly, since a changed key would leave saved
 * values unread.
 */
#include "core/session/time_manager.h"
#include "platform/base/per_run.h"
#include "platform/storage/preference_store.h"
#include "save/scene/facilities.h"
#include "save/scene/power.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/enums.h"

namespace doorstep::CommonSceneData {
namespace {

using SceneDataTest = EngineTest;

TEST_F(SceneDataTest, IrregularKeysStayAsSavedGamesHaveThem) {
  SetZhaomuTotalNum(2, RenterType::AtHouse, 4);
  SetZhaomuTotalNum(2, static_cast<RenterType>(1002), 5);
  SaveRoomFurnitureInfo(10104, "kept");
  // An empty text does not replace the saved one: the key still holds "kept" below.
  SaveRoomFurnitureInfo(10104, "");
  SetBuildEndTime(1, 10101, -1);
  SetPowerMachineFurnitureInfo(2, 1004, "parts");
  SetReduceTimer(2, 1.5f, 7);
  SaveConsumeCount(1, 3001, 2, 6, false);
  SaveEmployeeCount(1, 3001, 2, 7, true);
  SetSlotBuildInfo(1, 12, 63'000'000'000);
  // Compares the whole store, so an extra key fails too. Ids are joined with no separator: scene 1
  // and room 10101 give "scene110101BuildInfo". The consume key ends with its group, 2, but the
  // employee key leaves it out.
  EXPECT_EQ(PerRun<PreferenceStore>().Values(),
            (PrefTable{{"scene2RenterTypeAtHouse", 4},
                       {"scene2RenterType1002", 5},
                       {"10104", "kept"},
                       {"scene110101BuildInfo", "-1"},
                       {"scene21004PowerMachineFurnitureInfo", "parts"},
                       {"PowerSystemReduceTimer27", 1.5f},
                       {"scene13001ConsumeCount2", 6},
                       {"scene13001EmployeeCount", 7},
                       {"scene112PublicServiceBuildFacilityEndTime", "63000000000"}}));
  EXPECT_EQ(GetSceneOpenedZoneIdBySceneId(3), 7);
  SaveSceneOpenedZoneId(2, 5);
  EXPECT_EQ(GetSceneOpenedZoneIdBySceneId(2), 5);
  EXPECT_EQ(GetFirstZoneIdForScene(5), 1);
  EXPECT_EQ(GetWaterRoomID(0), -1);
}

TEST_F(SceneDataTest, BuildTimes) {
  UseTable(TableId::Room, "{id: 1, OpenTime: -1}, {id: 2, OpenTime: 30}");
  TimeManager::Instance().RequestServerTime();
  Step();
  const int64_t now = TimeManager::Instance().GetServerDateTime().WholeSeconds();
  EXPECT_EQ(GetRemainTime(GetBuildEndTime(1, 2)), -1);
  // All three rooms get the same end, but the table decides what is read back: OpenTime -1 gives 0
  // left, 30 gives the 30 seconds, and room 3, which has no row, gives -1 as if unset.
  for (const int room : {1, 2, 3}) SetBuildEndTime(1, room, now + 30);
  EXPECT_EQ(GetRemainTime(GetBuildEndTime(1, 1)), 0);
  EXPECT_EQ(GetRemainTime(GetBuildEndTime(1, 2)), 30);
  EXPECT_EQ(GetRemainTime(GetBuildEndTime(1, 3)), -1);
  EXPECT_EQ(GetRemainTime(now - 1), 0);
}

TEST_F(SceneDataTest, ARemovedFacilityForgetsWhatThePlayerBought) {
  UseTable(TableId::Facility, "{id: 30, ConsumeList: [1, 2], EmployeeList: [1]}");
  UseTable(TableId::CommonQueueConsume, "{id: 1, Group: 1, NeedUnlock: 1}, {id: 2, Group: 2}");
  UseTable(TableId::CommonQueueEmployee, "{id: 1, Group: 1, NeedUnlock: 1, OriKey: 1}");
  SaveFacilityId(1, 4, 30);
  SetFacilityFurnitureInfo(30, "1|2");
  for (const int group : {1, 2}) SaveConsumeCount(1, 30, group, 3, false);
  SaveEmployeeCount(1, 30, 1, 3, true);
  // Id 0 does not match the 30 in slot 4, so this call removes nothing.
  RemoveFacilityData(1, 4, 0);
  EXPECT_EQ(GetFacilityId(1, 4), 30);

  RemoveFacilityData(1, 4, 30);
  EXPECT_EQ(GetFacilityId(1, 4), 0);
  EXPECT_EQ(GetFacilityFurnitureInfo(30), "null");
  EXPECT_EQ(GetConsumeCount(1, 30, 1, false), 0);
  // Group 2's row sets no NeedUnlock, so its count outlives the facility.
  EXPECT_EQ(GetConsumeCount(1, 30, 2, false), 3);
  EXPECT_EQ(GetEmployeeCount(1, 30, 1, true), 0);
}

TEST_F(SceneDataTest, FacilitiesMoveToTheirOwnSlotsOnce) {
  UseTable(TableId::BigScene, "{id: 1, FacilitySlotIdList: [7, 8, 9]}");
  UseTable(TableId::Facility, R"({id: 30, SceneId: 1, SlotId: 2}, {id: 31, SceneId: 1, SlotId: 1},
                                 {id: 32, SceneId: 2, SlotId: 5})");
  // The two facilities hold each other's slots, so moving one must not lose the other.
  SaveFacilityId(1, 1, 30);
  SaveFacilityId(1, 2, 31);
  SetSlotBuildInfo(1, 3, 500, 32);
  ResetAllFacilitySlotId();
  EXPECT_EQ(GetFacilityId(1, 1), 31);
  EXPECT_EQ(GetFacilityId(1, 2), 30);
  int64_t end_time = 0;
  int facility = 0;
  GetSlotBuildInfo(2, 5, end_time, facility);
  EXPECT_EQ(std::pair(end_time, facility), std::pair(int64_t{500}, 32));
  GetSlotBuildInfo(1, 3, end_time, facility);
  EXPECT_EQ(end_time, 0);

  // Facility 32 is again outside its own slot, yet stays: the move is done once, not on every
  // call.
  SaveFacilityId(1, 3, 32);
  ResetAllFacilitySlotId();
  EXPECT_EQ(GetFacilityId(1, 3), 32);
}

}  // namespace
}  // namespace doorstep::CommonSceneData
