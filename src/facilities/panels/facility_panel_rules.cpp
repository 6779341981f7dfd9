#include "facilities/panels/facility_panel_rules.h"

#include <algorithm>

namespace doorstep {

int NextUnitPrice(std::span<const int> prices, int count) {
  if (prices.empty()) return 0;
  return prices[std::clamp<size_t>(count, 0, prices.size() - 1)];
}

FacilityUpgradePrice GetFacilityUpgradePrice(int next_need_money, int next_water, int next_electric,
                                             float refund_coin, int refund_water,
                                             int refund_electric) {
  return {.coin = static_cast<float>(next_need_money) * 0.01f - refund_coin,
          .water = next_water - refund_water,
          .electric = next_electric - refund_electric};
}

bool CanAfford(const FacilityUpgradePrice& price, float coins, int water, int electric) {
  return coins >= price.coin && water >= price.water && electric >= price.electric;
}

std::optional<int> PublicServiceStageReached(int before, int total) {
  if (total <= 0) return std::nullopt;
  const float from = static_cast<float>(before) / static_cast<float>(total);
  const float to = static_cast<float>(before + 1) / static_cast<float>(total);
  if (from < 0.5f && to >= 0.5f) return 1;
  if (from > 0.5f && to >= 1) return 2;
  return std::nullopt;
}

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

#define DOORSTEP_AMBIENT(region, name)                        \
  "event:/Ambient/Building/" region "/Ambience_" name "_Big", \
      "event:/Ambient/Building/" region "/Ambience_" name "_Small"

constexpr AmbientPaths kAmbientPaths[] = {
    {EFacilityType::Food, DOORSTEP_AMBIENT("Region_1", "restaurant")},
    {EFacilityType::Delivery, DOORSTEP_AMBIENT("Region_1", "express")},
    {EFacilityType::Grocery, DOORSTEP_AMBIENT("Region_2", "grocery")},
    {EFacilityType::Hospital, DOORSTEP_AMBIENT("Region_2", "hospital")},
    {EFacilityType::Veg, DOORSTEP_AMBIENT("Region_2", "Vegetableshop")},
    {EFacilityType::ChildClothStore, DOORSTEP_AMBIENT("Region_3", "childcloth")},
    {EFacilityType::BookStore, DOORSTEP_AMBIENT("Region_3", "bookstore")},
    {EFacilityType::BBQ, DOORSTEP_AMBIENT("Region_City_1", "BBQ")},
    {EFacilityType::ConvenienceStore, DOORSTEP_AMBIENT("Region_City_1", "convenience")},
    {EFacilityType::EsportNetBar, DOORSTEP_AMBIENT("Region_City_2", "InternetCafe")},
    {EFacilityType::KTV, DOORSTEP_AMBIENT("Region_City_3", "KTV")},
    {EFacilityType::Club, DOORSTEP_AMBIENT("Region_City_3", "Disco")},
    {EFacilityType::PetShop, DOORSTEP_AMBIENT("Region_Bay_1", "Petshop")},
    {EFacilityType::DogBathing, DOORSTEP_AMBIENT("Region_Bay_1", "PetBathingShop")},
    {EFacilityType::PetCakeShop, DOORSTEP_AMBIENT("Region_Bay_2", "Bakery")},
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

#undef DOORSTEP_AMBIENT

}  // namespace

std::string_view GetAmbientSoundEventPath(EFacilityType type, int level) {
  for (const AmbientPaths& paths : kAmbientPaths) {
    if (paths.type == type) return level == 0 ? paths.small : paths.big;
  }
  return level == 0 ? "event:/Ambient/Ambience_express_small"
                    : "event:/Ambient/Ambience_express_big";
}

}  // namespace doorstep
