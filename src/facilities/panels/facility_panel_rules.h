// The arithmetic of the shop and amenity panels: prices, stages and the sounds of a shop.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tables/enums.h"

namespace doorstep {

// The price of the next staff member or point: the entry at the present count, or the last once
// the list is used up; 0 for an empty list.
int NextUnitPrice(std::span<const int> prices, int count);

// A shop's next level costs its own build price less what the present one is worth.
struct FacilityUpgradePrice {
  float coin = 0;
  int water = 0;
  int electric = 0;
};
// `next_need_money` is in hundredths, as the table has it.
FacilityUpgradePrice GetFacilityUpgradePrice(int next_need_money, int next_water, int next_electric,
                                             float refund_coin, int refund_water,
                                             int refund_electric);
bool CanAfford(const FacilityUpgradePrice& price, float coins, int water, int electric);

// The stage that an amenity reaches when one purchase takes its furniture levels from `before` to
// `before + 1` of `total`: 1 on passing half way, 2 on filling up from above half; none otherwise.
std::optional<int> PublicServiceStageReached(int before, int total);

// The n-th level of a shop's income piece, in the ids that the tables give furniture.
int FacilityMenuFurnitureId(int facility_id, int level);

// The loop that a shop's panel plays while it is open; stage 0 has the small one.
std::string_view GetAmbientSoundEventPath(EFacilityType type, int level);

}  // namespace doorstep
