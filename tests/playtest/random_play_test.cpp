// Random taps, drags, back keys and errands (district switches, house visits, uploads, downloads,
// the districts' own panels and the activities' walks) from a new, a middle and a full game of each
// district, and in the house: no fault, no crash and no locked screen. It plays on the week of the
// tests' calendar when every activity runs, at Christmas, with the shipped news and its gift to
// claim.
// DOORSTEP_RANDOM_PLAY="SEEDS ACTIONS" sets the round, its seeds shared out among the starts, and a
// third number plays that seed alone; by default each start plays one short seed. docs/testing.md
// says where the long one runs.

#include <cstdlib>

#include "platform/base/assets.h"
#include "platform/base/date_time.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs.h"
#include "save/values/game.h"
#include "support/four_districts.h"
#include "support/full_district.h"
#include "support/quiet_news.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

enum class From { kNew, kMiddle, kFull };

struct Opening {
  // 0 is the house, entered from a full district 1.
  int district;
  From from;
};

constexpr Opening kStarts[] = {
    {1, From::kNew},    {1, From::kMiddle}, {1, From::kFull},   {2, From::kNew},
    {2, From::kMiddle}, {2, From::kFull},   {3, From::kNew},    {3, From::kMiddle},
    {3, From::kFull},   {4, From::kNew},    {4, From::kMiddle}, {4, From::kFull},
    {0, From::kFull},
};
constexpr int kStartCount = std::size(kStarts);

struct Round {
  int seeds = kStartCount;
  int actions = 250;
  // If not 0, only this seed of the round is played.
  int only_seed = 0;
};

Round RoundAsked() {
  Round round;
  if (const char* asked = std::getenv("DOORSTEP_RANDOM_PLAY")) {
    const std::vector<int> numbers = SplitValidInts(asked, ' ');
    if (numbers.size() >= 2) round = {numbers[0], numbers[1]};
    if (numbers.size() == 3) round.only_seed = numbers[2];
  }
  return round;
}

// The house is open and its lessons behind the player.
const std::vector<std::pair<std::string, PrefValue>> kHouseOpen = {{"LockZoneGuideInfo", 0},
                                                                   {"BuildingSystemCartoonInfo", 1},
                                                                   {"BuildingHomeGuideInfo", 4},
                                                                   {"DecorationCoin", 20000}};

// The tests' calendar's week of every activity (tests/content/server/schedule.json), on its fourth
// morning, nine by the server's clock, which is also the first day of Christmas.
const int64_t kEveryActivityRuns = DateTime(2027, 12, 16, 1).Ticks();
constexpr std::string_view kFacePuzzleWindow = "FacePuzzle&2027-12-13 00:00:00&2027-12-19 23:59:59";

class RandomPlayTest : public FourDistrictTest, public testing::WithParamInterface<int> {
 protected:
  void StartFrom(const Opening& start, int seed) {
    options_.seed = seed;
    options_.clock = kEveryActivityRuns;
    options_.profile = folder_ / ToString(seed);
    options_.prefs.clear();
    ServeTheShippedNews(options_.profile);
    StartIn(start);
    // Keys for the face puzzle, which random play seldom earns from the tree hole.
    Prefs::SetString("CurFacePuzzleKey", kFacePuzzleWindow);
    Prefs::SetInt("FacePuzzleKey", 5);
    Restart();
    ASSERT_EQ(Prefs::GetInt("FacePuzzleKey"), 5) << "the window took the keys for a new one's";
    if (start.district == 0) Play("tap MainUI/EnterBuildingSystem \n wait-for Editor 20 \n wait 1");
  }

  // Leaves the game to be started again on what it saved.
  void StartIn(const Opening& start) {
    if (start.district == 0) return StartInTheHouse();
    if (start.from == From::kFull) return StartFull(start.district);
    if (start.district == 1) {
      options_.scene = "Scene1_new";
      if (start.from == From::kMiddle) {
        options_.prefs = PrefsFromText(*ReadFile(MidGameSavePath()));
      }
      return PlayTest::Start();
    }
    // A later district just bought, past the tutorial of the first; its own lessons come.
    options_.scene = GameDataManager::GetDistrictSceneName(start.district);
    options_.prefs = {{"GuideInfo", -1},
                      {"bFirstEnterGame", 1},
                      {"GetMaxSceneIDKey", start.district},
                      {"CurrentSceneID", start.district}};
    PlayTest::Start();
    if (start.from == From::kMiddle) SaveMiddleDistrict();
  }

  // Every district full, the game in the one asked for.
  void StartFull(int district) {
    StartFourDistricts();
    if (district == 1) return;
    GameDataManager::CurrentSceneID.Set(district);
    options_.scene = GameDataManager::GetDistrictSceneName(district);
  }

  // The house is entered after the restart that follows.
  void StartInTheHouse() {
    options_.scene = "Scene1_new";
    options_.prefs = kHouseOpen;
    PlayTest::Start();
    SaveFullDistrict();
  }

  // Under the test's own profile, which outlives the game.
  const std::filesystem::path folder_ = options_.profile;
};

TEST_P(RandomPlayTest, NeitherFaultsNorLocksTheScreen) {
  const Round round = RoundAsked();
  for (int seed = GetParam(); seed < round.seeds; seed += kStartCount) {
    if (round.only_seed != 0 && seed + 1 != round.only_seed) continue;
    StartFrom(kStarts[GetParam()], seed + 1);
    Play(fmt::format("monkey {} errands", round.actions));
  }
}

std::string NameOf(const testing::TestParamInfo<int>& index) {
  constexpr const char* kFrom[] = {"New", "Middle", "Full"};
  const Opening start = kStarts[index.param];
  if (start.district == 0) return "House";
  return fmt::format("District{}{}", start.district, kFrom[static_cast<int>(start.from)]);
}

INSTANTIATE_TEST_SUITE_P(Starts, RandomPlayTest, testing::Range(0, kStartCount), NameOf);

}  // namespace
}  // namespace doorstep
