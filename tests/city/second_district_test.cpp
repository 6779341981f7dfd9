#include "city/power/power_machine.h"
#include "city/power/power_system_manager.h"
#include "config/districts.h"
#include "events/missions/mission_info.h"
#include "platform/scene/object.h"
#include "save/values/tutorial.h"
#include "shell/guide/guide_ui.h"
#include "support/district_test.h"
#include "tables/mission.h"

namespace doorstep {
namespace {

// Neon Heights is not sold yet, so it is entered straight away, every zone open.
class SecondDistrictTest : public DistrictTest {
 protected:
  SecondDistrictTest() {
    options_.scene = "Scene2_new";
    options_.prefs = {{"bFirstEnterGame", 1},    {"GuideInfo", -1},
                      {"CurrentSceneID", 2},     {"GetMaxSceneIDKey", 2},
                      {"scene2open_zone_id", 6}, {"Sleepless_CityPowerGuide", 1}};
  }
};

TEST_F(SecondDistrictTest, OpensWithASlotOnThePlantForEachOfItsMachines) {
  Start();
  Play("wait 2");
  // The power tutorial points at the first slot by this path.
  ASSERT_TRUE(Find("WaterAndElectricRoom/PowerSystem/powermachineslot"));
  int slots = 0;
  for (const Ref<Object>& slot : Find("WaterAndElectricRoom/PowerSystem")->Children()) {
    EXPECT_EQ(slot->Name(), "powermachineslot");
    EXPECT_TRUE(slot->Find("Machine")) << "where its machine is put";
    ++slots;
  }
  const BigSceneRow district = FindDistrict(2);
  EXPECT_EQ(slots, static_cast<int>(district.PowerSystemSlotIdList().size()));
  EXPECT_EQ(district.PowerMachineIdList().size(), district.PowerSystemSlotIdList().size());
}

// The landlady's chain shows the plant on the first entry, and no machine wears while it lasts.
TEST_F(SecondDistrictTest, ThePowerChainShowsThePlantAndHoldsTheWear) {
  options_.prefs.pop_back();  // The chain not yet seen.
  Start();
  Play("wait-for GuideUI 2 \n wait 400");
  EXPECT_TRUE(GuideUI::IsOpen());
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  const Ref<PowerMachine> second = plant->GetPowerMachineBySlotID(2);
  EXPECT_EQ(second->RemainLifeCount(), second->MaxLifeCount());
  Play("follow-guide");
  EXPECT_EQ(GameDataManager::Sleepless_CityPowerGuide(), 1);
  Play("wait 200");
  EXPECT_LT(second->RemainLifeCount(), second->MaxLifeCount()) << "wearing again";
}

// The first machine's parts are asked for by missions all through the district; once it has made
// way for the next model, they are done, since that machine's parts can no longer be raised.
TEST_F(SecondDistrictTest, AMissionOnAMachineIsDoneOnceANewerModelTakesItsPlace) {
  options_.prefs.emplace_back("scene21PowerMachineId", 1002);
  Start();
  Play("wait 1");
  for (const MissionRow row : MissionReps()) {
    const MissionInfo mission(row);
    if (mission.mission_type != MissionType::UpgradeSleeplessCityPower) continue;
    SCOPED_TRACE(mission.mission_id);
    EXPECT_EQ(mission.CheckMissionIsCompleted(), mission.IntParam(0) == 1001);
  }
}

}  // namespace
}  // namespace doorstep
