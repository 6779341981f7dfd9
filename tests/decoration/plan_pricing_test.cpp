// What a ready-made plan costs: the pieces it needs, and what the backpack still lacks of them.

#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_system_manager.h"
#include "support/server_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

using Manager = BuildingSystemManager;

class PlanPricingTest : public ServerTest {
 protected:
  // Counted pieces (-1) at 30 and 50 coins, an unlimited one (1) at 20, one that is not for sale
  // (0), and a theme piece priced in diamonds.
  enum : int { kCounted = 1, kPricey, kUnlimited, kNotForSale, kTheme };

  PlanPricingTest() {
    // The row ids must follow the enum's order, kCounted = 1 to kTheme = 5, since the tests name
    // rows only through it. No row has id 99, which makes it the unknown piece below.
    UseTable(TableId::BuildingSystemFurniture,
             R"({id: 1, BuyCount: -1, NeedDecorationCoins: 30},
                {id: 2, BuyCount: -1, NeedDecorationCoins: 50},
                {id: 3, BuyCount: 1, NeedDecorationCoins: 20},
                {id: 4, BuyCount: 0, NeedDecorationCoins: 10},
                {id: 5, BuyCount: -1, ThemeType: 1, NeedDecorationCoins: 50})");
  }

  static BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }

  static Manager::SchemeData Plan(std::initializer_list<int> pieces) {
    Manager::SchemeData plan;
    int idx = 0;
    for (const int id : pieces) {
      ++idx;
      // The plan is keyed by a running index from 1 and not by piece, so a piece listed three
      // times stays three records.
      plan[idx] = {.idx = idx, .cfg_id = id};
    }
    return plan;
  }
};

TEST_F(PlanPricingTest, APlanCountsCountedPiecesEachTimeAndUnlimitedOnesOnce) {
  const auto plan =
      Plan({kCounted, kCounted, kCounted, kUnlimited, kUnlimited, kTheme, kTheme, 99});
  // The conversion looks nothing up for 99 that would drop it: the unknown piece keeps its count
  // here and falls out only in pricing.
  EXPECT_EQ(Manager::ConvertSchemeDataToFurnitureData(plan),
            (Manager::FurnitureData{{kCounted, 3}, {kUnlimited, 1}, {kTheme, 2}, {99, 1}}));
  // Unknown pieces are skipped; theme pieces are priced in diamonds only.
  const Manager::Cost by_records = Manager::CalculateSchemeDataCost(plan);
  EXPECT_EQ(by_records, (Manager::Cost{.decoration_coin = 3 * 30 + 20, .diamond = 100}));
  // Both overloads must agree. The counts already hold the unlimited piece once, so it adds 20
  // either way.
  EXPECT_EQ(Manager::CalculateSchemeDataCost(Manager::ConvertSchemeDataToFurnitureData(plan)),
            by_records);
  EXPECT_EQ(Manager::CalculateSchemeDataCost(Manager::SchemeData{}), Manager::Cost{});
}

TEST_F(PlanPricingTest, OnlyWhatTheBackpackLacksIsToBuy) {
  struct Case {
    Manager::FurnitureData held, needed, to_buy;
    Manager::Cost cost;
  };
  // The first case needs 3, holds 1 and buys 2 at 30, which is 60. A surplus buys nothing rather
  // than a negative count. In the theme case the coins are one kPricey at 50 and the diamonds two
  // kTheme at 50.
  const Case cases[] = {
      {{{kCounted, 1}}, {{kCounted, 3}}, {{kCounted, 2}}, {.decoration_coin = 60}},
      {{{kCounted, 3}}, {{kCounted, 3}}, {}, {}},
      {{{kCounted, 5}}, {{kCounted, 3}}, {}, {}},
      {{}, {{kUnlimited, 4}}, {{kUnlimited, 1}}, {.decoration_coin = 20}},
      {{{kUnlimited, 1}}, {{kUnlimited, 4}}, {}, {}},
      {{}, {{kNotForSale, 2}}, {}, {}},
      {{}, {{kTheme, 2}, {kPricey, 1}}, {{kTheme, 2}, {kPricey, 1}}, {50, 100}},
      {{}, {{99, 2}}, {}, {}},
  };
  for (const Case& each : cases) {
    // The cases share one backpack, so pieces left from the case before would count as held in
    // this one.
    Backpack().ClearAllBackpack();
    for (const auto& [id, count] : each.held) Backpack().AddFurnitureIntoBackPack(id, count);
    // No expected cost is negative, so a call that left either field unwritten would fail even
    // where nothing is to buy.
    Manager::Cost cost{.decoration_coin = -1, .diamond = -1};
    EXPECT_EQ(Manager::CalculateFurnitureDataStillNeedCost(each.needed, cost), each.to_buy);
    EXPECT_EQ(cost, each.cost);
  }
}

}  // namespace
}  // namespace doorstep
