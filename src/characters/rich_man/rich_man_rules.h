#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace doorstep {

enum class RichmanRewardType { Coin, Diamond };

struct RichmanReward {
  RichmanRewardType m_type = RichmanRewardType::Coin;
  float m_Amount = 0;
};

// One band of diamond gifts: its weight, and the amounts that it gives, both ends included.
struct DiamondProb {
  int m_Probability = 0;
  int m_MinAmount = 0;
  int m_MaxAmount = 0;

  void SetData(int probability, int min, int max);
};

// The arithmetic of the rich man's gifts, in plain values.
namespace RichManRules {

inline constexpr int kDailyLimitDiamond = 100;
inline constexpr int kLowestCoinGift = 100;

// The bands of the Global table's text: [{"probability", "min", "max"}, ...].
std::vector<DiamondProb> ParseDiamondBands(std::string_view json);
// The hours of rent that a coin gift is worth in the opened zone.
float CoinFactor(int opened_zone);
float CoinGift(int opened_zone, float hourly_rent);
// `roll` is below the summed weights; `pick(min, max)` draws an amount with both ends included.
// No band at all gives 0.
template <class Pick>
int DiamondAmount(std::span<const DiamondProb> bands, int roll, Pick pick) {
  int sum = 0;
  for (const DiamondProb& band : bands) {
    sum += band.m_Probability;
    if (sum > roll) return pick(band.m_MinAmount, band.m_MaxAmount);
  }
  return 0;
}

}  // namespace RichManRules

}  // namespace doorstep
