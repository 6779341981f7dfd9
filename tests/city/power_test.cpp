/*
 * Checks the plant's arithmetic on plain functions, and then the way a scene's machines are
 * written to and read from JSON. WornLife takes one unit a tick, MachineStateFor turns what is
 * left into a state, and the price functions charge for mending it. Only the JSON test needs the
 * engine fixture, because it reads a table and saved values.
 */
#include <gtest/gtest.h>

#include "city/power/power_rules.h"
#include "city/power/power_system_data.h"
#include "platform/base/json.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

using enum PowerMachineState;

TEST(PowerRulesTest, LifeDecidesTheMachinesState) {
  struct Case {
    int life, max_life;
    PowerMachineState state;
  };
  // Exactly a fifth is still Normal, as 20 of 100 shows; 19 is low. Zero or less is Broken, even
  // when the maximum is 0 too.
  for (const Case& c : {Case{10, 10, Normal}, Case{2, 10, Normal}, Case{1, 10, LowElectric},
                        Case{0, 10, Broken}, Case{-3, 10, Broken}, Case{0, 0, Broken},
                        Case{19, 100, LowElectric}, Case{20, 100, Normal}}) {
    EXPECT_EQ(MachineStateFor(c.life, c.max_life), c.state) << c.life << "/" << c.max_life;
  }
}

TEST(PowerRulesTest, ALifeOfTenBreaksAfterTenTicks) {
  int life = 10;
  int ticks = 0;
  while (MachineStateFor(life, 10) != Broken) {
    life = WornLife(life);
    ++ticks;
  }
  EXPECT_EQ(ticks, 10);
  // Ten ticks of 180 seconds each.
  EXPECT_EQ(ticks * kDefaultWearSeconds, 1800);
  EXPECT_EQ(WornLife(0), 0);  // A broken machine wears no further.
}

TEST(PowerRulesTest, OnlyTheFirstMachineStartsWorn) {
  EXPECT_EQ(DefaultRemainLife(1001, 24), 4);
  // The fifth is rounded down, so 4 / 5 leaves 0.
  EXPECT_EQ(DefaultRemainLife(1001, 4), 0);
  EXPECT_EQ(DefaultRemainLife(1004, 24), 24);
}

TEST(PowerRulesTest, PricesFollowRoomsAndRent) {
  EXPECT_EQ(RepairPrice(8, 0), 0);  // With no rooms a repair is free.
  EXPECT_EQ(RepairPrice(8, 12), 96);
  EXPECT_EQ(ReplacePrice(250.5f), 751.5f);
}

TEST(PowerRulesTest, NoRowAtZeroOrBelow) {
  EXPECT_TRUE(IsNoRow(0));
  EXPECT_TRUE(IsNoRow(-1));
  EXPECT_FALSE(IsNoRow(1001));
}

TEST(PowerRulesTest, SlotsGoRound) {
  // Slots count from 1: a step past 2 of 2 returns to 1, and a step below 1 goes to the last.
  EXPECT_EQ(NeighbourSlot(2, 1, 2), 1);
  EXPECT_EQ(NeighbourSlot(1, -1, 2), 2);
  EXPECT_EQ(NeighbourSlot(1, 1, 3), 2);
}

TEST(PowerRulesTest, SavedPartsKeepWhatReads) {
  const int own[] = {1001101, 1001201, 1001301};
  // The word null yields the machine's own parts, while an empty text yields none.
  EXPECT_EQ(ParseMachineParts("null", own), std::vector<int>(std::begin(own), std::end(own)));
  EXPECT_EQ(ParseMachineParts("1001102|x|1001201", own), (std::vector<int>{1001102, 1001201}));
  EXPECT_TRUE(ParseMachineParts("", own).empty());
}

using PowerSavesTest = EngineTest;

TEST_F(PowerSavesTest, TheMachinesTravelAsJson) {
  UseTable(TableId::BigScene,
           "{id: 2, PowerSystemSlotIdList: [1, 2], PowerMachineIdList: [1001, 1004, 1007]}");
  const std::string untouched =
      R"({"SlotId":2,"MachineId":1004,"Furniture":"null","LifeCount":-99})";
  const std::string changed = R"({"SlotId":1,"MachineId":1002,"Furniture":"1|2","LifeCount":5})";
  const std::string fresh = GetPowerSystemPropertyInfo(2);
  // Only the first entry takes effect: the second lacks its fields and the third names an unknown
  // model, so slot 2 stays untouched.
  SetPowerSystemPropertyInfo(2, "[" + changed + R"(,{"SlotId":2},)" +
                                    R"({"SlotId":2,"MachineId":9,"Furniture":"","LifeCount":0}])");
  EXPECT_THROW(SetPowerSystemPropertyInfo(2, "[{"), JsonError);
  // A model that the tables lack would leave its slot empty.
  SetPowerSystemPropertyInfo(2, R"([{"SlotId":1,"MachineId":4242,"Furniture":"","LifeCount":0}])");
  // Neither the malformed text nor model 4242 has disturbed what was stored before.
  EXPECT_EQ(GetPowerSystemPropertyInfo(2), "[" + changed + "," + untouched + "]");
  SetPowerSystemPropertyInfo(2, "");
  EXPECT_EQ(GetPowerSystemPropertyInfo(2), fresh);
  EXPECT_EQ(GetPowerSystemPropertyInfo(3), "");
}

}  // namespace
}  // namespace doorstep
