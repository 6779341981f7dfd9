/*
 * Checks how a tenant's record travels to the saved keys and the cloud's JSON and back, and how
 * incomplete records are filled in. PetOwner supplies a full record, which the tests save, vacate
 * or convert before reading the keys. The last test compares candidates' names with the name
 * table.
 */
#include <gmock/gmock.h>

#include "core/language/language_manager.h"
#include "platform/storage/prefs.h"
#include "rooms/tenants/renter_data.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "support/district_test.h"
#include "tables/renter_name.h"

namespace doorstep {
namespace {

class RenterRecordTest : public DistrictTest {
 protected:
  void SetUp() override { Start(); }
};

RenterSpawnData PetOwner(int place) {
  RenterSpawnData record;
  record.rent_room_id = 101;
  record.room_index = place;
  record.unique_id = 7;
  record.first_name = "First";
  record.last_name = "Last";
  record.career_type = 1005;
  record.skin_name = "2";
  record.need_public_service_type = 1;
  // The last value exceeds 32 bits, so narrowing it anywhere on the way would show.
  record.pet_data = PetSpawnData{"", "Rex", "3", 4, 5'000'000'000};
  return record;
}

TEST_F(RenterRecordTest, OnlyAPetsKeysNumberTheFirstPlace) {
  PetOwner(0).SaveRenterInfo(1);
  PetOwner(2).SaveRenterInfo(3);
  // A key joins the number passed to SaveRenterInfo, the room, the field and the place: 1 and room
  // 101 give scene1101UniqueID. Place 0 adds no digit, except to a pet's keys.
  EXPECT_EQ(Prefs::GetInt("scene1101UniqueID"), 7);
  EXPECT_EQ(Prefs::GetString("scene1101PetName0"), "Rex");
  EXPECT_EQ(Prefs::GetInt("scene3101PublicServiceTypeNew2"), 1);
  EXPECT_EQ(Prefs::GetString("scene3101PetLifeRefreshTime2"), "5000000000");

  PetOwner(2).ClearRenterInfo(3);
  EXPECT_FALSE(Prefs::HasKey("scene3101UniqueID2") || Prefs::HasKey("scene3101PetName2"));
}

TEST_F(RenterRecordTest, ASuccessorTakesNeitherThePetNorTheLeaversIdentity) {
  RenterSpawnData leaver = PetOwner(0);
  leaver.SaveRenterInfo();
  leaver.Vacate();
  RenterSpawnData successor = PetOwner(0);
  successor.unique_id = 8;
  // Leaver and successor share their keys. A successor without a pet must not find the old one
  // there, and the leaver must not read back id 8 when asked for a name.
  successor.pet_data.reset();
  successor.SaveRenterInfo();

  successor.GetRenterInfo();
  EXPECT_FALSE(successor.pet_data);
  leaver.RenterName();
  EXPECT_EQ(leaver.unique_id, 7);
}

TEST_F(RenterRecordTest, AnOldSaveGetsATwoPartNameAndAnAmenity) {
  Prefs::SetString("scene1101RenterName", "Old");
  Prefs::SetInt("scene1101PublicServiceTypeNew", 10);
  RenterSpawnData record;
  record.rent_room_id = 101;
  record.GetRenterInfo();
  EXPECT_FALSE(Prefs::HasKey("scene1101RenterName"));
  EXPECT_THAT(Prefs::GetString("scene1101LastName"), testing::EndsWith("_LastName"));
  EXPECT_NE(record.need_public_service_type, 10);
  EXPECT_EQ(Prefs::GetInt("scene1101PublicServiceTypeNew"), record.need_public_service_type);
}

TEST_F(RenterRecordTest, TheCloudCopyKeepsItsFormAndRepairsNames) {
  RenterData sent;
  sent.FillSaveData(PetOwner(1));
  Json json = sent.WriteData();
  EXPECT_EQ(json.Dump(),
            R"({"RoomId":101,"RenterIdx":1,"UniqueId":7,"FirstName":"First","LastName":"Last",)"
            R"("Career":1005,"SkinName":"2","PublicService":1,"PetNameLan":"Rex",)"
            R"("PetSkinName":"3","PetLifeCount":4,"PetLifeRefreshTime":5000000000})");
  RenterData received;
  received.ParseGameData(json);
  EXPECT_EQ(received.WriteData(), json);

  json.Set("LastName", "");
  // Without its name the pet is dropped, although its other fields are still in the JSON.
  json.Remove("PetNameLan");
  received.ParseGameData(json);
  received.ApplyServerGameData(2);
  EXPECT_THAT(Prefs::GetString("scene2101LastName1"), testing::EndsWith("_LastName"));
  EXPECT_THAT(Prefs::GetInt("scene2101WorkDir1"), testing::AnyOf(1, 2));
  EXPECT_FALSE(Prefs::HasKey("scene2101PetName1"));
  EXPECT_NO_THROW(received.ParseGameData(Json::Object({{"RoomId", "one"}})));
}

TEST_F(RenterRecordTest, TheGivenNameSuitsTheLooksInEitherLanguage) {
  for (const LanguageType language : {LanguageType::English, LanguageType::Chinese_CHS}) {
    LanguageManager::Instance().SetLanguageType(language);
    for (int draw = 0; draw < 40; ++draw) {
      RenterRecruitInfo candidate(1005, 10000);
      candidate.SpecificGender(draw % 2);
      ASSERT_EQ(candidate.Gender(), draw % 2);
      int row = 0;
      // Stops only at a match, so the name must be in the table. The table's first half suits
      // gender 0 and its second half gender 1: of 100 rows, row 30 gives 30 / 50 = 0 and row 70
      // gives 1.
      while (language == LanguageType::English
                 ? RenterNameReps().Item(row).FirstName() != candidate.first_name
                 : RenterNameReps().Item(row).LastName() != candidate.last_name) {
        ++row;
      }
      EXPECT_EQ(row / (RenterNameReps().Count() / 2), draw % 2) << candidate.renter_name;
    }
  }
}

}  // namespace
}  // namespace doorstep
