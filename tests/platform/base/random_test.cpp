/*
 * Checks that whole-number ranges leave out their top, and that a seed repeats both rolls and ids.
 */
#include "platform/base/random.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

TEST(Random, IntegersStopShortOfTheTopAndASeedRepeatsWhateverIdsAreMade) {
  Random::Seed(3);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // Equal bounds give that bound back, although the range is empty.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);

  Random::Seed(3);
  const int first = Random::Range(0, 1'000'000);
  const std::string guid = Random::Guid();
  Random::Seed(3);
  EXPECT_EQ(Random::Guid(), guid);
  EXPECT_EQ(Random::Range(0, 1'000'000), first);  // Making an id moved no dice.
  // The fixed 4 and the [89ab] are the version and variant marks of a random UUID.
  EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                          "[0-9a-f]{12}"));
  EndRun();
}

}  // namespace
}  // namespace doorstep
