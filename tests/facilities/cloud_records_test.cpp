/*
 * Takes a district's shop and amenity records through the round trip of cloud saving: filled from
 * the local save, written as JSON, parsed again and applied over whatever the device holds by
 * then. CommonSceneData is the shared state on both ends, so the tests set it up, change it
 * between filling and applying, and read it back. Small tables replace the game's and decide which
 * plots a scene has and which rows of a shop carry counts. Parsing and applying are also tested
 * alone, with records that lack newer fields or end early.
 */
#include "facilities/public/public_service_data.h"
#include "facilities/registry/facility_data.h"
#include "save/scene/facilities.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

constexpr int kScene = 2;

// Shop 7 has a bought point of group 1, one of group 2 that shares nothing, a point that is always
// open, and two staff rows that are hired, one of them keyed without its group.
class CloudRecordsTest : public EngineTest {
 protected:
  // The amenity list holds pairs of plot and amenity: plot 1 has amenity 40 and plot 2 has 41.
  // Rows 73 and 82 lack NeedUnlock, so they have no count to save and leave no gap in the joined
  // strings.
  CloudRecordsTest() {
    UseTable(TableId::BigScene,
             "{id: 2, FacilitySlotIdList: [1, 2, 3], PublicServiceSlotInfoList: [1, 40, 2, 41]}");
    UseTable(TableId::Facility, "{id: 7, ConsumeList: [71, 72, 73], EmployeeList: [81, 82, 83]}");
    UseTable(TableId::CommonQueueConsume, R"(
        {id: 71, Group: 1, NeedUnlock: 1}, {id: 72, Group: 2, NeedUnlock: 1}, {id: 73})");
    UseTable(TableId::CommonQueueEmployee, R"(
        {id: 81, Group: 1, NeedUnlock: 1}, {id: 82}, {id: 83, Group: 3, OriKey: 1, NeedUnlock: 1})");
  }

  static FacilityData Parsed(std::string_view json) {
    FacilityData record;
    record.ParseGameData(Json::Parse(json));
    return record;
  }
};

