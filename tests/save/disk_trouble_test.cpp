// A full disk and a damaged saved game, met in the district: the player is told in words, and no
// more is lost than what came after the last commit or backup.

#include <sys/resource.h>

#include <csignal>

#include "core/language/language_type.h"
#include "core/session/game_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/base/assets.h"
#include "save/values/balances.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/full_disk.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

class DiskTroubleTest : public DistrictTest {
 protected:
  DiskTroubleTest() { options_.language = LanguageType::English; }
};

TEST_F(DiskTroubleTest, AFullDiskIsToldAndWhatChangedMeanwhileIsSavedOnceThereIsRoom) {
  Start();
  std::string failure;
  {
    const FullDisk full;
    GameDataManager::Diamond.Set(41);
    failure = FailureOf("wait-for \"NormalNoticeUI/text:check your disk space\" 5");
  }
  ASSERT_EQ(failure, "");
  Play("wait 3");  // The store tries again, and this time there is room.
  Restart();
  Play("expect pref scene1Diamond = 41");
}

TEST_F(DiskTroubleTest, ADamagedSaveIsToldAndTheBackupTakesItsPlace) {
  Start();
  GameDataManager::Diamond.Set(12);
  const std::filesystem::path profile = options_.profile;
  options_.profile = profile / "elsewhere";
  Start();  // Quitting backs the game up.
  options_.profile = profile;
  WriteFile(profile / "prefs.db", "garbage");
  Start();
  Play(R"(wait-for "NormalNoticeUI/text:backup" 5
          expect pref scene1Diamond = 12)");
}

// The same in each later district and in the house, from a game of four districts. The house keeps
// its rooms and its backpack in the same saved game as the districts.
enum class Where { kDistrict2 = 2, kDistrict3, kDistrict4, kHouse };

class DiskTroubleElsewhereTest : public DiskTroubleTest, public testing::WithParamInterface<Where> {
 protected:
  int District() const { return GetParam() == Where::kHouse ? 1 : static_cast<int>(GetParam()); }

  void StartThere() {
    options_.prefs = PrefsFromText(*ReadFile(FixturePath("four_district_game.prefs")));
    options_.prefs.emplace_back("CurrentSceneID", District());
    options_.scene = GameDataManager::GetDistrictSceneName(District());
    Start();
    Play("wait 1");
    ASSERT_EQ(GameManager::Instance()->CurSceneID(), District());
    if (GetParam() == Where::kHouse) {
      MainUI::Instance()->OnEnterGridBuildingSystemScene();
      Play("wait-for Editor 20 \n wait 1");
      ASSERT_TRUE(GridBuildingSystem::Instance());
    }
  }

  // Something that the player earns there, and that the save must keep.
  void Earn(int amount) const {
    if (GetParam() == Where::kHouse) {
      GameDataManager::GetBackpackLoadData().SetDecorationCoin(amount);
    } else {
      GameDataManager::SetCoin(District(), static_cast<float>(amount));
    }
  }
  std::string Kept(int amount) const {
    return GetParam() == Where::kHouse
               ? fmt::format("expect pref DecorationCoin = {}", amount)
               : fmt::format("expect pref scene{}Coin = {}.0", District(), amount);
  }
};

TEST_P(DiskTroubleElsewhereTest, AFullDiskIsToldAndWhatChangedMeanwhileIsSavedOnceThereIsRoom) {
  StartThere();
  std::string failure;
  {
    const FullDisk full;
    Earn(4321);
    failure = FailureOf("wait-for \"NormalNoticeUI/text:check your disk space\" 5");
  }
  ASSERT_EQ(failure, "");
  Play("wait 3");
  Restart();
  Play(Kept(4321));
}

TEST_P(DiskTroubleElsewhereTest, ADamagedSaveIsToldAndTheBackupTakesItsPlace) {
  StartThere();
  Earn(1234);
  const std::filesystem::path profile = options_.profile;
  options_.profile = profile / "elsewhere";
  options_.prefs.clear();
  Start();  // Quitting backs the game up.
  options_.profile = profile;
  WriteFile(profile / "prefs.db", "garbage");
  Start();
  Play(fmt::format("wait-for \"NormalNoticeUI/text:backup\" 5 \n {}", Kept(1234)));
}

std::string NameOf(const testing::TestParamInfo<Where>& where) {
  constexpr const char* kNames[] = {"District2", "District3", "District4", "House"};
  return kNames[static_cast<int>(where.param) - 2];
}

INSTANTIATE_TEST_SUITE_P(Places, DiskTroubleElsewhereTest,
                         testing::Values(Where::kDistrict2, Where::kDistrict3, Where::kDistrict4,
                                         Where::kHouse),
                         NameOf);

}  // namespace
}  // namespace doorstep
