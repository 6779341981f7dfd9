// The real game, killed at random moments around the taps of a sign-in week: a make-up of a missed
// day and the sign of today. Each day's mark, its price and its reward are written in one frame, so
// every kill finds all of a day's writes or none, and a later start pays no day twice.

#include <random>
#include <thread>

#include "platform/storage/prefs_file.h"
#include "platform/storage/temporary_folder.h"
#include "support/district_test.h"
#include "support/game_process.h"
#include "support/saved_numbers.h"

namespace doorstep {
namespace {

using std::chrono::milliseconds;

// The shipped rule's first week runs from 4 January: on the 6th, day 1 is to make up and day 3 to
// sign. A tenant in the first room makes the days' coins worth something.
constexpr char kPrefs[] =
    "--pref GuideInfo=-1 --pref scene1Diamond=200 --pref bFirstEnterGame=1 "
    "--pref scene110000UniqueID=1 --pref scene110000CareerType=1008 "
    "--pref scene110000FirstName=\"RenterName_1_FirstName\" "
    "--pref scene110000LastName=\"RenterName_1_LastName\" --pref scene110000WorkDir=1 "
    "--pref scene110000SkinName=\"1\" --pref RenterIDGenerator=1";

constexpr char kSigning[] =
    "keep-ledger\nwait-for ActivitySignUI/Day1/ButtonResign 20\nprint pref SignFlag\n"
    "tap ActivitySignUI/Day1/ButtonResign\nwait 0.2\ntap ActivitySignUI/Day3/ButtonSign\n"
    "wait 60\n";

std::vector<std::string> Arguments(const std::filesystem::path& profile, const char* script) {
  std::vector<std::string> arguments = {"--profile",  profile.string(), "--scene",
                                        "Scene1_new", "--clock",        "2027-01-06T02:00:00Z"};
  for (const std::string& word : Split(kPrefs, ' ')) {
    if (!word.empty()) arguments.push_back(Replace(word, "\"", ""));
  }
  arguments.push_back(ScriptFile(profile, script));
  return arguments;
}

// A day's mark goes with its make-up's price and count, and the coins of the days signed with
// their marks.
void ExpectWholeDays(const PrefTable& after, const char* when) {
  SCOPED_TRACE(when);
  const int flags = static_cast<int>(SavedNumber(after, "SignFlag"));
  const bool made_up = flags & 1;
  EXPECT_EQ(SavedNumber(after, "UsedRepairCount"), made_up ? 1 : 0);
  EXPECT_EQ(SavedNumber(after, "scene1Diamond"), made_up ? 150 : 200);
  EXPECT_EQ(SavedNumber(after, "ledger:diamonds:spent:SevenSignActivity_Consume"),
            made_up ? 50 : 0);
  EXPECT_EQ(SavedNumber(after, "ledger:coins:got:SevenSignActivity_Get") > 0, flags != 0);
  EXPECT_EQ(flags & ~0b101, 0) << "only the two days tapped";
}

TEST(SignInKillTest, EveryKillFindsADayWholeOrUntouched) {
  std::mt19937 dice(11);
  int signed_rounds = 0;
  for (int round = 0; round < KillsAsked(); ++round) {
    TemporaryFolder folder;
    const std::filesystem::path profile = folder.Path() / "profile";
    std::filesystem::create_directories(profile);
    {
      GameProcess game(Arguments(profile, kSigning));
      game.WaitForTheDistrict();  // the panel is up, before the first tap
      std::this_thread::sleep_for(milliseconds(dice() % 700));
      ASSERT_TRUE(game.Kill()) << "round " << round << " ended before it was killed";
    }
    const PrefTable killed = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeDays(killed, "after the kill");
    signed_rounds += SavedNumber(killed, "SignFlag") != 0;

    // The next start, the same day: what was signed stays signed and is not paid again.
    GameProcess again(Arguments(profile, "keep-ledger\nwait 3\nprint pref SignFlag\n"));
    ASSERT_TRUE(again.WaitForExit(milliseconds(60000)));
    const PrefTable later = PrefsFile(profile / "prefs.db").ReadAll();
    ExpectWholeDays(later, "after the next start");
    EXPECT_EQ(SavedNumber(later, "SignFlag"), SavedNumber(killed, "SignFlag"));
  }
  EXPECT_GT(signed_rounds, 0) << "no kill came after a tap";
}

}  // namespace
}  // namespace doorstep
