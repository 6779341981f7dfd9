#include "characters/rich_man/rich_man_rules.h"

#include <algorithm>

#include "platform/base/json.h"

namespace doorstep {

void DiamondProb::SetData(int probability, int min, int max) {
  m_Probability = probability;
  m_MinAmount = std::min(min, max);
  m_MaxAmount = std::max(min, max);
}

namespace RichManRules {
namespace {

// The first zone that a threshold reaches gives its factor: from zone 10 down to zone 2.
constexpr float kFactors[] = {3, 7, 6, 4, 14, 7, 4, 10, 7};
constexpr int kOpenedZones[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr float kFirstZoneFactor = 4;

}  // namespace

std::vector<DiamondProb> ParseDiamondBands(std::string_view json) {
  std::vector<DiamondProb> bands;
  const Json parsed = Json::Parse(json);  // Kept: the loop walks inside it.
  for (const Json& item : parsed.Items()) {
    DiamondProb band;
    band.SetData(item["probability"].AsInt(), item["min"].AsInt(), item["max"].AsInt());
    bands.push_back(band);
  }
  return bands;
}

float CoinFactor(int opened_zone) {
  for (size_t i = 0; i < std::size(kOpenedZones); ++i) {
    if (opened_zone >= kOpenedZones[i]) return kFactors[i];
  }
  return kFirstZoneFactor;
}

float CoinGift(int opened_zone, float hourly_rent) {
  return std::max(CoinFactor(opened_zone) * hourly_rent, static_cast<float>(kLowestCoinGift));
}

}  // namespace RichManRules

}  // namespace doorstep
