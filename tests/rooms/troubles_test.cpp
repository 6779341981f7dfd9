#include <gtest/gtest.h>

#include <vector>

#include "rooms/troubles/trouble_rules.h"

namespace doorstep {
namespace {

TEST(TroubleRulesTest, TheFirstEndingThatReachesThePointsIsChosen) {
  const std::vector<int> endings = {5, 10, 99};
  const std::pair<int, int> cases[] = {{0, 0},  {5, 0},  {6, 1},  {7, 1},
                                       {10, 1}, {11, 2}, {99, 2}, {120, 0}};
  for (const auto [points, ending] : cases) {
    EXPECT_EQ(TroubleRules::ChooseEnding(endings, points), ending) << points;
  }
  EXPECT_EQ(TroubleRules::ChooseEnding({}, 3), 0);
}

// A wait of more than a day once read as its hours within the day.
TEST(TroubleRulesTest, TheCountdownShowsEveryHourLeft) {
  const std::pair<int64_t, const char*> cases[] = {{2 * 3600 + 5 * 60 + 9, "2h5m9s"},
                                                   {26 * 3600 + 61, "26h1m1s"},
                                                   {59, "0h0m59s"},
                                                   {0, "0h0m0s"},
                                                   {-5, "0h0m0s"}};
  for (const auto [seconds, text] : cases) {
    EXPECT_EQ(TroubleRules::CountDownText(seconds), text) << seconds;
  }
}

TEST(TroubleRulesTest, ATroubleGoesStaleAfterThreeGameDays) {
  EXPECT_FALSE(TroubleRules::HasExpired(100, 100 + 4319));
  EXPECT_TRUE(TroubleRules::HasExpired(100, 100 + 4320));
  // A clock that has not been set yet reads 0, before any draw: never stale.
  EXPECT_FALSE(TroubleRules::HasExpired(5000, 0));
}

}  // namespace
}  // namespace doorstep
