/*
 * Checks the config functions that answer questions about a district by its id. One table of
 * expected facts is run through the lookups for coins, zones, water room, sound, music and
 * starting machine, so that a change to the district rows that alters an answer fails under that
 * district's id. A second test fixes how ids and zones outside the table are handled.
 */
#include "config/districts.h"

#include "core/session/day_and_night.h"
#include "save/scene/power.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using DistrictsTest = EngineTest;

// What each district does differently, as the game has always done it. The rows say it now, and
// must keep saying the same; 5 and 0 are districts that do not exist.
struct Facts {
  int id;
  float coins;
  // For an id without a district the zones fall back to 1 and 1, and the water room to -1.
  int first_zone, last_zone, water_room;
  std::string_view night_sound;
  // The two ambient values differ only in district 4, where night gives 0 without weather and 8
  // under big snow.
  int night_music, night_ambient, snow_ambient;
  int first_machine;
};

constexpr Facts kDistricts[] = {
    {1, 300, 1, 3, 10104, "Ambient/Ambient_Noise/Ambience_change_night", 1, 1, 1, 0},
    {2, 2600, 4, 6, 20104, "Ambient/Ambient_Noise/Ambience_change_night_city", 5, 3, 3, 1001},
    {3, 1200, 7, 9, 70104, "Ambient/Ambient_Noise/Ambience_change_night_Bay", 7, 6, 6, 0},
    {4, 480, 10, 12, 100104, "Ambient/Ambient_Noise/Ambience_change_night_WinterValley", 9, 0, 8,
     0},
    {5, 300, 1, 1, -1, "Ambient/Ambient_Noise/Ambience_change_morning", 0, 0, 0, 0},
    {0, 300, 1, 1, -1, "Ambient/Ambient_Noise/Ambience_change_morning", 0, 0, 0, 0},
};

TEST_F(DistrictsTest, EachDistrictKeepsWhatSetsItApart) {
  constexpr int kBigSnow = 2;
  for (const Facts& district : kDistricts) {
    SCOPED_TRACE(district.id);
    EXPECT_EQ(GameDataManager::GetDefaultCoin(district.id), district.coins);
    EXPECT_EQ(CommonSceneData::GetFirstZoneIdForScene(district.id), district.first_zone);
    EXPECT_EQ(CommonSceneData::GetMaxZoneIdForScene(district.id), district.last_zone);
    EXPECT_EQ(CommonSceneData::GetWaterRoomID(district.id), district.water_room);
    EXPECT_EQ(GetDayChangeSound(district.id, false), district.night_sound);
    EXPECT_EQ(GetBgMusicParam(district.id, false), district.night_music);
    EXPECT_EQ(GetAmbientNoiseSwitchParam(district.id, false, -1), district.night_ambient);
    EXPECT_EQ(GetAmbientNoiseSwitchParam(district.id, false, kBigSnow), district.snow_ambient);
    EXPECT_EQ(CommonSceneData::GetDefaultMachineId(1, district.id), district.first_machine);
    // Ids 5 and 0 report last zone 1 without owning it, so the reverse lookup is tried only above
    // 1.
    if (district.last_zone > 1) EXPECT_EQ(DistrictOfZone(district.last_zone), district.id);
  }
  EXPECT_EQ(CommonSceneData::GetDefaultMachineId(3, 2), 1007);
  EXPECT_EQ(CommonSceneData::GetDefaultMachineId(4, 2), 0);
  EXPECT_EQ(GetAmbientNoiseSwitchParam(4, true, 0), -1) << "no ambience in the winter sun";
}

TEST_F(DistrictsTest, AnIdOutsideTheTableFindsNoDistrictUnlessTheNearestIsAsked) {
  EXPECT_FALSE(FindDistrict(0)) << "unlike GetByPK, which finds the first row";
  EXPECT_FALSE(FindDistrict(-1));
  EXPECT_EQ(FirstDistrictId(), 1);
  // The nearest lookup clamps to the ends of the table: 0 gives 1 and 9 gives 4, while an id that
  // exists gives itself.
  EXPECT_EQ(NearestDistrict(0).Id(), 1);
  EXPECT_EQ(NearestDistrict(3).Id(), 3);
  EXPECT_EQ(NearestDistrict(9).Id(), 4);
  EXPECT_EQ(PetDistrictId(), 3);
  // Zone 13 is one past the last zone of district 4, and 0 stands for no district.
  EXPECT_EQ(DistrictOfZone(13), 0);
}

}  // namespace
}  // namespace doorstep
