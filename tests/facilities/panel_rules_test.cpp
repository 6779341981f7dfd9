/*
 * Checks the plain calculations behind the facility panels: prices of units and upgrades, the
 * stage an amenity reaches, menu furniture ids and ambient sound paths. They are free functions of
 * their arguments, so no engine or table is set up.
 */
#include "facilities/panels/facility_panel_rules.h"

#include <gmock/gmock.h>

#include <vector>

namespace doorstep {
namespace {

TEST(FacilityPanelRules, TheNextUnitCostsTheEntryAtTheCount) {
  const std::vector<int> prices{10, 60, 360};
  EXPECT_EQ(NextUnitPrice(prices, 0), 10);
  EXPECT_EQ(NextUnitPrice(prices, 2), 360);
  EXPECT_EQ(NextUnitPrice(prices, 5), 360) << "the last, once the list is used up";
  // An empty list has no last entry to fall back on and gives 0.
  EXPECT_EQ(NextUnitPrice({}, 0), 0);
}

TEST(FacilityPanelRules, AnUpgradeCostsTheNextShopLessThisOnesWorth) {
  // The new shop's coins count in hundredths: 500000 / 100 - 3200 = 1800. Water is 20 - 5 = 15 and
  // electricity 30 - 35 = -5.
  const FacilityUpgradePrice price = GetFacilityUpgradePrice(500000, 20, 30, 3200, 5, 35);
  EXPECT_FLOAT_EQ(price.coin, 1800);
  EXPECT_EQ(price.water, 15);
  EXPECT_EQ(price.electric, -5) << "more is given back than asked";
  // A balance equal to the price is enough, and a negative part is covered by a balance of 0.
  EXPECT_TRUE(CanAfford(price, 1800, 15, 0));
  EXPECT_FALSE(CanAfford(price, 1799, 15, 0));
  EXPECT_FALSE(CanAfford(price, 5000, 14, 0));
  // A refund above the price makes the upgrade pay.
  EXPECT_FLOAT_EQ(GetFacilityUpgradePrice(100000, 0, 0, 1500, 0, 0).coin, -500);
}

TEST(FacilityPanelRules, AnAmenityGrowsAtHalfWayAndAtTheTop) {
  struct Case {
    int before, total;
    std::optional<int> stage;
  };
  // The first number is the count before the purchase. From 2 of 6 it becomes 3, half way, which
  // is stage 1. From 5 it becomes 6, the top, which is stage 2. From 3 it becomes 4 and passes
  // neither.
  for (const Case& c : {Case{2, 6, 1}, Case{3, 6, std::nullopt}, Case{5, 6, 2}, Case{0, 2, 1},
                        Case{1, 2, std::nullopt}, Case{0, 1, 1}, Case{0, 0, std::nullopt}}) {
    EXPECT_EQ(PublicServiceStageReached(c.before, c.total), c.stage)
        << c.before << " of " << c.total;
  }
}

TEST(FacilityPanelRules, MenusAndSounds) {
  // Both ids fit (facility - 10000) * 10000 + 100 + number: 3 * 10000 + 101 is 30101, and 1 *
  // 10000 + 104 is 10104.
  EXPECT_EQ(FacilityMenuFurnitureId(10003, 1), 30101);
  EXPECT_EQ(FacilityMenuFurnitureId(10001, 4), 10104);
  EXPECT_EQ(GetAmbientSoundEventPath(EFacilityType::PhotoStudio, 0),
            "event:/Ambient/Building/Region_Bay_2/Ambience_Photo_Samll");
  EXPECT_EQ(GetAmbientSoundEventPath(EFacilityType::Food, 2),
            "event:/Ambient/Building/Region_1/Ambience_restaurant_Big");
  EXPECT_EQ(GetAmbientSoundEventPath(EFacilityType::Spa, 0),
            GetAmbientSoundEventPath(EFacilityType::Spa, 1));
  // A value outside the enumeration gets the general sound and not an empty path.
  EXPECT_EQ(GetAmbientSoundEventPath(static_cast<EFacilityType>(99), 0),
            "event:/Ambient/Ambience_express_small");
}

}  // namespace
}  // namespace doorstep
