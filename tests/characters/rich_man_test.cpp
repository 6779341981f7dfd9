/*
 * Checks the rich man's gift sums without starting the game: coins from a zone's factor and the
 * rent, diamonds from weighted bands, with the roll and the picker passed in so that nothing is
 * left to chance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/rich_man/rich_man_rules.h"

namespace doorstep {
namespace {

TEST(RichManRulesTest, ACoinGiftIsHoursOfRentByTheOpenedZone) {
  const std::pair<int, float> factors[] = {{1, 4}, {2, 7}, {3, 10}, {4, 4},  {5, 7}, {6, 14},
                                           {7, 4}, {8, 6}, {9, 7},  {10, 3}, {12, 3}};
  for (const auto [zone, factor] : factors) {
    EXPECT_EQ(RichManRules::CoinFactor(zone), factor) << zone;
  }
  EXPECT_EQ(RichManRules::CoinGift(6, 50), 700);
  EXPECT_EQ(RichManRules::CoinGift(6, 0), 100);
  // Factor 4 times rent 20 is only 80, so the gift is raised to the minimum of 100.
  EXPECT_EQ(RichManRules::CoinGift(1, 20), 100);
}

TEST(RichManRulesTest, DiamondBandsAreDrawnByWeight) {
  const std::vector<DiamondProb> bands =
      RichManRules::ParseDiamondBands(R"([{"probability": 60, "min": 3, "max": 6},
                                          {"probability": 40, "min": 12, "max": 7}])");
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[1].m_MinAmount, 7);  // Written the wrong way round.
  EXPECT_EQ(bands[1].m_MaxAmount, 12);
  const auto lowest = [](int min, int) { return min; };
  EXPECT_EQ(RichManRules::DiamondAmount(bands, 0, lowest), 3);
  // Weights 60 and 40 split the rolls: 59 is the last of the first band, 60 the first of the
  // second.
  EXPECT_EQ(RichManRules::DiamondAmount(bands, 59, lowest), 3);
  EXPECT_EQ(RichManRules::DiamondAmount(bands, 60, lowest), 7);
  EXPECT_EQ(RichManRules::DiamondAmount(std::vector<DiamondProb>{}, 0, lowest), 0);
}

}  // namespace
}  // namespace doorstep
