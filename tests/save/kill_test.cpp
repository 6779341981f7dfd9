// The real game, killed at random moments of busy play: every restart boots, the saved game is
// never damaged, nothing that was bought is lost, and no purchase is saved without its goods or the
// reverse. DOORSTEP_KILLS sets how many; docs/testing.md says where the long round runs.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/ledger.h"
#include "support/district_test.h"
#include "support/game_process.h"
#include "support/purchase_audit.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A room's furniture record lists its pieces' ids, whose last digits grow with each upgrade.
bool IsFurnitureRecord(const std::string& key) {
  return !key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

double Number(const PrefTable& values, const std::string& key) {
  const auto entry = values.find(key);
  if (entry == values.end()) return 0;
  if (const auto* text = std::get_if<std::string>(&entry->second)) {
    return TryParseDouble(*text).value_or(0);
  }
  if (const float* real = std::get_if<float>(&entry->second)) return *real;
  return std::get<int>(entry->second);
}

// What was bought before the kill is still there after it, and no balance is below nothing.
void ExpectNothingBoughtIsLost(const PrefTable& before, const PrefTable& after) {
  for (const char* balance : {"scene1Coin", "scene1Diamond"}) {
    EXPECT_GE(Number(after, balance), 0) << balance;
  }
  EXPECT_GE(Number(after, "scene1open_zone_id"), Number(before, "scene1open_zone_id"));
  for (const auto& [key, value] : before) {
    const auto kept = after.find(key);
    if (key.ends_with("BuildInfo") && value == PrefValue("-1")) {
      EXPECT_TRUE(kept != after.end() && kept->second == value) << key << " was built";
    }
    if (!IsFurnitureRecord(key)) continue;
    ASSERT_NE(kept, after.end()) << "the furniture of room " << key;
    const std::vector<int> old_ids = SplitValidInts(std::get<std::string>(value), '|');
    const std::vector<int> new_ids = SplitValidInts(std::get<std::string>(kept->second), '|');
    ASSERT_EQ(old_ids.size(), new_ids.size()) << "the furniture of room " << key;
    for (size_t i = 0; i < old_ids.size(); ++i) {
      EXPECT_GE(new_ids[i], old_ids[i]) << "a piece in room " << key;
    }
  }
}

// Every payment since the start has its goods, and no goods are there without their payment; a
// reason for spending that nothing audits or excuses is new, and must be looked at.
void ExpectPaymentsMatchTheGoods(const PrefTable& start, const PrefTable& now) {
  for (const PurchaseAudit& audit : AuditPurchases(start, now)) {
    for (const std::string& fault : audit.faults) ADD_FAILURE() << audit.goods << ": " << fault;
    if (audit.exact) {
      EXPECT_NEAR(audit.paid, audit.bought, 0.01) << "coins paid for " << audit.goods;
    } else {
      EXPECT_LE(audit.bought, audit.paid + 0.01) << audit.goods << " that were not paid for";
    }
  }
  const std::string spent = ":spent:";
  for (const auto& [key, value] : now) {
    const size_t at = key.find(spent);
    if (!key.starts_with(kLedgerPrefix) || at == std::string::npos) continue;
    const std::string_view reason = std::string_view(key).substr(at + spent.size());
    EXPECT_TRUE(IsAuditedSpending(reason) || IsUnpricedSpending(reason))
        << "spending that nothing here audits: " << key;
  }
}

class KillTest : public DistrictTest {};

TEST_F(KillTest, EveryRestartBootsAndEveryPaymentHasItsGoods) {
  const fs::path profile = options_.profile;
  const fs::path script = profile.parent_path() / (profile.filename().string() + ".play");
  std::ofstream(script) << "keep-ledger\nprint pref scene1open_zone_id\nmonkey 1000000\n";
  std::vector<std::string> first_prefs;
  PrefTable start;
  for (auto& [key, value] : PrefsFromText(*ReadFile(MidGameSavePath()))) start[key] = value;
  for (const std::string& line : Split(*ReadFile(MidGameSavePath()), '\n')) {
    if (!line.empty() && !line.starts_with('#'))
      first_prefs.insert(first_prefs.end(), {"--pref", line});
  }

  std::mt19937 dice(7);
  PrefTable before = {};
  std::vector<PrefTable> saved;  // After each kill, audited once the tables are at hand.
  const int kills = KillsAsked();
  int played = 0;
  milliseconds boot(500);
  for (int round = 0; round < kills; ++round) {
    std::vector<std::string> arguments = {
        "--profile",
        profile.string(),
        "--scene",
        "Scene1_new",
        "--server",
        "none",
        "--seed",
        ToString(round + 1),
        "--clock",
        fmt::format("2027-01-{:02}T{:02}:{:02}:00Z", 4 + round / 144, round / 6 % 24,
                    round % 6 * 10)};
    if (round == 0) arguments.insert(arguments.end(), first_prefs.begin(), first_prefs.end());
    arguments.push_back(script.string());
    GameProcess game(arguments);
    // Half the kills may fall while the game boots, and half come while it plays; the moments are
    // scaled to how long a boot takes on this build.
    const auto spawned = std::chrono::steady_clock::now();
    if (round % 2 == 0) {
      game.WaitForTheDistrict();
      boot = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - spawned);
    }
    std::this_thread::sleep_for(milliseconds(dice() % (500 + 2 * boot.count())));
    ASSERT_TRUE(game.Kill()) << "round " << round << " ended before it was killed";

    PrefTable after = PrefsFile(profile / "prefs.db").ReadAll();
    SCOPED_TRACE(testing::Message() << "round " << round);
    if (round > 0) ExpectNothingBoughtIsLost(before, after);
    played += round % 2 == 0 && after != before;
    saved.push_back(after);
    before = std::move(after);
  }
  // The save need not change in every short spell of random play, but it must in some.
  EXPECT_GT(played, kills / 10) << "the game hardly played before it was killed";
  for (const auto& entry : fs::directory_iterator(profile)) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
  }

  // And the game goes on from there, with nothing to tell the player.
  Start();
  for (size_t round = 0; round < saved.size(); ++round) {
    SCOPED_TRACE(testing::Message() << "after kill " << round);
    ExpectPaymentsMatchTheGoods(start, saved[round]);
  }
  // A short round, under the sanitizers above all, may end before anything is bought.
  if (kills >= 50) {
    EXPECT_TRUE(std::ranges::any_of(AuditPurchases(start, saved.back()),
                                    [](const PurchaseAudit& audit) { return audit.paid > 0; }))
        << "nothing was bought in all that play";
  }
  Play("wait 2 \n wait-gone NormalNoticeUI 1 \n monkey 50");
}

}  // namespace
}  // namespace doorstep
