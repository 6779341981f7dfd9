// The real game, killed at random moments around the tap that claims the festival's gift: the
// mark, the coins, the diamonds, the decoration coins and the pieces are written in one frame, so
// every kill finds all of them or none, and the next start pays nothing twice.

#include <random>
#include <thread>

#include "platform/storage/prefs_file.h"
#include "platform/storage/temporary_folder.h"
#include "support/game_process.h"
#include "support/saved_numbers.h"

namespace doorstep {
namespace {

using std::chrono::milliseconds;

// The Spring Festival of 2027 runs from 6 to 12 February.
constexpr char kKey[] = "FestivalBonusFlag_SpringFestival2027";
constexpr char kClaiming[] =
    "keep-ledger\nsettle\nlook Landlord\ntap Landlord\nwait-for FestivalUI/GetButtonObj 5\n"
    "print pref FestivalBonusFlag_SpringFestival2027\ntap FestivalUI/GetButtonObj\nwait 100000\n";

std::vector<std::string> Arguments(const std::filesystem::path& profile, const char* script,
                                   bool first) {
  std::vector<std::string> arguments = {"--profile",  profile.string(), "--scene",
                                        "Scene1_new", "--clock",        "2027-02-07T02:00:00Z"};
  if (first) {
    arguments.insert(arguments.end(), {"--pref", "GuideInfo=-1", "--pref", "scene1Diamond=0"});
  }
  arguments.push_back(ScriptFile(profile, script));
  return arguments;
}

void ExpectWholeGift(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const bool claimed = SavedNumber(after, kKey) == 1;
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), claimed ? 30 : 0);
  EXPECT_EQ(SavedNumber(after, "ledger:diamonds:got:Festival_Get"), claimed ? 30 : 0);
  EXPECT_EQ(SavedNumber(after, "ledger:coins:got:Festival_Get"), claimed ? 2000 : 0);
  EXPECT_EQ(SavedNumber(after, "ledger:decoration:got:RedemptionCode_Get"), claimed ? 50 : 0);
  EXPECT_EQ(SavedNumber(after, "BackpackFurniture12"), claimed ? 1 : 0);
}

TEST(FestivalKillTest, EveryKillFindsTheGiftWholeOrUntouched) {
  std::mt19937 dice(17);
  int claimed_rounds = 0;
  for (int round = 0; round < KillsAsked(); ++round) {
    TemporaryFolder folder;
    const std::filesystem::path profile = folder.Path() / "profile";
    std::filesystem::create_directories(profile);
    {
      GameProcess game(Arguments(profile, kClaiming, true));
      game.WaitForTheDistrict();  // the panel is up, before the tap
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % 60000));
      ASSERT_TRUE(game.Kill()) << "round " << round
                               << " ended before it was killed: " << game.Printed();
    }
    const PrefTable killed = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeGift(killed, "after the kill");
    claimed_rounds += SavedNumber(killed, kKey) == 1;

    // The next start finds the gift as the kill left it, and pays nothing twice.
    GameProcess again(
        Arguments(profile, "keep-ledger\nwait 3\nprint pref CurrentSceneID\n", false));
    ASSERT_TRUE(again.WaitForExit(milliseconds(60000)));
    const PrefTable later = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeGift(later, "after the next start");
  }
  EXPECT_GT(claimed_rounds, 0) << "no kill came after the tap";
}

}  // namespace
}  // namespace doorstep
