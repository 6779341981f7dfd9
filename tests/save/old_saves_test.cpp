// Saved games that earlier versions wrote, or that went wrong on the disk, still boot.

#include <cstdlib>

#include "cloud/server_data_helper.h"
#include "core/session/game_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "platform/base/assets.h"
#include "rooms/pets/pet_furniture_slot.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/scene/landmarks.h"
#include "save/scene/rooms.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/four_districts.h"
#include "support/saved_profiles.h"
#include "tables/land_mark.h"
#include "tables/pet_furniture.h"
#include "tables/room.h"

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

// tests/fixtures/four_districts.archive, the cloud copy of a four-district game that an early
// version uploaded, taken over a middle game: the player comes back to its district 1.
TEST_F(OldSavesTest, TheFourDistrictArchiveAppliesAndPlays) {
  options_.prefs = PrefsFromText(*ReadFile(MidGameSavePath()));
  Start();
  const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance();
  ASSERT_EQ(cloud->ParseGameData(*ReadFile(FixturePath("four_districts.archive"))), 0);
  ASSERT_TRUE(cloud->ApplyServerGameData());
  Play("wait-for \"text:存档已恢复，游戏已重新开始\" 5");  // at the title
  Restart();
  EXPECT_EQ(GameManager::Instance()->GetCoin(), 98765.5f);
  EXPECT_EQ(GameDataManager::Diamond(), 321);
  EXPECT_EQ(GameDataManager::GetMaxSceneID(), 4);
  int tenants = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    tenants += room->GetRenterCount();
  }
  EXPECT_GE(tenants, 10);
  Play("monkey 100");
}

// tests/fixtures/four_district_game.prefs: all four districts bought and played, the house
// furnished, pets' pieces in the rooms, a landmark in each district and the banks used. Written
// once, by the test below when DOORSTEP_WRITE_FIXTURES is set and the file is missing; every later
// version must load it as it stands.
class FourDistrictSaveTest : public FourDistrictTest {
 protected:
  static constexpr int kSofa = 1;
  static constexpr int kTraded = 300;  // Decoration coins bought at district 2's bank.

  static std::filesystem::path Fixture() { return FixturePath("four_district_game.prefs"); }

  static int LandmarkOf(int district) {
    for (const LandMarkRow row : LandMarkReps()) {
      if (row.BelongSceneId() == district) return row.Id();
    }
    return 0;
  }
  static float CoinsOf(int district) { return 10000.25f * district; }
  static constexpr int kPetsDistrict = 3;
  // The first piece that the room's zone may hold.
  static int PetPieceFor(int room) {
    const int zone = RoomReps().GetByPK(room).Zone();
    for (const PetFurnitureRow row : PetFurnitureReps()) {
      const auto zones = row.ZoneRestrict();
      if (zones.empty() || std::ranges::count(zones, zone) > 0) return row.Id();
    }
    return 0;
  }
  static GridBuildingSystem& Editor() { return *GridBuildingSystem::Instance(); }
};

