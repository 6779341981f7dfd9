// Saved games that earlier versions wrote, or that went wrong on the disk, still boot.

#include "core/session/game_manager.h"
#include "platform/base/assets.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/district_test.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

class OldSavesTest : public DistrictTest {};

TEST_F(OldSavesTest, TheMidGameSaveLoadsWithItsTenantsAndMoney) {
  options_.prefs = PrefsFromText(*ReadFile(MidGameSavePath()));
  Start();
  int tenants = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    tenants += room->GetRenterCount();
  }
  EXPECT_GE(tenants, 10);
  EXPECT_GE(GameManager::Instance()->GetCoin(), 20000);
  Play(R"(expect pref scene1open_zone_id = 2
          expect pref scene110000UniqueID = 1
          look Room10000
          tap Room10000
          wait-for RoomUpdateUI
          monkey 100)");
}

// Each saved value in turn holds the wrong kind, or text that means nothing.
TEST_F(OldSavesTest, AValueOfTheWrongKindOrGarbageDoesNotStopTheBoot) {
  const std::filesystem::path folder = options_.profile;
  const std::vector<std::pair<std::string, PrefValue>> middle =
      PrefsFromText(*ReadFile(MidGameSavePath()));
  const PrefValue kSpoilt[] = {PrefValue("garbage\x01{[|"), PrefValue(-7), PrefValue(1e30f),
                               PrefValue("")};
  int run = 0;
  for (const char* key :
       {"scene1Coin", "scene1Diamond", "scene1open_zone_id", "10000", "scene110000BuildInfo",
        "scene110000CareerType", "scene110000SkinName", "OfflineTotalSecond", "LastTimekEY",
        "Scene1ZoneID1OccupancyRate", "bFirstEnterGame"}) {
    for (const PrefValue& spoilt : kSpoilt) {
      options_.profile = folder / ToString(++run);
      options_.prefs = middle;
      options_.prefs.emplace_back(key, spoilt);
      try {
        Start();
        Play("wait 3 \n look Room10000 \n tap Room10000 \n back \n wait 1");
      } catch (const std::exception& error) {
        ADD_FAILURE() << key << " = " << testing::PrintToString(spoilt) << ": " << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace doorstep
