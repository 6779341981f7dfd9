#include "facilities/registry/facility_stage_data.h"
#include "facilities/staff/employee_manager.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

// Two chains of stage 1, one of which goes on into stage 2, and two pieces of later stages.
class StageDataTest : public EngineTest {
 protected:
  StageDataTest() {
    UseTable(TableId::FacilityFurniture, R"(
        {id: 101, FacilityUpgradeType: 1, Level: 1, FacilityStageLv: 1, NextLevel: 102},
        {id: 102, FacilityUpgradeType: 1, Level: 2, FacilityStageLv: 1, NextLevel: 103},
        {id: 103, FacilityUpgradeType: 1, Level: 3, FacilityStageLv: 1, NextLevel: 104},
        {id: 104, FacilityUpgradeType: 1, Level: 4, FacilityStageLv: 1, NextLevel: 105},
        {id: 105, FacilityUpgradeType: 1, Level: 5, FacilityStageLv: 2, NextLevel: 106},
        {id: 106, FacilityUpgradeType: 1, Level: 6, FacilityStageLv: 2},
        {id: 201, FacilityUpgradeType: 2, Level: 1, FacilityStageLv: 1, NextLevel: 202},
        {id: 202, FacilityUpgradeType: 2, Level: 2, FacilityStageLv: 1, NextLevel: 203},
        {id: 203, FacilityUpgradeType: 2, Level: 3, FacilityStageLv: 1, NextLevel: 204},
        {id: 204, FacilityUpgradeType: 2, Level: 4, FacilityStageLv: 1, NextLevel: 205},
        {id: 205, FacilityUpgradeType: 2, Level: 5, FacilityStageLv: 1},
        {id: 301, FacilityUpgradeType: 3, Level: 1, FacilityStageLv: 4},
        {id: 401, FacilityUpgradeType: 4, Level: 1, FacilityStageLv: 5})");
    UseTable(TableId::Facility, "{id: 1, FurnitureList: [101, 201]}");
    stages_.InitStageData(1);
  }

  FacilityStageData stages_;
};

TEST_F(StageDataTest, EachStageKnowsTheHighestLevelOfEachKind) {
  EXPECT_EQ(stages_.GetOneStageData(0).GetMaxLvlCount(1), 4);
  EXPECT_EQ(stages_.GetOneStageData(0).GetMaxLvlCount(2), 5);
  EXPECT_EQ(stages_.GetOneStageData(1).GetMaxLvlCount(1), 6);
  EXPECT_EQ(stages_.GetOneStageData(1).GetMaxLvlCount(2), 0);
  EXPECT_EQ(stages_.GetOneStageData(0).upgradeTypeDataDic.at(1).MinFacilityLevel, 1);
}

TEST_F(StageDataTest, TheStageFollowsWhatThePiecesSupport) {
  struct Case {
    int saved;
    std::vector<int> pieces;
    int stage;
  };
  const Case cases[] = {
      {2, {301, 401}, 3},  // every piece is past it: up to the lowest of theirs
      {2, {104}, 1},       // a piece of stage 1 has an upgrade of stage 2 left
      {2, {102}, 0},       // and this one still has one of stage 1
      {0, {102, 205}, 0}, {1, {}, 999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stages_.CorrectFacilityStage(c.saved, c.pieces), c.stage) << c.saved;
  }
}

TEST_F(StageDataTest, ProgressIsTheShareOfTheStagesLevels) {
  EXPECT_EQ(stages_.GetFacilityBuildProgress(0, {102, 205}), 77);  // 7 of 4 + 5
  EXPECT_EQ(stages_.GetFacilityBuildProgress(0, {104, 205}), 100);
  // A finished chain of an earlier stage counts against its own stage.
  EXPECT_EQ(stages_.GetFacilityBuildProgress(1, {105, 205}), 90);  // 5 + 5 of 6 + 5
  EXPECT_EQ(stages_.GetFacilityBuildProgress(0, {}), 0);
}

class StaffCountTest : public EngineTest {
 protected:
  StaffCountTest() {
    UseTable(TableId::CommonQueueEmployee, R"(
        {id: 7, EmployeeMoney: [1, 1, 1], unlockStage: [1, 1, 3]},
        {id: 8, EmployeeMoney: [1, 1], unlockStage: [1]})");
  }
};

TEST_F(StaffCountTest, AStageGivesTheStaffOfItsPositions) {
  EXPECT_EQ(EmployeeManager::GetMoodEmployeeConditionCount(7, 0, false), 2);
  EXPECT_EQ(EmployeeManager::GetMoodEmployeeConditionCount(7, 2, false), 3);
  EXPECT_EQ(EmployeeManager::GetMoodEmployeeConditionCount(7, 2, true), 1);
  EXPECT_EQ(EmployeeManager::GetMoodEmployeeConditionCount(7, 1, true), 0);
  // A list too short for the positions gives them all at once, and none at a change.
  EXPECT_EQ(EmployeeManager::GetMoodEmployeeConditionCount(8, 0, false), 2);
  EXPECT_EQ(EmployeeManager::GetMoodEmployeeConditionCount(8, 0, true), 0);
}

}  // namespace
}  // namespace doorstep
