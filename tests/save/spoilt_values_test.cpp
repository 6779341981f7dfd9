// Every value that the game reads, made the wrong kind or garbage, still boots and plays: the game
// falls back to the value's default and goes on, with no fault.
//
// The game is a middle one after a day of play (comments, troubles, pets' names and the house's
// backpack among its values), kept in a fixture of its own, since the determinism test's saved game
// moves with every change of play. The values are every key that its boot and a tour of the HUD's
// panels look up, whether the save holds it or not. They are spoilt many at a time. A run that did
// not read one of its keys, because another of them turned the game away from it, gives that key
// another run; a run that fails is halved until the keys at fault are named.

#include <algorithm>
#include <deque>
#include <random>

#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/storage/prefs.h"
#include "support/district_test.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

constexpr size_t kKeysARun = 160;

// Each ends as the player would: the panel closed, the HUD back.
constexpr const char* kTour[] = {
    "wait 3",
    "tap MainUI/Satisfaction \n wait 1 \n back \n wait 1",
    "tap MainUI/Missions \n wait 1 \n back \n wait 1",
    "tap MainUI/Shop \n wait 1 \n back \n wait 1",
    "tap MainUI/Management \n wait 1 \n back \n wait 1",
    "tap MainUI/TopBar/Level \n wait 1 \n back \n wait 1",
    "tap MainUI/TopBar/Water \n wait 1 \n back \n wait 1",
    "tap MainUI/TopBar/Settings \n wait 1 \n back \n wait 1",
    "tap MainUI/LeaderShop \n wait 1 \n back \n wait 1",
    "tap MainUI/Collection \n wait 1 \n back \n wait 1",
    "tap MainUI/TeamReward \n wait 1 \n back \n wait 1",
    "look Room10000 \n tap Room10000 \n wait 1 \n back \n wait 1",
    "tap MainUI/EnterBuildingSystem \n wait-for Editor 20 \n wait 1",
};

struct Spoilt {
  const char* name;
  PrefValue value;
};

class SpoiltValuesTest : public DistrictTest, public testing::WithParamInterface<Spoilt> {
 protected:
  SpoiltValuesTest()
      : saved_(PrefsFromText(*ReadFile(FixturePath("a_day_of_many_values.prefs")))) {}

  // Plays the tour with these keys spoilt, and gives its faults, or "" if there were none. A tap
  // that cannot be made in the spoilt game (a panel that will not open) is no fault.
  std::string FaultsWith(const std::vector<std::string>& keys, PrefKeys& read) {
    options_.profile = folder_ / ToString(++runs_);
    options_.prefs = saved_;
    for (const std::string& key : keys) options_.prefs.emplace_back(key, GetParam().value);
    options_.record_reads = &read;
    std::string faults;
    try {
      Start();
      for (const char* step : kTour) {
        if (const std::string failure = FailureOf(step); failure.find("fault: ") != failure.npos) {
          faults += failure + "\n";
        }
      }
    } catch (const std::exception& error) {
      faults += Concat(error.what(), "\n");
    }
    Prefs::RecordReadsInto(nullptr);
    options_.record_reads = nullptr;
    for (const std::string& fault : TakeFaults()) faults += fault + "\n";
    return faults;
  }

  // Names each key that faults alone, halving the keys until it is found.
  void ExpectNoFaultsWith(const std::vector<std::string>& keys, std::deque<std::string>& unread) {
    PrefKeys read;
    const std::string faults = FaultsWith(keys, read);
    if (!faults.empty() && keys.size() > 1) {
      const auto half = keys.begin() + static_cast<std::ptrdiff_t>(keys.size() / 2);
      ExpectNoFaultsWith({keys.begin(), half}, unread);
      ExpectNoFaultsWith({half, keys.end()}, unread);
      return;
    }
    EXPECT_EQ(faults, "") << keys.front() << " = " << testing::PrintToString(GetParam().value);
    for (const std::string& key : keys) {
      if (!read.contains(key)) unread.push_back(key);
    }
  }

  const std::vector<std::pair<std::string, PrefValue>> saved_;
  const std::filesystem::path folder_ = options_.profile;
  int runs_ = 0;
};

TEST_P(SpoiltValuesTest, EveryValueThatTheGameReadsMayBeSpoilt) {
  PrefKeys keys;
  ASSERT_EQ(FaultsWith({}, keys), "");
  ASSERT_GT(keys.size(), 2000u);
  std::deque<std::string> waiting(keys.begin(), keys.end());
  std::ranges::sort(waiting);
  std::ranges::shuffle(waiting, std::mt19937(7));

  // A key left unread twice, however its company was drawn, runs alone, where nothing turns the
  // game away from it before its first read.
  std::unordered_map<std::string, int> unread_runs;
  while (!waiting.empty()) {
    const std::string& first = waiting.front();
    const size_t count = unread_runs[first] >= 2 ? 1 : std::min(kKeysARun, waiting.size());
    const std::vector<std::string> group(waiting.begin(),
                                         waiting.begin() + static_cast<std::ptrdiff_t>(count));
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count));
    std::deque<std::string> unread;
    ExpectNoFaultsWith(group, unread);
    for (std::string& key : unread) {
      ASSERT_LT(++unread_runs[key], 4) << key << " is never read once spoilt";
      waiting.push_back(std::move(key));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpoiltValuesTest,
                         testing::Values(Spoilt{"Garbage", PrefValue("garbage\x01{[|")},
                                         Spoilt{"Negative", PrefValue(-7)},
                                         Spoilt{"Huge", PrefValue(1e30f)},
                                         Spoilt{"Empty", PrefValue("")}),
                         [](const testing::TestParamInfo<Spoilt>& spoilt) {
                           return std::string(spoilt.param.name);
                         });

}  // namespace
}  // namespace doorstep
