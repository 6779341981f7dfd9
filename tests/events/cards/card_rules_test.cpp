// The cards' arithmetic alone: the second fragment's star, a season's window and merged rewards.

#include <gtest/gtest.h>

#include "events/cards/card_rules.h"
#include "events/cards/card_system.h"

namespace doorstep {
namespace {

// Checks the cards' plain functions on fixed inputs, with no district running. Star draws and
// season windows are tested at their edges, where one step changes the answer, and reward lists by
// both their sums and their order.
TEST(CardRulesTest, TheSecondStarIsTheFirstWhoseRunningSumReachesTheDraw) {
  const std::vector<int> even = {40, 40, 20};
  const std::vector<int> none_first = {0, 100};
  struct Case {
    // Held by reference, so the vectors must be named locals that outlive the loop; a temporary
    // would dangle.
    const std::vector<int>& chances;
    int r, star;
  };
  // The sums of even run 40, 80, 100, and the first that is at least r wins: 40 gives star 1, 41
  // gives star 2, 81 gives star 3.
  for (const Case& c : {Case{even, 0, 1},
                        {even, 40, 1},
                        {even, 41, 2},
                        {even, 80, 2},
                        {even, 81, 3},
                        {even, 99, 3},
                        {none_first, 0, 1},
                        {none_first, 1, 2}}) {
    EXPECT_EQ(SecondFragmentStar(c.chances, c.r), c.star) << "r " << c.r;
  }
  // Beyond every sum the last star stands.
  EXPECT_EQ(SecondFragmentStar(std::vector<int>{10, 10}, 99), 2);
}

TEST(CardRulesTest, AWindowRunsFromItsFirstMidnightToTheMidnightAfterItsLastDay) {
  const auto year_end = ParseSeasonWindow("2026/12/07 2026/12/31");
  ASSERT_TRUE(year_end);
  EXPECT_EQ(year_end->first, DateTime(2026, 12, 7));
  EXPECT_EQ(year_end->second, DateTime(2027, 1, 1)) << "over New Year";
  const auto leap = ParseSeasonWindow("2028/02/01 2028/02/29");
  ASSERT_TRUE(leap);
  EXPECT_EQ(leap->second, DateTime(2028, 3, 1)) << "29 February is a whole day";
  EXPECT_TRUE(InWindow(leap->first, leap->second, leap->second)) << "its end is still inside";
  // One date alone, a day that does not exist, dashes for slashes and empty text each give no
  // window.
  for (const char* bad : {"2028/02/01", "2028/02/01 2028/02/30", "2028-02-01 2028-02-09", ""}) {
    EXPECT_FALSE(ParseSeasonWindow(bad)) << bad;
  }
}

TEST(CardRulesTest, RewardsMergeByKindAndAGrownEntryMovesToTheEnd) {
  const std::vector<CollectionCardRewardInfo> rewards = {
      {RewardType::Diamond, 10}, {RewardType::Coin, 30},        {RewardType::Furniture, 1203},
      {RewardType::Diamond, 5},  {RewardType::Furniture, 1203}, {RewardType::Furniture, 9}};
  const std::vector<RewardInfo> merged = MergeCardRewards(rewards);
  // Diamond 10 meets 5, becomes 15 and moves behind the furniture; the second 1203 then moves that
  // furniture behind the diamonds. For furniture the incoming number is the id, so the merged
  // entry counts 2 and carries 1203 last.
  const std::vector<RewardInfo> expected = {{RewardType::Coin, 30, 0},
                                            {RewardType::Diamond, 15, 0},
                                            {RewardType::Furniture, 2, 1203},
                                            {RewardType::Furniture, 1, 9}};
  EXPECT_EQ(merged, expected);
  const auto paid = PacksAsDiamonds({{RewardType::CollectionPack3, 2}, {RewardType::Coin, 60}});
  // Two packs become 70 diamonds, 35 each, while the coins pass through unchanged.
  EXPECT_EQ(paid.front(), (CollectionCardRewardInfo{RewardType::Diamond, 70}));
  EXPECT_EQ(paid.back(), (CollectionCardRewardInfo{RewardType::Coin, 60}));
}

}  // namespace
}  // namespace doorstep
