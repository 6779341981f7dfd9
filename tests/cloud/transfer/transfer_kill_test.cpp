// The real game, killed at random moments of taking another phone's game: every restart boots, and
// the saved game is always one whole save, its own or the one it took, never some of each.
// DOORSTEP_KILLS sets how many, as for the other kill rounds.

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "apps/own_server.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/temporary_folder.h"
#include "server/game_server.h"
#include "support/district_test.h"
#include "support/game_process.h"
#include "support/saved_profiles.h"
#include "wire/form.h"
#include "wire/protocol.h"
#include "wire/response_data_domain.h"
#include "wire/security_util.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr char kSignIn[] =
    "tap MainUI/Settings\nwait-for SettingUI/GiftCode\ntap Entries/Account\n"
    "tap SignInView/SignIn\nwait-for AccountView\nwait-gone WaitUI 5\nwait 1\n";
constexpr char kUpload[] =
    "tap AccountView/Cloud/Upload\nwait-for UploadConfirm\ntap UploadConfirm/Choices/Confirm\n"
    "wait-gone UploadConfirm 5\nwait 1\n";

// Prints a line just before the tap that starts the transfer.
std::string TransferScript(const std::string& open_id, const std::string& code) {
  return Concat("print pref scene1Diamond\n", kSignIn,
                "tap AccountView/Close\nwait 1\ntap Entries/DataTransfer\nwait 5.2\n"
                "tap DataTransferAttentionUI/Continue\ntap DataTransferUI/OpenId\ntype ",
                open_id, "\ntap DataTransferUI/Code\ntype ", code,
                "\nprint pref scene1Diamond\ntap DataTransferUI/Confirm\n"
                "wait-for LoginUI 30\nprint pref scene1Diamond\nwait-for MainUI 30\nwait 1\n");
}

bool IsWatched(const std::string& key) {
  return key == "scene1Diamond" || key.ends_with("BuildInfo") || key.starts_with("LandMarkBuild_");
}

std::string TextOf(const PrefTable& save, const std::string& key) {
  const auto found = save.find(key);
  if (found == save.end()) return "";
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : "";
}

class TransferKillTest : public DistrictTest {
 protected:
  static std::vector<std::string> Arguments(const fs::path& profile, const std::string& script,
                                            std::vector<std::string> extra) {
    extra.insert(extra.begin(), {"--pref", "AgreeWxLogin=1"});
    return GameArguments(profile, script, std::move(extra));
  }

