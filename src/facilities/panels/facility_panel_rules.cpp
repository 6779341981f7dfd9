/*
 * Holds the arithmetic and lookups behind the building panels as free functions without state:
 * prices and whether they can be paid, the stage an amenity reaches, the id of a menu line and the
 * ambient sound of a shop. The results depend on the arguments and on one constant table, so the
 * functions can be called in any order. GetFacilityUpgradePrice makes the price that CanAfford
 * takes.
 */
#include "facilities/panels/facility_panel_rules.h"

#include <algorithm>

namespace doorstep {

// The price for the next unit when count are owned. With prices 10, 20 and 30, a count of 1 gives
// 20, and a count of 3 or more stays at 30. The empty case must go first, since size() - 1 would
// wrap round for it.
int NextUnitPrice(std::span<const int> prices, int count) {
  if (prices.empty()) return 0;
  return prices[std::clamp<size_t>(count, 0, prices.size() - 1)];
}

// The next level's price less what the present one gives back. The table's money is in hundredths
// while the refund is in whole coins: 5000 with a refund of 20 costs 30. Nothing is cut off at
// zero, so a refund above the price gives a negative amount.
FacilityUpgradePrice GetFacilityUpgradePrice(int next_need_money, int next_water, int next_electric,
                                             float refund_coin, int refund_water,
                                             int refund_electric) {
  return {.coin = static_cast<float>(next_need_money) * 0.01f - refund_coin,
          .water = next_water - refund_water,
          .electric = next_electric - refund_electric};
}

// All three must suffice, and having exactly the price is enough.
bool CanAfford(const FacilityUpgradePrice& price, float coins, int water, int electric) {
  return coins >= price.coin && water >= price.water && electric >= price.electric;
}

// Tells whether the step from before to before + 1 finished pieces crosses into a new stage. With
// four pieces, going from 1 to 2 reaches a half and gives 1, from 2 to 3 gives nothing, and from 3
// to 4 gives 2. A total of zero or less gives nothing and avoids the division.
std::optional<int> PublicServiceStageReached(int before, int total) {
  if (total <= 0) return std::nullopt;
  const float from = static_cast<float>(before) / static_cast<float>(total);
  const float to = static_cast<float>(before + 1) / static_cast<float>(total);
  if (from < 0.5f && to >= 0.5f) return 1;
  if (from > 0.5f && to >= 1) return 2;
  return std::nullopt;
}

// Facility 10001 at level 3 gives 10103. The product is taken in 64 bits because it would overflow
// an int for ids above 214748.
int FacilityMenuFurnitureId(int facility_id, int level) {
  // The tables' ids are (facility - 10000) x 10000 + type x 100 + level, with type 1.
  return static_cast<int>(static_cast<int64_t>(facility_id) * 10000 - 99999900 + level);
}

namespace {

struct AmbientPaths {
  EFacilityType type;
  std::string_view big;
  std::string_view small;
};

// Searched by type, so the order of the rows does not matter here. Some kinds name the same event
// twice, and for them the level changes nothing.
constexpr AmbientPaths kAmbientPaths[] = {
    {EFacilityType::Food, "event:/Ambient/Building/Region_1/Ambience_restaurant_Big",
     "event:/Ambient/Building/Region_1/Ambience_restaurant_Small"},
    {EFacilityType::Delivery, "event:/Ambient/Building/Region_1/Ambience_express_Big",
     "event:/Ambient/Building/Region_1/Ambience_express_Small"},
    {EFacilityType::Grocery, "event:/Ambient/Building/Region_2/Ambience_grocery_Big",
     "event:/Ambient/Building/Region_2/Ambience_grocery_Small"},
    {EFacilityType::Hospital, "event:/Ambient/Building/Region_2/Ambience_hospital_Big",
     "event:/Ambient/Building/Region_2/Ambience_hospital_Small"},
    {EFacilityType::Veg, "event:/Ambient/Building/Region_2/Ambience_Vegetableshop_Big",
     "event:/Ambient/Building/Region_2/Ambience_Vegetableshop_Small"},
    {EFacilityType::ChildClothStore, "event:/Ambient/Building/Region_3/Ambience_childcloth_Big",
     "event:/Ambient/Building/Region_3/Ambience_childcloth_Small"},
    {EFacilityType::BookStore, "event:/Ambient/Building/Region_3/Ambience_bookstore_Big",
     "event:/Ambient/Building/Region_3/Ambience_bookstore_Small"},
    {EFacilityType::BBQ, "event:/Ambient/Building/Region_City_1/Ambience_BBQ_Big",
     "event:/Ambient/Building/Region_City_1/Ambience_BBQ_Small"},
    {EFacilityType::ConvenienceStore,
     "event:/Ambient/Building/Region_City_1/Ambience_convenience_Big",
     "event:/Ambient/Building/Region_City_1/Ambience_convenience_Small"},
    {EFacilityType::EsportNetBar, "event:/Ambient/Building/Region_City_2/Ambience_InternetCafe_Big",
     "event:/Ambient/Building/Region_City_2/Ambience_InternetCafe_Small"},
    {EFacilityType::KTV, "event:/Ambient/Building/Region_City_3/Ambience_KTV_Big",
     "event:/Ambient/Building/Region_City_3/Ambience_KTV_Small"},
    {EFacilityType::Club, "event:/Ambient/Building/Region_City_3/Ambience_Disco_Big",
     "event:/Ambient/Building/Region_City_3/Ambience_Disco_Small"},
    {EFacilityType::PetShop, "event:/Ambient/Building/Region_Bay_1/Ambience_Petshop_Big",
     "event:/Ambient/Building/Region_Bay_1/Ambience_Petshop_Small"},
    {EFacilityType::DogBathing, "event:/Ambient/Building/Region_Bay_1/Ambience_PetBathingShop_Big",
     "event:/Ambient/Building/Region_Bay_1/Ambience_PetBathingShop_Small"},
    {EFacilityType::PetCakeShop, "event:/Ambient/Building/Region_Bay_2/Ambience_Bakery_Big",
     "event:/Ambient/Building/Region_Bay_2/Ambience_Bakery_Small"},
    // Spelt so in the sound bank.
    {EFacilityType::PhotoStudio, "event:/Ambient/Building/Region_Bay_2/Ambience_Photo_Big",
     "event:/Ambient/Building/Region_Bay_2/Ambience_Photo_Samll"},
    {EFacilityType::LuxuryStore, "event:/Ambient/Building/Region_Bay_3/Ambience_PladaVerdon_Small",
     "event:/Ambient/Building/Region_Bay_3/Ambience_PladaVerdon_Small"},
    {EFacilityType::Spa, "event:/Ambient/Building/Region_Bay_3/Ambience_Spa",
     "event:/Ambient/Building/Region_Bay_3/Ambience_Spa"},
    {EFacilityType::MilkTea, "event:/Ambient/Building/Region_WinterValley_1/Ambience_bubbletea",
     "event:/Ambient/Building/Region_WinterValley_1/Ambience_bubbletea"},
    {EFacilityType::Noodles, "event:/Ambient/Building/Region_WinterValley_1/Ambience_ramen",
     "event:/Ambient/Building/Region_WinterValley_1/Ambience_ramen"},
};

}  // namespace

// Level 0 takes the small sound and any other level the big one.
std::string_view GetAmbientSoundEventPath(EFacilityType type, int level) {
  for (const AmbientPaths& paths : kAmbientPaths) {
    if (paths.type == type) return level == 0 ? paths.small : paths.big;
  }
  // A kind that has no row falls back on a general pair of events, so the path is never empty.
  return level == 0 ? "event:/Ambient/Ambience_express_small"
                    : "event:/Ambient/Ambience_express_big";
}

}  // namespace doorstep
