// tests/fixtures/every_activity_game.prefs: a middle district with every activity under way on the
// tests' calendar's week of every activity, at Christmas. Written once, by the test below when
// DOORSTEP_WRITE_FIXTURES is set and the file is missing; every later version must load it as it
// stands, and find each activity where it was left.

#include <cstdlib>

#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "support/district_test.h"
#include "support/quiet_news.h"
#include "support/saved_numbers.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

// The fifth day of the calendar's week (tests/content/server/schedule.json) and Christmas's
// second, ten in the morning by the server's clock.
const int64_t kSaved = DateTime(2027, 12, 17, 2).Ticks();

std::filesystem::path Fixture() { return FixturePath("every_activity_game.prefs"); }

// Each activity begun and left half done, by taps: the week signed today with a day made up, a
// piece upgraded in the race, a roll on the board, the free card pack, the news's gift claimed and
// the other news unread, Christmas's second day signed and its first missed, a face-puzzle level
// played of the window's three keys, and a commission's map with a piece put down.
constexpr std::string_view kEveryActivityBegun = R"(
settle
tap LeftTopMenu/CloudActivityButton[2]/Icon
wait-for ActivitySignUI/Day1/ButtonResign 3
tap ActivitySignUI/Day1/ButtonResign
wait 2
tap ActivitySignUI/Day5/ButtonSign
wait 2
tap ActivitySignUI/Close
settle
look Room10001
tap Room10001
wait-for RoomUpdateUI 2
wait 1
tap RoomUpdateUI/Piece/Upgrade
wait 1.5
back
settle
tap LeftTopMenu/CloudActivityButton[1]/Icon
wait-for ChessMainUI 10
wait 1
tap ChessMainUI/DownMenu/Roll
wait 8
tap ChessMainUI/TopMenu/Return
wait-for MainUI 10
settle
tap CollectionCardEntrance
wait-for CollectionCardHelpUI
back
wait-gone CollectionCardHelpUI 2
tap CollectionCardAlbumUI/Shop
tap CollectionCardShopUI_GN/Free
wait-for CollectionCardOpenPackageAnimationUI/Continue 10
tap CollectionCardOpenPackageAnimationUI/Continue
back
back
settle
tap GameObj_ActivityEntry
tap ActivityEntranceUI/NewsBroadcastBannerItem_2
tap NewsRewardUI/GetRewardBtn
wait 1
look ActivityEntranceUI/Content/Christmas
tap ActivityEntranceUI/Content/Christmas
tap ActivityChristmas2022UI/Day2/ButtonSign
wait 2
tap ActivityChristmas2022UI/Close
settle
tap LeftTopMenu/CloudActivityButton[3]/Icon
tap FacePuzzleRewardUI/Go
wait-for FacePuzzleUI/Desktop/Confirm/On 20
tap FacePuzzleUI/Desktop/Confirm
wait-for FacePuzzleResultUI/Buttons/Back 12
tap FacePuzzleResultUI/Buttons/Back
wait 3
back
settle
tap LeftTopMenu/CloudActivityButton[4]/Icon
tap BuildingMissionInfoItem/DailyBg
tap BuildingMissionDialogUI/Response
tap BuildingMissionDialogUI/Accept
wait-for Editor 20
tap NormalNoticeUI/Confirm
tap BuildingSystemMissionMainUI/NormalPart/Backpack
drag BackpackUI/BackpackItemParent/*[0] 250,300
tap BuildingLayoutController/Place
wait 1
tap BackpackUI/Close
wait 1
)";

class EveryActivitySaveTest : public DistrictTest {
 protected:
  void StartOn(std::vector<std::pair<std::string, PrefValue>> prefs, int64_t clock) {
    options_.clock = clock;
    options_.prefs = std::move(prefs);
    ServeTheShippedNews(options_.profile);
    Start();
  }
};

TEST_F(EveryActivitySaveTest, WritesTheFixtureOnce) {
  if (!std::getenv("DOORSTEP_WRITE_FIXTURES") || std::filesystem::exists(Fixture())) {
    GTEST_SKIP() << "the fixture stands, and is never written again";
  }
  auto prefs = PrefsFromText(*ReadFile(MidGameSavePath()));
  prefs.insert(prefs.end(),
               {{"scene1Diamond", 500},
                {"CurFacePuzzleKey", "FacePuzzle&2027-12-13 00:00:00&2027-12-19 23:59:59"},
                {"FacePuzzleKey", 3},
                {"BUildingMissionGuideInfo", 4},
                {"BackpackFurniture51", 1}});
  StartOn(prefs, kSaved);
  Play(kEveryActivityBegun);

  const std::filesystem::path profile = options_.profile;
  options_.profile = profile / "elsewhere";
  options_.prefs.clear();
  Start();  // Quits the game of every activity.
  WriteFile(Fixture(),
            "# A middle district with every activity of the calendar's week under way, at\n"
            "# Christmas, saved on 17 December 2027 by the first version that had them all: every\n"
            "# later version must load it. One KEY=VALUE a line, as --pref takes them.\n" +
                PrefsToText(ReadSavedPrefs(profile)));
}

// What each activity keeps of its progress, which a start that took its window for a new one
// would clear: the sign-in week, the race, the board, the cards, the news, Christmas, the face
// puzzle, and the commission with its map.
// clang-format off
constexpr const char* kProgress[] = {
    "CurSignKey", "SignFlag", "UsedRepairCount",
    "UpActivityAllNumsFlag",
    "CurChessKey", "NowPosIndex", "diceNum",
    "CollectionCardLastActivityID", "CollectionCardFragmentList",
    "NewsGetRewardIdsFlag", "NewsHaveReadIdsFlag",
    "ActivityChristmasWindow", "ActivityChristmas_SignFlag",
    "CurFacePuzzleKey", "FacePuzzleKey", "FacePuzzleLevelIndex",
    "CurBuildingMissionKey", "BuildingMission_State101",
    "LandlordId101Idx1CfgId", "LandlordId101Idx1OriPosIndexX",
};
// clang-format on

// An hour after it was saved, each activity shows where it was left: the week's first and fifth
// days signed and the second to make up, the board's dice, the news's gift claimed; and keeps it.
TEST_F(EveryActivitySaveTest, TheGameOfEveryActivityLoadsAsItWasLeft) {
  const auto saved = PrefsFromText(*ReadFile(Fixture()));
  const PrefTable table(saved.begin(), saved.end());
  for (const char* key : kProgress) ASSERT_TRUE(table.contains(key)) << key;
  StartOn(saved, kSaved + 3600 * Clock::kTicksPerSecond);
  Play(R"(
    settle
    tap LeftTopMenu/CloudActivityButton[2]/Icon
    wait-for ActivitySignUI/Day2/ButtonResign 3
    wait-gone ActivitySignUI/Day1/ButtonResign 0
    wait-gone ActivitySignUI/Day5/ButtonSign 0
    tap ActivitySignUI/Close
    settle
    tap LeftTopMenu/CloudActivityButton[1]/Icon
    wait-for ChessMainUI 10
    wait 1
    expect text ChessMainUI/DownMenu/Gauge/Count "11/12"
    tap ChessMainUI/TopMenu/Return
    wait-for MainUI 10
    settle
    tap GameObj_ActivityEntry
    tap ActivityEntranceUI/NewsBroadcastBannerItem_2
    wait-for NewsRewardUI/TitleName
    wait-gone NewsRewardUI/GetRewardBtn 1)");
  const std::filesystem::path profile = options_.profile;
  options_.profile = profile / "elsewhere";
  options_.prefs.clear();
  Start();  // Quits the game of every activity.
  const PrefTable now = ReadSavedPrefs(profile);
  for (const char* key : kProgress) {
    ASSERT_TRUE(now.contains(key)) << key;
    EXPECT_EQ(now.at(key), table.at(key)) << key;
  }
  // The face puzzle's points, which its track counts in when it shows them.
  auto points = [](const PrefTable& values) {
    return SavedNumber(values, "FacePuzzleBonus") + SavedNumber(values, "FacePuzzleBonusEarned");
  };
  EXPECT_GT(points(table), 0);
  EXPECT_EQ(points(now), points(table));
}

}  // namespace
}  // namespace doorstep
