/*
 * Tests how a room's furniture list is repaired and scored, how a cloud record writes it to the
 * save and reads it back, and how rent is reckoned. The fixture's small tables stand behind the
 * furniture tests only.
 */
#include "rooms/furniture/furniture_list.h"

#include "rooms/rent.h"
#include "rooms/room_furniture_data.h"
#include "save/scene/rooms.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

// The tens are the type, and the units the level.
class FurnitureListTest : public EngineTest {
 protected:
  FurnitureListTest() {
    UseTable(TableId::Furniture, R"(
        {id: 11, FurnitureType: 1, Level: 1, NextLevel: 12},
        {id: 12, FurnitureType: 1, Level: 2, NextLevel: 13, NeedProsperityLv: 4},
        {id: 13, FurnitureType: 1, Level: 3},
        {id: 20, FurnitureType: 2, NextLevel: 21}, {id: 21, FurnitureType: 2, Level: 1},
        {id: 31, FurnitureType: 3, Level: 1}, {id: 41, FurnitureType: 4, Level: 1})");
    UseTable(TableId::Room, "{id: 7, OpenTime: 60, PetFunitureSlot: [1, 1, 1]}");
  }
};

TEST_F(FurnitureListTest, ASavedRecordIsRealignedOnlyWhenItsLengthDiffers) {
  // A list as long as the default is kept even with its types out of order. Otherwise each default
  // yields to the first known piece of its type: in 12|41|13|21, 12 beats 13, and 41 has no
  // default to replace.
  const std::pair<const char*, const char*> cases[] = {
      {"21|13|41", "21|13|41"},     {"21|13", "13|21|31"}, {"12|41|13|21", "12|21|31"},
      {"12|what|99|0", "12|20|31"}, {"null", "11|20|31"},
  };
  for (const auto& [saved, aligned] : cases) {
    EXPECT_EQ(AlignFurnitureList(saved, "11|20|31"), aligned) << saved;
  }
}

TEST_F(FurnitureListTest, ProgressCountsTheLevelsThatProsperityAllows) {
  // Row 12 needs prosperity 4, so the one level held counts against three at prosperity 3 and
  // against four at 4.
  EXPECT_EQ(FurnishingProgress(CountFurnitureLevels("11|20", 3)), 33);
  EXPECT_EQ(FurnishingProgress(CountFurnitureLevels("11|20", 4)), 25);
  EXPECT_EQ(FurnishingProgress(CountFurnitureLevels("null", 4)), 0);
  EXPECT_EQ(FurnishingProgress({.now = 9, .reachable = 4}), 100);
}

TEST_F(FurnitureListTest, TheCloudRecordCarriesARoomAndFillsWhatIsMissing) {
  RoomFurnitureData record;
  ASSERT_TRUE(record.ParseGameData(
      Json::Parse(R"({"RoomId":7,"Furniture":"12|21","PetFurnitureId0":4,"PetFurnitureId2":6})")));
  record.ApplyServerGameData(3);
  // The save numbers pet slots from 1 and the record's keys from 0: PetFurnitureId2 is slot 3.
  EXPECT_EQ(CommonSceneData::GetPetFurnitureId(3, 7, 3), 6);

  RoomFurnitureData copy;
  copy.FillSaveData(3, 7);
  EXPECT_EQ(copy.WriteData().Dump(),
            R"({"RoomId":7,"Furniture":"12|21","EndTime":-1,)"
            R"("PetFurnitureId0":4,"PetFurnitureId1":0,"PetFurnitureId2":6})");
  EXPECT_FALSE(copy.ParseGameData(Json::Parse(R"({"RoomId":8,"Furniture":""})")));
}

TEST(RentTest, FurnitureEarnsUpToTheCapAndSpecialPiecesAreNotPaidFor) {
  // Earnings are in hundredths: 12.5 is capped at 10, the bonus adds 3 and special pieces take off
  // 2, giving 11. The daily 312 is 13 times 24, without that deduction.
  EXPECT_FLOAT_EQ(RentOf(1250, 200, 10, 3).hourly, 11);
  EXPECT_FLOAT_EQ(RentOf(1250, 200, 10, 3).daily, 312);
  EXPECT_FLOAT_EQ(RentOf(1250, 200, 20, 3).hourly, 13.5f);
}

}  // namespace
}  // namespace doorstep
