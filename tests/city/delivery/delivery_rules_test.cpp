// The delivery centres' saved texts and arithmetic, apart from any scene.

#include <gmock/gmock.h>

#include "city/delivery/delivery_rules.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Holds the pure functions behind stock, couriers, times, orders, purchases and hiring to literal
// values, with no fixture or shared state, so the tests can run in any order. The parsers differ
// in how strict they are: stock turns what it cannot read into 0, the courier list drops the whole
// entry, and the amount field gives no value at all.
TEST(DeliveryRulesTest, StockKeepsItsKindsInOrderAndReadsWhatItCan) {
  EXPECT_THAT(ParseDeliveryStock("5 3|7 0"), ElementsAre(Pair(5, 3), Pair(7, 0)))
      << "an empty kind stays listed";
  // The second 5 is dropped, not added to the first; x becomes id 0 and keeps its count of 2, and
  // 8 with no count gets 0.
  EXPECT_THAT(ParseDeliveryStock("5 3|5 9|x 2|8"), ElementsAre(Pair(5, 3), Pair(0, 2), Pair(8, 0)))
      << "the first entry of an id wins, and what does not parse reads 0";
  EXPECT_TRUE(ParseDeliveryStock("").empty());
  EXPECT_EQ(DeliveryStockText({{5, 3}, {7, 0}}), "5 3|7 0");
  EXPECT_EQ(StockTotal({{5, 3}, {7, 4}}), 7);
}

// A downloaded or damaged list brings back only couriers that fit the centre.
TEST(DeliveryRulesTest, TemporaryCouriersOutsideTheirSlotsAreSkipped) {
  // The final 2 is the highest slot allowed. Slots 0, 3 and -4 fall outside 1 to 2, x is no slot,
  // the later entries for 1 and 2 repeat slots already taken, and "2 5" also lacks its third part.
  const auto couriers =
      ParseTempCouriers("1 30 -1|2 0 10_4_99|0 20 -1|3 20 -1|2 15 -1|1 0 -1|x 5 -1|2 5|-4 9 -1", 2);
  ASSERT_EQ(couriers.size(), 2u);
  EXPECT_EQ(couriers[0].slot, 1);
  EXPECT_EQ(couriers[0].seconds, 30);
  EXPECT_EQ(couriers[1].slot, 2);
  EXPECT_EQ(couriers[1].order_id, "10_4_99") << "no time left, but an order in hand";
  EXPECT_EQ(TempCouriersText(couriers), "1 30 -1|2 0 10_4_99");
}

TEST(DeliveryRulesTest, TimesDropTheHours) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, of which only the last two are shown; a
  // negative time reads as zero.
  for (const auto& [seconds, text] : std::initializer_list<std::pair<int, const char*>>{
           {3725, "02m05s"}, {59, "00m59s"}, {60, "01m00s"}, {0, "00m00s"}, {-3, "00m00s"}}) {
    EXPECT_EQ(DeliveryTimeText(seconds), text) << seconds;
  }
}

TEST(DeliveryRulesTest, OrdersAndFlags) {
  // 150 percent of 3 is 4.5 and gives 4, and 50 percent of 1 is 0.5 and gives 0, so a lowered
  // order can come to nothing.
  EXPECT_EQ(DeliveryQuantity(3, 150), 4);
  EXPECT_EQ(DeliveryQuantity(1, 50), 0);
  EXPECT_EQ(DeliveryQuantity(2, 100), 2);
  EXPECT_EQ(DeliveryOrderId(3, 1042, 5025), "3_1042_5025");
  EXPECT_TRUE(IsFreshOrder(180, 61)) << "119 seconds used";
  EXPECT_FALSE(IsFreshOrder(180, 60)) << "120 seconds used";
  EXPECT_EQ(CentreFlagAnimation(true, true), "qr+qh");
  EXPECT_EQ(CentreFlagAnimation(true, false), "qh");
  EXPECT_EQ(CentreFlagAnimation(false, true), "qr");
  EXPECT_EQ(CentreFlagAnimation(false, false), "");
}

// A warehouse over its capacity must neither sell for nothing nor pay the player.
TEST(DeliveryRulesTest, PurchasesNeverGoBelowNothing) {
  EXPECT_EQ(PurchaseAmount(20, 7), 7);
  EXPECT_EQ(PurchaseAmount(3, 7), 3);
  EXPECT_EQ(PurchaseAmount(5, 0), 0);
  EXPECT_EQ(PurchaseAmount(5, -4), 0);
  // The three arguments are multiplied, as in 0.45 * 12 * 5 = 27, and the product is not rounded
  // to whole coins.
  EXPECT_DOUBLE_EQ(PurchaseCost(0.25, 12, 5), 15);
  EXPECT_DOUBLE_EQ(PurchaseCost(0.45, 12, 5), 27);
  EXPECT_DOUBLE_EQ(PurchaseCost(1.2, 12, 5), 72);
  EXPECT_DOUBLE_EQ(PurchaseCost(0.45, 12, 1), 5.4) << "fractional";
}

TEST(DeliveryRulesTest, TheAmountFieldTakesWholeNumbersOnly) {
  EXPECT_EQ(ParseWholeAmount("20"), 20);
  EXPECT_EQ(ParseWholeAmount(" 7 "), 7);
  // One bad character rejects the whole text; reading does not stop at it, so "2.5" is not taken
  // as 2.
  for (const char* text : {"", "abc", "-3", "2.5", "99999999999999999999", "1e5"}) {
    EXPECT_EQ(ParseWholeAmount(text), std::nullopt) << text;
  }
}

TEST(DeliveryRulesTest, APermanentCourierHasAPriceUntilAllAreHired) {
  const std::vector<int> prices = {0, 1500, 6000};
  // The number already hired picks the price, so with none hired it is the first one, 0, which is
  // a real price and not the same as having none. With three hired there is no price, whether the
  // limit is 3 or the table simply ends.
  EXPECT_EQ(CourierHirePrice(prices, 0, 3), 0);
  EXPECT_EQ(CourierHirePrice(prices, 2, 3), 6000);
  EXPECT_EQ(CourierHirePrice(prices, 3, 3), std::nullopt);
  EXPECT_EQ(CourierHirePrice(prices, 2, 5), 6000);
  EXPECT_EQ(CourierHirePrice(prices, 3, 5), std::nullopt) << "no price past the table's";
}

}  // namespace
}  // namespace doorstep
