// Random taps, drags and back keys from a new, a middle and a full district: no fault, no crash
// and no locked screen. DOORSTEP_RANDOM_PLAY="SEEDS ACTIONS" sets the round, shared out among the
// three starts; by default it is a short one. docs/testing.md says where the long one runs.

#include <cstdlib>

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

enum class From { kNew, kMiddle, kFull };
constexpr int kStarts = 3;

struct Round {
  int seeds = 3;
  int actions = 300;
};

Round RoundAsked() {
  Round round;
  if (const char* asked = std::getenv("DOORSTEP_RANDOM_PLAY")) {
    const std::vector<int> numbers = SplitValidInts(asked, ' ');
    if (numbers.size() == 2) round = {numbers[0], numbers[1]};
  }
  return round;
}

class RandomPlayTest : public DistrictTest, public testing::WithParamInterface<From> {
 protected:
  void StartFrom(From start, int seed) {
    options_.seed = seed;
    options_.profile = folder_ / ToString(seed);
    options_.prefs.clear();
    if (start == From::kMiddle) {
      options_.prefs = PrefsFromText(*ReadFile(MidGameSavePath()));
    }
    PlayTest::Start();
    if (start == From::kFull) {
      SaveFullDistrict();
      Restart();
    }
  }

  // Under the test's own profile, which outlives the game.
  const std::filesystem::path folder_ = options_.profile;
};

TEST_P(RandomPlayTest, NeitherFaultsNorLocksTheScreen) {
  const Round round = RoundAsked();
  for (int seed = static_cast<int>(GetParam()); seed < round.seeds; seed += kStarts) {
    StartFrom(GetParam(), seed + 1);
    Play(fmt::format("monkey {}", round.actions));
  }
}

std::string NameOf(const testing::TestParamInfo<From>& start) {
  constexpr const char* kNames[] = {"New", "Middle", "Full"};
  return kNames[static_cast<int>(start.param)];
}

INSTANTIATE_TEST_SUITE_P(Districts, RandomPlayTest,
                         testing::Values(From::kNew, From::kMiddle, From::kFull), NameOf);

}  // namespace
}  // namespace doorstep
