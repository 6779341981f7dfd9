#include "config/districts.h"
#include "platform/scene/object.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// Neon Heights is not sold yet, so it is entered straight away, every zone open.
class SecondDistrictTest : public DistrictTest {
 protected:
  SecondDistrictTest() {
    options_.scene = "Scene2_new";
    options_.prefs = {{"bFirstEnterGame", 1},
                      {"GuideInfo", -1},
                      {"CurrentSceneID", 2},
                      {"GetMaxSceneIDKey", 2},
                      {"scene2open_zone_id", 6}};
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

}  // namespace
}  // namespace doorstep
