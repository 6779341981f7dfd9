// The real game, killed at random moments of an upload and of applying a downloaded copy: every
// restart boots, and the saved game is always one whole save, the old one or the copy, never some
// of each. DOORSTEP_KILLS sets how many, as for the other kill rounds.

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/base/strings.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/temporary_folder.h"
#include "support/district_test.h"
#include "support/game_process.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Consent to sign in was given once, and is kept.
constexpr char kSignIn[] =
    "tap MainUI/Settings\nwait-for SettingUI/GiftCode\ntap Entries/Account\n"
    "tap SignInView/SignIn\nwait-for AccountView\nwait-gone WaitUI 5\nwait 1\n";
const std::string kSignedIn = Concat("print pref scene1Diamond\n", kSignIn);
constexpr char kUploadTaps[] =
    "tap AccountView/Cloud/Upload\nwait-for UploadConfirm\ntap UploadConfirm/Choices/Confirm\n"
    "wait-gone UploadConfirm 5\nwait 1\n";

// Each prints a line just before the tap that starts what is to be killed; the apply prints
// another once the copy's district is open again, after the title: the HUD stays up while the
// copy is applied, so it must be seen to go first.
const std::string kUpload = Concat(kSignedIn,
                                   "tap AccountView/Cloud/Upload\nwait-for UploadConfirm\n"
                                   "print pref scene1Diamond\ntap UploadConfirm/Choices/Confirm\n"
                                   "wait-gone UploadConfirm 5\nwait 1\n");
const std::string kApply = Concat(kSignedIn,
                                  "tap AccountView/Cloud/Download\nwait-for DownloadConfirm\n"
                                  "print pref scene1Diamond\ntap DownloadConfirm/Choices/Confirm\n"
                                  "wait-gone MainUI 30\nwait-for MainUI 30\n"
                                  "print pref scene1Diamond\nwait 1\n");

// An hour after the upload, so that the upload may be made again.
constexpr char kUploadedAt[] = "2027-01-04T01:00:00Z";
constexpr char kLaterOn[] = "2027-01-04T02:00:00Z";

// What the copy and the old save each hold differently: the diamonds, and what stands where.
bool IsWatched(const std::string& key) {
  return key == "scene1Diamond" || key.ends_with("BuildInfo") || key.starts_with("LandMarkBuild_");
}

// No upload by itself, so that the player's is allowed.
std::vector<std::string> Arguments(const fs::path& profile, const std::string& script,
                                   std::vector<std::string> extra = {}) {
  extra.insert(extra.begin(), {"--pref", "AutoSaveOpend=0"});
  return GameArguments(profile, script, std::move(extra));
}

// Plays a script on a profile to its end.
void PlayThrough(const fs::path& profile, const std::string& script,
                 std::vector<std::string> extra = {}) {
  GameProcess game(Arguments(profile, ScriptFile(profile, script), std::move(extra)));
  ASSERT_TRUE(game.WaitForExit(milliseconds(120'000))) << script << game.Printed();
}

// Whether the kills fall in applying a downloaded copy, or else in an upload.
class CloudKillTest : public DistrictTest, public testing::WithParamInterface<bool> {};

TEST_P(CloudKillTest, AGameKilledInAnUploadOrAnApplyBootsWithOneWholeSave) {
  const bool applying = GetParam();
  const TemporaryFolder folder;
  const fs::path base = folder.Path() / "base";
  const fs::path round_profile = folder.Path() / "round";

  // A middle game, signed in and uploaded; then the local game moves on from the copy.
  std::vector<std::string> midgame = {"--pref", "AgreeWxLogin=1", "--clock", kUploadedAt};
  for (std::string& argument : PrefArguments(*ReadFile(MidGameSavePath()))) {
    midgame.push_back(std::move(argument));
  }
  PlayThrough(base, Concat(kSignIn, kUploadTaps), midgame);
  {
    PrefTable moved_on = ReadSavedPrefs(base);
    PrefKeys changed;
    for (auto& [key, value] : moved_on) {
      if (key.ends_with("BuildInfo") && value == PrefValue("-1")) {
        value = PrefValue("0");
        changed.insert(key);
      }
    }
    moved_on["scene1Diamond"] = PrefValue(4321);
    changed.insert("scene1Diamond");
    ASSERT_GT(changed.size(), 1u) << "the middle game has rooms built";
    PrefsFile(base / "prefs.db").Write(changed, moved_on);
  }
  const PrefTable old_save = ReadSavedPrefs(base);

  // The copy as it is once applied in full, and how long the apply and the restart take here: the
  // game runs its frames as fast as it can.
  CopyProfile(base, round_profile);
  std::chrono::microseconds applying_for;
  {
    GameProcess game(
        Arguments(round_profile, ScriptFile(round_profile, kApply), {"--clock", kLaterOn}));
    game.WaitForTheDistrict();
    game.WaitForTheDistrict();
    const auto tapped = std::chrono::steady_clock::now();
    game.WaitForTheDistrict();  // the copy's district, open again
    applying_for = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - tapped);
    ASSERT_TRUE(game.WaitForExit(milliseconds(120'000))) << game.Printed();
  }
  const PrefTable copy = ReadSavedPrefs(round_profile);
  std::vector<std::string> watched;
  for (const auto& [key, value] : copy) {
    const auto old = old_save.find(key);
    if (IsWatched(key) && (old == old_save.end() || old->second != value)) watched.push_back(key);
  }
  ASSERT_GT(watched.size(), 1u) << "the copy differs from the old save";

  std::mt19937 dice(11);
  int olds = 0;
  int copies = 0;
  for (int round = 0; round < KillsAsked(); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    CopyProfile(base, round_profile);
    {
      // The kill falls within the apply's time, which an upload takes less of: the wait after it
      // outlasts any kill moment, however fast the game runs its frames.
      const std::string script = Concat(applying ? kApply : kUpload, "wait 900\n");
      GameProcess game(
          Arguments(round_profile, ScriptFile(round_profile, script), {"--clock", kLaterOn}));
      game.WaitForTheDistrict();
      game.WaitForTheDistrict();  // the line before the tap
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % applying_for.count()));
      ASSERT_TRUE(game.Kill()) << "it ended before it was killed" << game.Printed();
    }
    const PrefTable after = ReadSavedPrefs(round_profile);
    const bool is_old = HoldsAsIn(watched, old_save, after);
    const bool is_copy = HoldsAsIn(watched, copy, after);
    EXPECT_TRUE(is_old || is_copy) << "some of each";
    if (!applying) EXPECT_TRUE(is_old) << "an upload never changes the game";
    olds += is_old;
    copies += is_copy;
    for (const auto& entry : fs::directory_iterator(round_profile)) {
      EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
    }

    // And it boots from there.
    GameProcess again(
        Arguments(round_profile, ScriptFile(round_profile, "wait 1\n"), {"--clock", kLaterOn}));
    EXPECT_TRUE(again.WaitForExit(milliseconds(60'000)));
  }
  // Where in the apply's time its copy is committed depends on the machine's load: only a long
  // round is sure to see kills on both sides of it.
  if (KillsAsked() >= 100) {
    EXPECT_GT(olds, 0);
    if (applying) EXPECT_GT(copies, 0) << "no kill fell after an apply";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, CloudKillTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& applying) {
                           return applying.param ? "Apply" : "Upload";
                         });

}  // namespace
}  // namespace doorstep