// The dumps are compared as text, so the order of the keys is fixed here along with their values.
TEST_F(CloudRecordsTest, AShopSurvivesTheTripToTheCloudAndBack) {
  CommonSceneData::SaveFacilityId(kScene, 2, 7);
  CommonSceneData::SetFacilityFurnitureInfo(7, "101|201");
  CommonSceneData::SaveFacilityStageInfo(7, 2);
  CommonSceneData::SaveConsumeCount(kScene, 7, 1, 3, false);
  CommonSceneData::SaveConsumeCount(kScene, 7, 2, 1, false);
  CommonSceneData::SaveEmployeeCount(kScene, 7, 1, 2, false);
  // The last argument picks the key without the group, which goes with OriKey in row 83. A reader
  // has to pass the same flag or it looks under another key.
  CommonSceneData::SaveEmployeeCount(kScene, 7, 3, 4, true);
  CommonSceneData::SetSlotBuildInfo(kScene, 3, 70'000'000'000, 7);  // past 32 bits

  const std::vector<FacilityData> records = FacilityData::FillScene(kScene);
  // Three plots give two records: plot 1 has neither a shop nor a building date. Plot 3 gets one
  // for its building alone, with shop id 0.
  ASSERT_EQ(records.size(), 2u);
  // The counts are joined in table order. Staff rows 81 and 83 give 2 and 4, hence "2|4", and
  // points 71 and 72 give "3|1".
  EXPECT_EQ(
      records[0].WriteData().Dump(),
      R"({"TroubleId":2,"CfgId":7,"Furniture":"101|201","Stage":2,"Employee":0,)"
      R"("Consume":0,"EmployeeInter":"2|4","ConsumeInter":"3|1","EndTime":0,"BuildingId":0})");
  // A plot without a shop has the word null as its furniture, the same text the save gives for a
  // shop without any.
  EXPECT_EQ(records[1].WriteData().Dump(),
            R"({"TroubleId":3,"CfgId":0,"Furniture":"null","Stage":0,"Employee":0,)"
            R"("Consume":0,"EmployeeInter":"","ConsumeInter":"","EndTime":70000000000,)"
            R"("BuildingId":7})");

  std::vector<FacilityData> back;
  for (const FacilityData& record : records) back.push_back(Parsed(record.WriteData().Dump()));
  // What this device had is replaced: the plot without a record is emptied.
  CommonSceneData::SaveFacilityId(kScene, 1, 8);
  CommonSceneData::SetFacilityFurnitureInfo(8, "1");
  // A count that differs from the record's, to show that applying overwrites it: 9 has to become 3
  // again.
  CommonSceneData::SaveConsumeCount(kScene, 7, 1, 9, false);
  FacilityData::ApplyScene(kScene, back);
  EXPECT_EQ(CommonSceneData::GetFacilityId(kScene, 1), 0);
  // Emptying the plot also clears what was stored under the id of the shop that stood there.
  EXPECT_EQ(CommonSceneData::GetFacilityFurnitureInfo(8), "null");
  EXPECT_EQ(CommonSceneData::GetFacilityId(kScene, 2), 7);
  EXPECT_EQ(CommonSceneData::GetConsumeCount(kScene, 7, 1, false), 3);
  EXPECT_EQ(CommonSceneData::GetEmployeeCount(kScene, 7, 3, true), 4);
  int64_t end = 0;
  int building = 0;
  CommonSceneData::GetSlotBuildInfo(kScene, 3, end, building);
  EXPECT_EQ(end, 70'000'000'000);
  EXPECT_EQ(building, 7);
}

// Without the joined strings the single count goes to the first row that has one: the 3 employees
// land on group 1 and group 3 gets none.
TEST_F(CloudRecordsTest, AnOlderCopyWithSingleCountsGivesThemToTheFirstRows) {
  Parsed(R"({"TroubleId": 1, "CfgId": 7, "Furniture": "null", "Stage": 1, "Employee": 3,
             "Consume": 0})")
      .ApplyServerGameData(kScene);
  EXPECT_EQ(CommonSceneData::GetEmployeeCount(kScene, 7, 1, false), 3);
  EXPECT_EQ(CommonSceneData::GetEmployeeCount(kScene, 7, 3, true), 0);
  EXPECT_EQ(CommonSceneData::GetConsumeCount(kScene, 7, 1, false), 0);
  EXPECT_EQ(CommonSceneData::GetFacilityStageInfo(7), 1);
}

// Fields are read in order and reading ends at the first one missing, here Stage. What came before
// stays, and the rest keep their defaults.
TEST_F(CloudRecordsTest, ARecordThatCannotBeReadKeepsWhatCameFirst) {
  const FacilityData record = Parsed(R"({"TroubleId": 1, "CfgId": 7, "Furniture": "101"})");
  EXPECT_EQ(record.SlotId, 1);
  EXPECT_EQ(record.FacilityCfgId, 7);
  EXPECT_EQ(record.FurnitureInfo, "101");
  EXPECT_EQ(record.StageIdx, 0);
  // A stage that the half-read record does not know. Applying writes the default 0 over it and
  // does not leave the 4 standing.
  CommonSceneData::SaveFacilityStageInfo(7, 4);
  record.ApplyServerGameData(kScene);
  EXPECT_EQ(CommonSceneData::GetFacilityStageInfo(7), 0);
  EXPECT_EQ(CommonSceneData::GetFacilityId(kScene, 1), 7);
}

TEST_F(CloudRecordsTest, AmenitiesTravelByPlotAndOthersAreResetToNeverBuilt) {
  // An end time of -1 still counts as started, so the plot gets a record. An end time of 0 is what
  // a plot that was never built has.
  CommonSceneData::SetSlotBuildInfo(kScene, 1, -1);
  CommonSceneData::SetPublicServiceFurnitureInfo(40, "5|6");
  CommonSceneData::SavePublicServiceStageInfo(40, 1);
  const std::vector<PublicServiceData> records = PublicServiceData::FillScene(kScene);
  ASSERT_EQ(records.size(), 1u);  // the second was never started
  EXPECT_EQ(records[0].WriteData().Dump(),
            R"({"SlotId":1,"Furniture":"5|6","Stage":1,"EndTime":-1})");

  // Plot 9 is not in the scene's list. With it among the records, plot 2 still has none of its
  // own.
  PublicServiceData stray;
  stray.ParseGameData(Json::Parse(R"({"SlotId": 9, "Furniture": "1", "Stage": 2})"));
  CommonSceneData::SetSlotBuildInfo(kScene, 2, 12345);
  CommonSceneData::SavePublicServiceStageInfo(41, 3);
  // Plot 2 is missing from the records, so its end time, stage and furniture go back to those of a
  // plot that was never built, while amenity 40 keeps its furniture.
  PublicServiceData::ApplyScene(kScene, {records[0], stray});
  int64_t end = 0;
  CommonSceneData::GetSlotBuildInfo(kScene, 2, end);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(CommonSceneData::GetPublicServiceStageInfo(41), 0);
  EXPECT_EQ(CommonSceneData::GetPublicServiceFurnitureInfo(41), "null");
  EXPECT_EQ(CommonSceneData::GetPublicServiceFurnitureInfo(40), "5|6");
}

}  // namespace
}  // namespace doorstep