  static void PlayThrough(const fs::path& profile, const std::string& script,
                          std::vector<std::string> extra) {
    GameProcess game(Arguments(profile, ScriptFile(profile, script), std::move(extra)));
    ASSERT_TRUE(game.WaitForExit(milliseconds(120'000))) << script << game.Printed();
  }

  // Signs in as the owner of A, with A's own secret, and asks for a transfer code.
  static std::string IssueCode(const std::string& url, const std::string& account,
                               const std::string& secret) {
    httplib::Client http(url);
    http.set_url_encode(false);
    const auto ask = [&](std::string_view path, const Form& form) {
      const auto result = http.Put(std::string(path), {{protocol::kModeHeader, protocol::kMode}},
                                   form.ToBody(), protocol::kFormType);
      return ResponseDataDomain::FromBody(result ? result->body : "")
          .value_or(ResponseDataDomain{-1});
    };
    const auto login = ask(protocol::kLogin, {{"account", account}, {"secret", secret}});
    EXPECT_EQ(login.code, SystemCode::SUCCESS);
    if (login.code != SystemCode::SUCCESS) return "";
    const std::string token =
        SecurityUtil::Encrypt(account, Json::Parse(login.msg)["pKey"].AsString());
    const auto code = ask(protocol::kTransferCode, {{"account", account}, {"token", token}});
    EXPECT_EQ(code.code, SystemCode::SUCCESS);
    return code.msg;
  }
};

TEST_F(TransferKillTest, AGameKilledWhileItTakesAnothersBootsWithOneWholeSave) {
  const TemporaryFolder folder;
  const fs::path server_base = folder.Path() / "server-base";
  const fs::path server_round = folder.Path() / "server-round";
  const fs::path a = folder.Path() / "a";
  const fs::path b_base = folder.Path() / "b-base";
  const fs::path b_round = folder.Path() / "b-round";
  const fs::path content = Assets::ProgramDir() / "content" / "server";

  // A: a middle game with diamonds of its own, signed in and uploaded. B: a new game, signed in.
  std::string open_id;
  {
    const server::GameServer server(
        {.data_dir = server_base, .content_dir = content, .festival_skins = FestivalSkinNames()});
    std::vector<std::string> midgame = {"--server", server.Url(), "--pref", "scene1Diamond=4321"};
    for (const std::string& line : Split(*ReadFile(MidGameSavePath()), '\n')) {
      if (!line.empty() && !line.starts_with('#') && !line.starts_with("scene1Diamond=")) {
        midgame.insert(midgame.end(), {"--pref", line});
      }
    }
    PlayThrough(a, Concat(kSignIn, kUpload), midgame);
    PlayThrough(b_base, Concat(kSignIn, "wait 1\n"), {"--server", server.Url()});
    open_id = TextOf(ReadSavedPrefs(a), "UserOpenID");
    ASSERT_FALSE(open_id.empty());
  }
  const std::string secret = Trim(*ReadFile(a / "account-secret"));
  const PrefTable old_save = ReadSavedPrefs(b_base);
  const auto RunRound = [&](std::optional<std::mt19937::result_type> kill_after_us) {
    CopyProfile(server_base, server_round);
    CopyProfile(b_base, b_round);
    const server::GameServer server(
        {.data_dir = server_round, .content_dir = content, .festival_skins = FestivalSkinNames()});
    const std::string code = IssueCode(server.Url(), open_id + "scene1", secret);
    // A round that is to be killed stays on after the move, so that the kill always falls.
    const std::string script =
        Concat(TransferScript(open_id, code), kill_after_us ? "wait 3600\n" : "");
    GameProcess game(Arguments(b_round, ScriptFile(b_round, script), {"--server", server.Url()}));
    game.WaitForTheDistrict();
    game.WaitForTheDistrict();  // the line before the tap
    const auto tapped = std::chrono::steady_clock::now();
    if (!kill_after_us) {
      // Until the title: the move reaches the disk as the title loads.
      game.WaitForTheDistrict();
      const auto until_the_title = std::chrono::duration_cast<std::chrono::microseconds>(
          std::chrono::steady_clock::now() - tapped);
      EXPECT_TRUE(game.WaitForExit(milliseconds(120'000))) << game.Printed();
      return until_the_title;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(*kill_after_us));
    EXPECT_TRUE(game.Kill()) << "it ended before it was killed" << game.Printed();
    return std::chrono::microseconds(0);
  };

  // The moved game as it is once applied in full, and how long that takes here.
  const std::chrono::microseconds moving_for = RunRound(std::nullopt);
  const PrefTable moved = ReadSavedPrefs(b_round);
  EXPECT_EQ(moved.at("scene1Diamond"), PrefValue(4321)) << "B took A's game";
  std::vector<std::string> watched;
  for (const auto& [key, value] : moved) {
    const auto old = old_save.find(key);
    if (IsWatched(key) && (old == old_save.end() || old->second != value)) watched.push_back(key);
  }
  ASSERT_GT(watched.size(), 1u) << "A's game differs from B's";

  int olds = 0;
  int copies = 0;
  const auto KillAndLook = [&](std::mt19937::result_type kill_after_us) {
    RunRound(kill_after_us);
    const PrefTable after = ReadSavedPrefs(b_round);
    const bool is_old = HoldsAsIn(watched, old_save, after);
    const bool is_copy = HoldsAsIn(watched, moved, after);
    EXPECT_TRUE(is_old || is_copy) << "some of each";
    olds += is_old;
    copies += is_copy;

    // And it boots from there.
    GameProcess again(Arguments(b_round, ScriptFile(b_round, "wait 1\n"), {"--server", "none"}));
    EXPECT_TRUE(again.WaitForExit(milliseconds(60'000)));
  };

  std::mt19937 dice(23);
  for (int round = 0; round < KillsAsked(); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Up to half as long again as the move took, so that kills fall on both sides of its end.
    KillAndLook(dice() % std::max<int64_t>(moving_for.count() * 3 / 2, 1));
  }
  // On a busy machine the move's time varies from round to round, and the dice may leave one side
  // of its end unvisited: a kill at once, and one long after, visit both.
  if (KillsAsked() >= 10 && olds == 0) {
    SCOPED_TRACE("a kill at once");
    KillAndLook(0);
  }
  if (KillsAsked() >= 10 && copies == 0) {
    SCOPED_TRACE("a kill long after the move");
    KillAndLook(moving_for.count() * 4);
  }
  if (KillsAsked() >= 10) {
    EXPECT_GT(olds, 0);
    EXPECT_GT(copies, 0) << "no kill fell after the move";
  }
}

}  // namespace
}  // namespace doorstep