TEST_F(FourDistrictSaveTest, WritesTheFixtureOnce) {
  if (!std::getenv("DOORSTEP_WRITE_FIXTURES") || std::filesystem::exists(Fixture())) {
    GTEST_SKIP() << "the fixture stands, and is never written again";
  }
  StartFourDistricts();
  std::string landmarks;
  for (int district = 1; district <= 4; ++district) {
    const int landmark = LandmarkOf(district);
    ASSERT_GT(landmark, 0) << "district " << district;
    landmarks += (landmarks.empty() ? "" : ",") + ToString(landmark);
    if (district > 1) GameDataManager::SetCoin(district, CoinsOf(district));
    CommonSceneData::SetLandMarkSlotBuildInfo(
        district, LandMarkReps().GetByPK(landmark).BelongSlotId(), landmark);
  }
  GameDataManager::LandMarkIdList.Set("[" + landmarks + "]");
  // Pets live in district 3: a piece in the first slot of each of its homes.
  for (const RoomRow room : RoomReps()) {
    if (!room.PetFunitureSlot().empty()) {
      CommonSceneData::SavePetFacilityId(kPetsDistrict, room.Id(), 1, PetPieceFor(room.Id()));
    }
  }
  BackpackLocalData::SetExchangeDailyCount(2, kTraded);
  GameDataManager::GetBackpackLoadData().SetDecorationCoin(kTraded);

  // The house: a sofa set down by the door, turned.
  MainUI::Instance()->OnEnterGridBuildingSystemScene();
  Play("wait-for Editor 20 \n wait 1");
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(kSofa, 1);
  Editor().HoldingOnUI(kSofa);
  Editor().SetState(GridBuildingSystem::BuildingStateType::InEditor);
  Editor().SetPlacedObjTargetPosition(Editor().CurrentMapGrid().GetCellCenterWorld({10, 3}));
  Editor().OnInEditorState(nullptr, true);
  Editor().ChangeDir();
  ASSERT_TRUE(Editor().PlacedCurItem());
  Play("tap BuildingSystemMainUI/Back \n wait-for MainUI 20 \n wait 1");

  const std::filesystem::path profile = options_.profile;
  options_.profile = profile / "elsewhere";
  options_.prefs.clear();
  Start();  // Quits the four districts' game.
  WriteFile(
      Fixture(),
      "# A game of four districts, each bought, built and let, with the house furnished, pets'\n"
      "# pieces, landmarks and a bank's trade, saved by the first version of the four: every\n"
      "# later version must load it. One KEY=VALUE a line, as --pref takes them.\n" +
          PrefsToText(ReadSavedPrefs(profile)));
}

// What a player would look at: each district's rooms, tenants and coins, and the house's pieces.
TEST_F(FourDistrictSaveTest, TheFourDistrictGameLoadsAsItWasLeft) {
  const auto saved = PrefsFromText(*ReadFile(Fixture()));
  const PrefTable table(saved.begin(), saved.end());
  for (int district = 4; district >= 1; --district) {
    SCOPED_TRACE(testing::Message() << "district " << district);
    options_.profile = options_.profile.parent_path() / ("district" + ToString(district));
    options_.prefs = saved;
    options_.prefs.emplace_back("CurrentSceneID", district);
    options_.scene = GameDataManager::GetDistrictSceneName(district);
    Start();
    Play("wait 1");
    ASSERT_EQ(GameManager::Instance()->CurSceneID(), district);
    int built = 0;
    int tenants = 0;
    int pets_pieces = 0;
    for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
      built += room->GetRoomIsOpened(room->RoomID());
      tenants += room->GetRenterCount();
      for (const auto& [id, slot] : room->AllPetFurnitureSlotDic()) {
        pets_pieces += id == 1 && slot->GetPetFurnitureId() == PetPieceFor(room->RoomID());
      }
    }
    EXPECT_GE(built, 10);
    EXPECT_GE(tenants, 10);
    if (district == kPetsDistrict) EXPECT_GE(pets_pieces, 5);
    const std::string coins = fmt::format("scene{}Coin", district);
    ASSERT_TRUE(table.contains(coins));
    EXPECT_EQ(std::get<float>(table.at(coins)), district == 1 ? 98765.5f : CoinsOf(district));
    EXPECT_EQ(GameManager::Instance()->GetCoin(), std::get<float>(table.at(coins)));
    const int landmark = LandmarkOf(district);
    EXPECT_EQ(CommonSceneData::GetLandMarkSlotBuildInfo(
                  district, LandMarkReps().GetByPK(landmark).BelongSlotId()),
              landmark);
  }
  EXPECT_EQ(GameDataManager::Diamond(), 321);
  EXPECT_EQ(BackpackLocalData::GetExchangeDailyCount(2), kTraded);
  Play("tap MainUI/EnterBuildingSystem \n wait-for Editor 20 \n wait 1");
  int sofas = 0;
  for (const Ref<PlacedObject>& placed : Editor().GetAllPlacedObjectList()) {
    sofas += placed->CurItemCfg().Id() == kSofa;
  }
  EXPECT_EQ(sofas, 1) << "the sofa set down by the door";
  EXPECT_GT(Editor().GetAllPlacedObjectList().size(), 100u);
  Play("monkey 100");
}

}  // namespace
}  // namespace doorstep