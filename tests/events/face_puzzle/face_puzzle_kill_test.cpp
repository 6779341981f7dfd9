// The real game, killed at random moments while the face puzzle pays: a level that spends its key
// and books its points, and the tier that those points cross, claimed from the reward panel. A
// level's key, index and points are written in one frame, and so are a tier's rewards and the
// points merged, so every kill finds each whole or untouched, and a later start pays nothing twice.

#include <algorithm>
#include <random>
#include <thread>

#include "platform/base/assets.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/temporary_folder.h"
#include "support/game_process.h"
#include "support/saved_numbers.h"

namespace doorstep {
namespace {

using std::chrono::milliseconds;

// The tests' rule runs a puzzle on 19 and 20 January; its shipped first tier, at 20 points, pays
// half an hour's income and 10 diamonds. One key, and 15 points: any grade crosses the tier.
constexpr const char* kPrefs[] = {
    "GuideInfo=-1",
    "scene1Diamond=0",
    "FacePuzzleKey=1",
    "FacePuzzleBonus=15",
    "FacePuzzleIsFirst=0",
    "CurFacePuzzleKey=\"FacePuzzle&2027-01-19 00:00:00&2027-01-20 23:59:59\""};

constexpr char kPlaying[] =
    "keep-ledger\nwait-for FacePuzzleNoticeUI 8\ntap FacePuzzleNoticeUI/GoBtn\n"
    "wait-for FacePuzzleRewardUI/Go 2\nprint pref FacePuzzleKey\ntap FacePuzzleRewardUI/Go\n"
    "wait-for FacePuzzleUI/Desktop/Confirm/On 30\ntap FacePuzzleUI/Desktop/Confirm\n"
    "wait-for FacePuzzleResultUI/Buttons/Back 30\ntap FacePuzzleResultUI/Buttons/Back\n"
    "wait-for RewardGainUI/Collect 10\ntap RewardGainUI/Collect\nwait 100000\n";

std::vector<std::string> Arguments(const std::filesystem::path& profile, const char* script,
                                   bool first) {
  std::vector<std::string> arguments = {
      "--profile", profile.string(),
      "--scene",   "Scene1_new",
      "--clock",   "2027-01-19T02:00:00Z",
      "--content", (Assets::ProgramDir() / "test-content").string()};
  for (const char* pref : kPrefs) {
    if (first) arguments.insert(arguments.end(), {"--pref", pref});
  }
  arguments.push_back(ScriptFile(profile, script));
  return arguments;
}

// The level is played with its key and points, or not at all; the tier is paid with its points
// merged, or neither.
void ExpectWholeSteps(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const int levels = static_cast<int>(SavedNumber(after, "FacePuzzleLevelIndex"));
  const int claimed = static_cast<int>(SavedNumber(after, "FacePuzzleBonus"));
  const int earned = static_cast<int>(SavedNumber(after, "FacePuzzleBonusEarned"));
  ASSERT_TRUE(levels == 0 || levels == 1) << levels;
  EXPECT_EQ(SavedNumber(after, "FacePuzzleKey"), 1 - levels);
  if (levels == 0) EXPECT_EQ(claimed + earned, 15);
  if (levels == 1)
    EXPECT_TRUE(claimed + earned >= 21 && claimed + earned <= 24) << claimed + earned;
  const bool paid = claimed >= 20;
  EXPECT_EQ(paid ? earned : 0, 0);
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), paid ? 10 : 0);
  EXPECT_EQ(SavedNumber(after, "ledger:diamonds:got:FacePuzzle"), paid ? 10 : 0);
}

TEST(FacePuzzleKillTest, EveryKillFindsALevelAndItsTierWholeOrUntouched) {
  std::mt19937 dice(17);
  int played_rounds = 0;
  int paid_rounds = 0;
  // The level and the claim take many frames, and many more under the sanitizers: until a kill
  // has come after the claim, each round looks twice as far, and then stays at that.
  int window = 100000;
  for (int round = 0; round < KillsAsked(); ++round) {
    TemporaryFolder folder;
    const std::filesystem::path profile = folder.Path() / "profile";
    std::filesystem::create_directories(profile);
    {
      GameProcess game(Arguments(profile, kPlaying, true));
      game.WaitForTheDistrict();  // the reward panel is up, before Go
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % window));
      ASSERT_TRUE(game.Kill()) << "round " << round
                               << " ended before it was killed: " << game.Printed();
    }
    const PrefTable killed = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeSteps(killed, "after the kill");
    played_rounds += SavedNumber(killed, "FacePuzzleLevelIndex") == 1;
    paid_rounds += SavedNumber(killed, "scene1Diamond") == 10;
    if (paid_rounds == 0) window = std::min(window * 2, 60000000);

    // The next start, the same day: a level left unclaimed puts its tier up again, paid as the
    // game quits under it; a paid one is not paid again.
    GameProcess again(
        Arguments(profile, "keep-ledger\nwait 3\nprint pref FacePuzzleBonus\n", false));
    ASSERT_TRUE(again.WaitForExit(milliseconds(60000)));
    const PrefTable later = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeSteps(later, "after the next start");
    EXPECT_EQ(SavedNumber(later, "FacePuzzleLevelIndex"),
              SavedNumber(killed, "FacePuzzleLevelIndex"));
    if (SavedNumber(killed, "scene1Diamond") == 10) {
      EXPECT_EQ(SavedNumber(later, "FacePuzzleBonus"), SavedNumber(killed, "FacePuzzleBonus"));
    }
  }
  EXPECT_GT(played_rounds, 0) << "no kill came after a level";
  EXPECT_GT(paid_rounds, 0) << "no kill came after a claim";
}

}  // namespace
}  // namespace doorstep
