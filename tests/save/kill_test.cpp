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

#include "config/po_repository_manager.h"
#include "economy/currency_reasons.h"
#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/ledger.h"
#include "rooms/furniture/furniture_list.h"
#include "support/district_test.h"
#include "support/saved_profiles.h"
#include "tables/furniture_level_up.h"
#include "tables/room.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

int KillsAsked() {
  const char* asked = std::getenv("DOORSTEP_KILLS");
  const std::optional<int> kills = asked ? TryParseInt(asked) : std::nullopt;
  return kills.value_or(10);
}

// The game as a player runs it, playing at random until it is killed.
class GameProcess {
 public:
  explicit GameProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), (Assets::ProgramDir() / "doorstep-playtest").string());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    output_ = output[0];
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
  }
  ~GameProcess() {
    Kill();
    close(output_);
  }

  // Waits for the script's first line, which it prints once the district is open.
  void WaitForTheDistrict() const {
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) {
    }
  }

  // Whether it was still playing: a game that ended by itself has failed to boot or to play.
  bool Kill() {
    if (pid_ == 0) return false;
    int status = 0;
    const bool running = waitpid(pid_, &status, WNOHANG) == 0;
    if (running) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    pid_ = 0;
    return running;
  }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
};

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

// What the saved ledger holds of what was spent for one reason.
double Spent(const PrefTable& values, std::string_view currency, std::string_view reason) {
  return Number(values, fmt::format("{}{}:spent:{}", SavedLedger::kPrefix, currency, reason));
}

// The coins that every level a room's piece has climbed since `start` cost, by the tables. A
// piece that is not where its start can lead to is a fault.
double FurnitureBought(const PrefTable& start, const PrefTable& now) {
  double coins = 0;
  for (const auto& [key, value] : now) {
    if (!IsFurnitureRecord(key)) continue;
    const int room = *TryParseInt(key);
    const auto was = start.find(key);
    const std::string first = was != start.end() ? std::get<std::string>(was->second)
                                                 : RoomReps().GetByPK(room).FurnitureList();
    const std::vector<int> old_ids = SplitValidInts(first, '|');
    const std::vector<int> new_ids = SplitValidInts(std::get<std::string>(value), '|');
    if (old_ids.size() != new_ids.size()) {
      ADD_FAILURE() << "the furniture of room " << key << " changed its pieces";
      continue;
    }
    for (size_t i = 0; i < old_ids.size(); ++i) {
      for (int id = old_ids[i]; id != new_ids[i];) {
        id = FindFurniture(id).NextLevel();
        if (id <= 0) {
          ADD_FAILURE() << "piece " << new_ids[i] << " in room " << key << " is not an upgrade of "
                        << old_ids[i];
          break;
        }
        const int level = PoRepositoryManager::Instance().GetFurnitureLevelUpTblID(room, id);
        coins += FurnitureLevelUpReps().GetByPK(level).NeedCoin();
      }
    }
  }
  return coins;
}

// Every reason that coins or diamonds are spent for in random play from the middle district.
// Furniture is audited to the coin against the saved pieces. Of the others, a search's fee is
// never refunded and wages buy nothing to keep; the rest are buildings, staff, points and
// speed-ups, which the tables price by what stood before and are covered here only by nothing
// built ever being lost. A shop's or an amenity's piece is paid under the missions' reason.
constexpr std::string_view kFurnitureReasons[] = {GoldReason::RoomUpdate, GoldReason::WaterUpdate,
                                                  GoldReason::ElecUpdate};
constexpr std::string_view kOtherSpending[] = {GoldReason::RecruitRenter,
                                               GoldReason::Salary,
                                               GoldReason::ConsumeMaintain,
                                               GoldReason::BuildFacility,
                                               GoldReason::PublicServiceLock,
                                               GoldReason::UpgradeFacility,
                                               GoldReason::RoomLock,
                                               GoldReason::UnlockZone,
                                               DiamondReason::FastBuildUI,
                                               DiamondReason::SkipAdsByDiamond,
                                               DiamondReason::RenterEXP,
                                               DiamondReason::BuyAdsSkipTickets,
                                               GoldReason::Mission};

// The coins paid for furniture since the start are those that the standing pieces cost, and no
// spending has a reason that is neither audited nor known.
void ExpectPaymentsMatchTheGoods(const PrefTable& start, const PrefTable& now) {
  double paid = 0;
  for (const std::string_view reason : kFurnitureReasons) paid += Spent(now, "coins", reason);
  EXPECT_DOUBLE_EQ(paid, FurnitureBought(start, now)) << "coins paid for furniture";
  for (const auto& [key, value] : now) {
    if (!key.starts_with(SavedLedger::kPrefix) || key.find(":spent:") == std::string::npos)
      continue;
    const std::string_view reason = std::string_view(key).substr(key.find(":spent:") + 7);
    EXPECT_TRUE(std::ranges::count(kFurnitureReasons, reason) +
                    std::ranges::count(kOtherSpending, reason) >
                0)
        << "spending that nothing here audits: " << key;
  }
}

class KillTest : public DistrictTest {};

TEST_F(KillTest, EveryRestartBootsAndNothingBoughtIsLost) {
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
  EXPECT_GT(Spent(saved.back(), "coins", GoldReason::RoomUpdate), 0)
      << "no furniture was bought in all that play";
  Play("wait 2 \n wait-gone NormalNoticeUI 1 \n monkey 50");
}

}  // namespace
}  // namespace doorstep
