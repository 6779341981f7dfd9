// The real game, killed at random moments around a reward news's claim: the diamonds and coins and
// the claim are saved together or not at all, so the gift is never lost nor paid twice.
// DOORSTEP_KILLS sets how many, as for the other kill rounds.

#include <gmock/gmock.h>

#include <random>

#include "platform/storage/temporary_folder.h"
#include "support/game_process.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The shipped gift is news 2: 50 diamonds and 5,000 coins. Past the tutorial the first start of
// the day opens the entrance by itself, with the news at its head.
constexpr char kClaim[] =
    "wait-for ActivityEntranceUI/NewsBroadcastBannerItem_2 10\n"
    "tap ActivityEntranceUI/NewsBroadcastBannerItem_2\n"
    "wait-for NewsRewardUI/GetRewardBtn\n"
    "print pref scene1Diamond\n"
    "tap NewsRewardUI/GetRewardBtn\n"
    "wait 3600\n";

// The last day of a fortnight of the shipped calendar, when only the upgrade race runs, and it
// greets nobody at the start: on other days the sign-in week or the board's notice would greet the
// player before the entrance.
constexpr char kInTheRaceWeek[] = "2027-01-17T02:00:00Z";

int IntOf(const PrefTable& save, const std::string& key) {
  const auto found = save.find(key);
  const int* value = found == save.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : 0;
}

std::string TextOf(const PrefTable& save, const std::string& key) {
  const auto found = save.find(key);
  const auto* text = found == save.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : "";
}

TEST(NewsKillTest, AClaimIsSavedWholeOrNotAtAll) {
  std::mt19937 dice(47);
  int paid = 0;
  for (int round = 0; round < KillsAsked(); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const TemporaryFolder folder;
    const fs::path profile = folder.Path() / "game";
    {
      GameProcess game(GameArguments(
          profile, ScriptFile(profile, kClaim),
          {"--pref", "GuideInfo=-1", "--pref", "scene1Diamond=7", "--clock", kInTheRaceWeek}));
      game.WaitForTheDistrict();  // the line before the tap
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % 400'000));
      ASSERT_TRUE(game.Kill()) << "it ended before it was killed" << game.Printed();
    }
    const PrefTable save = ReadSavedPrefs(profile);
    const bool claimed = TextOf(save, "NewsGetRewardIdsFlag") == "2";
    EXPECT_EQ(IntOf(save, "scene1Diamond"), claimed ? 57 : 7);
    paid += claimed;

    // Started again, the gift is there to claim only if it was not paid.
    const std::string again = Concat(
        "wait-for ActivityEntranceUI/NewsBroadcastBannerItem_2 10\n"
        "tap ActivityEntranceUI/NewsBroadcastBannerItem_2\nwait-for NewsRewardUI/TitleName\n",
        claimed ? "expect pref scene1Diamond = 57\n" : "tap NewsRewardUI/GetRewardBtn\nwait 1\n",
        "expect pref scene1Diamond = 57\n");
    GameProcess restarted(
        GameArguments(profile, ScriptFile(profile, again),
                      {"--pref", "NewsShowEntranceUITimeKey=0", "--clock", kInTheRaceWeek}));
    EXPECT_TRUE(restarted.WaitForExit(milliseconds(60'000))) << restarted.Printed();
  }
  EXPECT_GT(paid, 0) << "no kill fell after the claim";
}

}  // namespace
}  // namespace doorstep
