// The purchase audit of the house's goods, the banks' trades, the depots' couriers and stock, the
// machines' parts, the activities' make-ups, dice and festive pieces, and what festival coins,
// Christmas coins and card points bought and hold, on saved values made by hand: what each
// purchase costs by the tables, what was given rather than bought, and what a bank's day forgets.

#include "support/purchase_audit.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "support/district_test.h"
#include "tables/collection_activity.h"
#include "tables/collection_cards.h"
#include "tables/facility.h"
#include "tables/facility_furniture_activity.h"

namespace doorstep {
namespace {

// Gives AuditPurchases two saved tables, a game before and the same game later, and checks the
// sums and faults it reports for named goods. Goods show in their own keys, coins spent and got in
// keys that begin with ledger:, and the audit sets the two against each other. One loop runs the
// table of cases; the tests after it take prices from the facility and card tables, or compare the
// fault texts word for word. Start comes first in every test, before a table is read or a save is
// audited.
struct Case {
  // Printed with a failed check, since the rows share one loop and the failing line alone would
  // not tell them apart.
  const char* what;
  PrefTable start;
  // Read against start, so a count matters by its rise: four chairs now and one before make three
  // bought, and 3 times 60 is 180. A key that start has and this table lacks counts as gone.
  PrefTable now;
  // Must match the audit's name for the goods letter for letter, or the search in the loop finds
  // nothing and the test stops there.
  const char* goods;
  // What the ledger accounts for, in the unit of the goods: coins, diamonds or points, or a plain
  // count in the rows on a bank's day. In the rows on coins held it is the balance the ledger
  // leads to, such as 100 + 3 - 6 = 97 decoration coins.
  double paid;
  // What the goods in the later save cost by the tables, or the real balance in the rows on coins
  // held. A sum above paid marks goods without their coins: the second room never paid for gives 0
  // against 3000.
  double bought;
  // False for goods that the later save may not show in full, because they can be sold on, thrown
  // away or cleared from a count. Five bubble teas at 50 each come to 250 although 400 was paid,
  // and that is no fault.
  bool exact = true;
};

// The Easy Chair, sold any number of times at 60 decoration coins.
const Case kCases[] = {
    {"the second room, paid",
     {},
     {{"LandlordId2HasBuyKey", 1}, {"ledger:decoration:spent:BuyHouseRoom_Consume", "3000"}},
     "the house's rooms",
     3000,
     3000},
    {"the second room, never paid",
     {},
     {{"LandlordId2HasBuyKey", 1}},
     "the house's rooms",
     0,
     3000},
    {"the first room, which is the player's from the start",
     {},
     {{"LandlordId1HasBuyKey", 1}},
     "the house's rooms",
     0,
     0},
    {"two scheme slots after the two free ones",
     {},
     {{"SchemeUnlockCount1", 4}, {"ledger:decoration:spent:UnlockScheme_Consume", "1500"}},
     "the house's scheme slots",
     1500,
     1500},
    {"the tenth slot of the theme offer",
     {{"ThemeSlotCount", 9}},
     {{"ThemeSlotCount", 10}, {"ledger:diamonds:spent:UnlockThemeSlot_Consume", "300"}},
     "the theme offer's slots",
     300,
     300},
    {"three chairs bought",
     {{"InitItem", 1}, {"BackpackFurniture2", 1}},
     {{"InitItem", 1},
      {"BackpackFurniture2", 4},
      {"ledger:decoration:spent:BuyHouseFurniture_Consume", "180"}},
     "the house's pieces",
     180,
     180,
     false},
    {"a chair put down is still held, once",
     {{"InitItem", 1}, {"BackpackFurniture2", 1}, {"LandlordId1MaxIdxKey", 6}},
     {{"InitItem", 1},
      {"LandlordId1MaxIdxKey", 7},
      {"LandlordId1Idx7", 7},
      {"LandlordId1Idx7CfgId", 2}},
     "the house's pieces",
     0,
     0,
     false},
    {"a cleared record holds nothing",
     {{"InitItem", 1}, {"BackpackFurniture2", 1}, {"LandlordId1MaxIdxKey", 7}},
     {{"InitItem", 1},
      {"BackpackFurniture2", 1},
      {"LandlordId1MaxIdxKey", 7},
      {"LandlordId1Idx7", 0},
      {"LandlordId1Idx7CfgId", 2}},
     "the house's pieces",
     0,
     0,
     false},
    {"the piece of a new backpack is given",
     {},
     {{"InitItem", 1}, {"BackpackFurniture1", 1}},
     "the house's pieces",
     0,
     0,
     false},
    {"a chair from nowhere",
     {{"InitItem", 1}},
     {{"InitItem", 1}, {"BackpackFurniture2", 1}},
     "the house's pieces",
     0,
     60,
     false},
    {"three decoration coins at 200 coins each",
     {{"ExchangeDecorationTime", 100}},
     {{"ExchangeDecorationTime", 100},
      {"ExchangeDecorationDailyCount", 3},
      {"ledger:coins:spent:DecorationBank_Exchange", "600"},
      {"ledger:decoration:got:DecorationBank_Exchange", "3"}},
     "the decoration bank's trades",
     600,
     600},
    {"the bank's count of the day agrees",
     {{"ExchangeDecorationTime", 100}, {"ExchangeDecorationDailyCount2", 10}},
     {{"ExchangeDecorationTime", 100},
      {"ExchangeDecorationDailyCount", 3},
      {"ExchangeDecorationDailyCount2", 10},
      {"ledger:decoration:got:DecorationBank_Exchange", "3"}},
     "the decoration bank's trades, as counted in their day",
     3,
     3},
    {"a count the bank kept without its trade",
     {{"ExchangeDecorationTime", 100}},
     {{"ExchangeDecorationTime", 100}, {"ExchangeDecorationDailyCount", 3}},
     "the decoration bank's trades, as counted in their day",
     0,
     3},
    {"a new day counts only its own trades",
     {{"ExchangeDecorationTime", 99}, {"ExchangeDecorationDailyCount", 5}},
     {{"ExchangeDecorationTime", 100},
      {"ExchangeDecorationDailyCount", 3},
      {"ledger:decoration:got:DecorationBank_Exchange", "8"}},
     "the decoration bank's trades, as counted in their day",
     8,
     3,
     false},
    {"decoration coins that came and went by the ledger",
     {{"DecorationCoin", 100}},
     {{"DecorationCoin", 97},
      {"ledger:decoration:got:DecorationBank_Exchange", "3"},
      {"ledger:decoration:spent:UnlockScheme_Consume", "6"}},
     "the decoration coins held, by the ledger",
     97,
     97},
    {"decoration coins written with no reason",
     {{"DecorationCoin", 100}},
     {{"DecorationCoin", 150}},
     "the decoration coins held, by the ledger",
     100,
     150},
    {"two more couriers at the first depot",
     {{"DCStaff10", "-1"}},
     {{"DCStaff10", "-1|-1|7"}, {"ledger:coins:spent:EmployeeDeliveryStaff_Consume", "7500"}},
     "couriers",
     7500,
     7500},
    // Bubble tea at the valley's first depot: a quarter of the milk tea shop's least price, 200.
    {"five bubble teas stocked",
     {{"DCAllStock10", "100 2|101 4"}},
     {{"DCAllStock10", "100 7|101 4"}, {"ledger:coins:spent:BuyStockItem", "400"}},
     "the depots' stock",
     400,
     250,
     false},
    {"noodles sold on in orders, and bought again",
     {{"DCAllStock10", "101 4"}},
     {{"DCAllStock10", "101 1"}, {"ledger:coins:spent:BuyStockItem", "120"}},
     "the depots' stock",
     120,
     0,
     false},
    {"stock from nowhere", {}, {{"DCAllStock10", "100 3"}}, "the depots' stock", 0, 150, false},
    {"a machine raised to its next model, with that model's first parts",
     {},
     {{"scene21005PowerMachineFurnitureInfo", "null"}},
     "machines' parts",
     0,
     0},
    {"Neon Heights' coins at 20 of Doorstep Court's",
     {},
     {{"ExchangeCoinDailyCount2", 500},
      {"ExchangeSceneCoinTime2", 100},
      {"ledger:coins:spent:DistrictBank_Exchange", "10000"},
      {"ledger:coins:got:DistrictBank_Exchange", "500"}},
     "the district bank's trades",
     10000,
     10000},
    // The sign-in week's make-ups cost 50 diamonds each, Christmas's 20, a die 10.
    {"two make-ups of the sign-in week",
     {{"CurSignKey", "SevenSign&2027-12-13 00:00:00&2027-12-19 23:59:59"}, {"UsedRepairCount", 1}},
     {{"CurSignKey", "SevenSign&2027-12-13 00:00:00&2027-12-19 23:59:59"},
      {"UsedRepairCount", 3},
      {"ledger:diamonds:spent:SevenSignActivity_Consume", "100"}},
     "the sign-in week's make-ups",
     100,
     100},
    {"a make-up counted with no diamonds spent",
     {},
     {{"UsedRepairCount", 1}},
     "the sign-in week's make-ups",
     0,
     50},
    {"a make-up of the next week, the last week's count cleared",
     {{"CurSignKey", "SevenSign&2027-12-13 00:00:00&2027-12-19 23:59:59"}, {"UsedRepairCount", 2}},
     {{"CurSignKey", "SevenSign&2028-01-10 00:00:00&2028-01-16 23:59:59"},
      {"UsedRepairCount", 1},
      {"ledger:diamonds:spent:SevenSignActivity_Consume", "150"}},
     "the sign-in week's make-ups",
     150,
     50,
     false},
    {"a Christmas make-up",
     {{"ActivityChristmasWindow", "2027/12/16 2027/12/25"}},
     {{"ActivityChristmasWindow", "2027/12/16 2027/12/25"},
      {"ActivityChristmas_UsedRepairCount", 1},
      {"ledger:diamonds:spent:ChristmasActivitySignRepair_Consume", "20"}},
     "Christmas's make-ups",
     20,
     20},
    {"two dice bought and one from a video, on a day that had one already",
     {{"CurChessKey", "Chess&2027-12-13 00:00:00&2027-12-19 23:59:59"},
      {"LastResetDiceTime", 2027350},
      {"AlreadyAddNumToday", 1}},
     {{"CurChessKey", "Chess&2027-12-13 00:00:00&2027-12-19 23:59:59"},
      {"LastResetDiceTime", 2027350},
      {"AlreadyAddNumToday", 4},
      {"ledger:diamonds:spent:BuyChessDice_Consume", "20"}},
     "the board's dice",
     20,
     20,
     false},
    {"dice bought yesterday, whose count today forgets",
     {{"LastResetDiceTime", 2027349}, {"AlreadyAddNumToday", 5}},
     {{"LastResetDiceTime", 2027350}, {"ledger:diamonds:spent:BuyChessDice_Consume", "50"}},
     "the board's dice",
     50,
     0,
     false},
    // The Spring Festival's exchange: 5,000 coins for 10 festival coins (20,000 for 40), 3 diamonds
    // for 15, 200 tenants' experience for 12, the rose planter for 30 and the damask wallpaper
    // for 50.
    // The Spring Festival's greeting gives a potted plant and a rose planter once a year.
    {"the new year's greeting's potted plant",
     {{"InitItem", 1}},
     {{"InitItem", 1}, {"BackpackFurniture12", 1}, {"FestivalBonusFlag_SpringFestival2027", 1}},
     "the house's pieces",
     0,
     0,
     false},
    {"a potted plant after the greeting was taken",
     {{"InitItem", 1}, {"FestivalBonusFlag_SpringFestival2027", 1}},
     {{"InitItem", 1}, {"BackpackFurniture12", 1}, {"FestivalBonusFlag_SpringFestival2027", 1}},
     "the house's pieces",
     0,
     30,
     false},
    {"the damask wallpaper for festival coins",
     {{"InitItem", 1}},
     {{"InitItem", 1}, {"BackpackFurniture59", 1}, {"ledger:festival:spent:redeem:59", "50"}},
     "the house's pieces",
     0,
     0,
     false},
    {"two rose planters, a theme's pieces, for festival coins",
     {{"InitItem", 1}},
     {{"InitItem", 1}, {"BackpackFurniture35", 2}, {"ledger:festival:spent:redeem:35", "60"}},
     "the house's theme pieces",
     0,
     0,
     false},
    {"two rose planters for festival coins, by the exchange's prices",
     {},
     {{"ledger:festival:spent:redeem:35", "60"}},
     "the festival exchange's pieces",
     60,
     60},
    {"25,000 coins for festival coins",
     {},
     {{"ledger:festival:spent:redeem:-1", "50"},
      {"ledger:coins:got:CloudActivity_Chess_Halloween_Get", "25000"}},
     "the festival exchange's coins",
     50,
     50},
    {"the exchange's coins never paid",
     {},
     {{"ledger:coins:got:CloudActivity_Chess_Halloween_Get", "5000"}},
     "the festival exchange's coins",
     0,
     10},
    {"6 diamonds for festival coins",
     {},
     {{"ledger:festival:spent:redeem:-2", "30"},
      {"ledger:diamonds:got:CloudActivity_Chess_Halloween_Get", "6"}},
     "the festival exchange's diamonds",
     30,
     30},
    {"experience for festival coins, and more from the board's squares",
     {},
     {{"ledger:festival:spent:redeem:-3", "24"},
      {"ledger:experience:got:CloudActivity_Chess_Get", "450"}},
     "the festival exchange's experience",
     24,
     24,
     false},
    {"festival coins that came and went by the ledger",
     {{"FestivalCoin", 200}, {"CurChessKey", "Chess&2027-02-06 00:00:00&2027-02-12 23:59:59"}},
     {{"FestivalCoin", 155},
      {"CurChessKey", "Chess&2027-02-06 00:00:00&2027-02-12 23:59:59"},
      {"ledger:festival:spent:redeem:-1", "50"},
      {"ledger:festival:got:event_get", "5"}},
     "festival coins held",
     155,
     155},
    {"festival coins spent with no record",
     {{"FestivalCoin", 200}},
     {{"FestivalCoin", 170}},
     "festival coins held",
     200,
     170},
    // The Christmas shop's first row: 3,000 coins for 30 Christmas coins.
    {"Christmas coins signed for and spent",
     {},
     {{"ActivityChristmas_ChristmasCoinNum", 70},
      {"ledger:christmas:got:christmas_sign", "100"},
      {"ledger:christmas:spent:christmas_shop:1", "30"}},
     "Christmas coins held",
     70,
     70},
    {"a winter lodge's piece from the Christmas shop, a theme's piece",
     {{"InitItem", 1}},
     {{"InitItem", 1},
      {"BackpackFurniture408", 1},
      {"ledger:christmas:spent:christmas_shop:3", "60"}},
     "the house's theme pieces",
     0,
     0,
     false},
    {"a winter lodge's piece, by the Christmas shop's prices",
     {},
     {{"ledger:christmas:spent:christmas_shop:3", "60"}},
     "the Christmas shop's pieces",
     60,
     60},
    {"3,000 coins from the Christmas shop, and more from its sign-in",
     {},
     {{"ledger:christmas:spent:christmas_shop:1", "30"},
      {"ledger:coins:got:ChristmasActivity_Get", "4000"}},
     "the Christmas shop's coins",
     30,
     30,
     false},
    {"card points by the ledger",
     {{"CollectionCardSystemExchangePoint", 90}},
     {{"CollectionCardSystemExchangePoint", 40},
      {"ledger:cardpoints:spent:default", "60"},
      {"ledger:cardpoints:got:default", "10"}},
     "card points held",
     40,
     40},
};

// Takes its set-up from DistrictTest and adds no state, so nothing passes from one test to the
// next through this class.
class PurchaseAuditTest : public DistrictTest {};

// Looks at one kind of goods per row and passes over the other audits of the same two saves. The
// same purchase can therefore stand in two rows: two rose planters are 0 against 0 among the theme
// pieces, and 60 against 60 among the festival exchange's pieces.
TEST_F(PurchaseAuditTest, PricesEachPurchaseByTheTablesAndKnowsWhatWasGiven) {
  Start();
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    // One call returns the audits of all kinds of goods together, so the row's own has to be
    // picked out by name.
    const std::vector<PurchaseAudit> audits = AuditPurchases(each.start, each.now);
    const auto audit = std::ranges::find(audits, std::string(each.goods), &PurchaseAudit::goods);
    // Has to stop the test before the iterator is used, as the end iterator must not be
    // dereferenced. A misspelt name in a row ends the whole loop, not just that row.
    ASSERT_NE(audit, audits.end());
    EXPECT_DOUBLE_EQ(audit->paid, each.paid);
    EXPECT_DOUBLE_EQ(audit->bought, each.bought);
    EXPECT_EQ(audit->exact, each.exact);
    // No row here expects a fault, even where the sums disagree. A chair from nowhere shows up
    // just as 0 paid against 60 bought; the fault texts have their own tests further down.
    EXPECT_THAT(audit->faults, testing::IsEmpty());
  }
}

// A shop's festive piece raised twice from its first costs both steps; its coins, given back as
// the shop is taken down and its chain starts again, leave only no piece without its coins.
TEST_F(PurchaseAuditTest, PricesTheShopsFestivePiecesAlongTheirChains) {
  Start();
  // Both stay 0 if no shop fits, which the check after the loop turns into a failure.
  int shop = 0, piece = 0;
  for (const FacilityRow row : FacilityReps()) {
    // A shop with exactly one starting festive piece has one chain to follow, so a single
    // shop=piece pair in the save describes it.
    if (row.ActivityDefaultFurnitureList().size() != 1) continue;
    shop = row.Id();
    piece = row.ActivityDefaultFurnitureList()[0];
    break;
  }
  ASSERT_GT(shop, 0);
  // Follows the chain two steps up from the starting piece. The check on third proves that the
  // chain is long enough for the shop chosen.
  const int second = FacilityFurnitureActivityReps().GetByPK(piece).NextLevel();
  const int third = FacilityFurnitureActivityReps().GetByPK(second).NextLevel();
  ASSERT_GT(third, 0);
  // Each step costs the NeedCoin of the piece it leads to, so the starting piece's own price stays
  // out. If second cost 100 and third 250, the price would be 350.
  const double price = FacilityFurnitureActivityReps().GetByPK(second).NeedCoin() +
                       FacilityFurnitureActivityReps().GetByPK(third).NeedCoin();
  // With a price of 0 the paid and the unpaid raise would give the same sums and the checks below
  // would prove nothing.
  ASSERT_GT(price, 0);
  // Returns the audit by value, because the vectors handed in are temporaries that are gone by the
  // time the results are checked.
  const auto festive = [&](const std::vector<PurchaseAudit>& audits) {
    return *std::ranges::find(audits, std::string("the shops' festive pieces"),
                              &PurchaseAudit::goods);
  };
  // Names no piece for the shop, so the audit has to count the steps from the shop's default
  // piece. The window is the same in both saves, which keeps them within one Christmas.
  const PrefTable start = {{"ActivityChristmasWindow", "2027/12/16 2027/12/25"}};
  // Jumps straight to the third piece, so the price comes out right only if the audit walks
  // through the second one on the way.
  const PrefTable raised = {{"ActivityChristmasWindow", "2027/12/16 2027/12/25"},
                            {"ActivityChristmasFacilityIdFlag", fmt::format("{}={}", shop, third)},
                            {"ledger:coins:spent:ChristmasFurniture_Consume", ToString(price)}};
  const PurchaseAudit paid = festive(AuditPurchases(start, raised));
  EXPECT_DOUBLE_EQ(paid.paid, price);
  EXPECT_DOUBLE_EQ(paid.bought, price);
  EXPECT_TRUE(paid.exact);
  // The same raise with its ledger entry taken out. Bought must still be the full price, since it
  // is worked out from the pieces and not from the coins spent.
  PrefTable unpaid = raised;
  unpaid.erase("ledger:coins:spent:ChristmasFurniture_Consume");
  EXPECT_DOUBLE_EQ(festive(AuditPurchases(start, unpaid)).bought, price)
      << "raised with no coins paid, which the kill rounds find";

  // Keeps the coins spent in the ledger, puts the shop back on its first piece and enters the
  // refund as coins got.
  PrefTable taken_down = raised;
  taken_down["ActivityChristmasFacilityIdFlag"] = PrefValue(fmt::format("{}={}", shop, piece));
  taken_down["ledger:coins:got:Build_Facility_Refund_Get"] = PrefValue(ToString(price));
  // The raised save is the earlier one this time, so the chain runs backwards between the two
  // saves.
  const PurchaseAudit refunded = festive(AuditPurchases(raised, taken_down));
  // A shop back on its first piece no longer shows the steps that were paid for, so the sums
  // cannot be held to be equal.
  EXPECT_FALSE(refunded.exact);
  // One direction can still be checked: pieces must not be worth more than the coins paid for
  // them.
  EXPECT_LE(refunded.bought, refunded.paid);
}

// Takes a room, a chair, a theme slot and a courier away between two saves and expects a fault for
// all but the chair. LastResetDiceTime is the same in both, so the missing die cannot be explained
// by a count that a new day cleared.
TEST_F(PurchaseAuditTest, NamesGoodsThatAreGoneButNotAPieceThrownAway) {
  Start();
  // A chair thrown out of the backpack is gone with its price, and is no fault.
  const PrefTable start = {{"LandlordId2HasBuyKey", 1}, {"InitItem", 1},
                           {"BackpackFurniture2", 2},   {"ThemeSlotCount", 10},
                           {"DCStaff10", "-1|-1"},      {"LastResetDiceTime", 2027350}};
  // Diamonds taken for a die that never came.
  const PrefTable now = {{"InitItem", 1},
                         {"BackpackFurniture2", 1},
                         {"ThemeSlotCount", 9},
                         {"DCStaff10", "-1"},
                         {"LastResetDiceTime", 2027350},
                         {"ledger:diamonds:spent:BuyChessDice_Consume", "10"}};
  // Gathers the faults of every audit, with the name of the goods in front, so that one comparison
  // covers what is reported and also what is not.
  std::vector<std::string> faults;
  for (const PurchaseAudit& audit : AuditPurchases(start, now)) {
    for (const std::string& fault : audit.faults) faults.push_back(audit.goods + ": " + fault);
  }
  // The match ignores order but allows no extra entry. That is what proves the chair's case:
  // BackpackFurniture2 falls from 2 to 1 and no line speaks of it.
  EXPECT_THAT(faults,
              testing::UnorderedElementsAre("the house's rooms: LandlordId2HasBuyKey is gone",
                                            "the theme offer's slots: theme slots are gone",
                                            "couriers: DCStaff10 lost couriers",
                                            "the board's dice: 10 diamonds paid for dice, at 10 "
                                            "each, but 0 extra dice came"));
}

// The fragments that card points bought: each exchange, named by the ledger, at its star's price
// in the season's table, once, and owned; points spent naming nothing bought nothing.
TEST_F(PurchaseAuditTest, PricesTheFragmentsThatCardPointsBuy) {
  Start();
  // The place counts from 0 within the card's list of stars, so 3 is the fourth fragment of card
  // 202.
  constexpr int kSeason = 13, kCard = 202, kPlace = 3;
  const int star = CollectionCardsRep().GetByPK(kCard).StarArr()[kPlace];
  // Stars count from 1 and the price list from 0, hence the step down: a fragment of two stars
  // takes the price at index 1.
  const int price = CollectionActivityRep().GetByPK(kSeason).ExchangeProportion()[star - 1];
  ASSERT_GT(price, 0);
  // The ledger names a fragment by one number, the card times 100 plus the place: 202 * 100 + 3
  // gives a key ending in 20203.
  const std::string spent = fmt::format("ledger:cardpoints:spent:default:{}", kCard * 100 + kPlace);
  // Cards are parted by a bar and owned places by a dash. Card 202 starts with place 0 alone, so
  // place 3 can only have come between the two saves.
  const PrefTable start = {{"CollectionCardLastActivityID", kSeason},
                           {"CollectionCardFragmentList", "201:0-1|202:0"}};
  // Builds a later save in which the fragment did arrive, then lays the round's own values on top.
  const auto with = [&](std::vector<std::pair<std::string, PrefValue>> values) {
    PrefTable now = start;
    // Must be set before the loop below, as the round in which the fragment never came puts the
    // old list back over it.
    now["CollectionCardFragmentList"] = PrefValue(std::string("201:0-1|202:0-3"));
    for (auto& [key, value] : values) now[key] = std::move(value);
    return now;
  };
  // Fault is a part of the one fault expected, or null when there must be none.
  struct Round {
    const char* what;
    PrefTable now;
    double paid;
    double bought;
    bool exact;
    const char* fault;
  };
  // The sums alone do not tell the rounds apart. Paying twice gives 2 * price on both sides and is
  // caught by its fault; points that name no fragment leave a gap of one price and raise no fault.
  // In the last round the later save is already in season 14, so the audit of a season 13 purchase
  // is not exact.
  const Round rounds[] = {
      {"bought", with({{spent, ToString(price)}}), 1.0 * price, 1.0 * price, true, nullptr},
      {"paid, the fragment never came",
       with({{spent, ToString(price)}, {"CollectionCardFragmentList", "201:0-1|202:0"}}),
       1.0 * price, 0, true, "which is not owned"},
      {"paid twice", with({{spent, ToString(2 * price)}}), 2.0 * price, 2.0 * price, true,
       "is sold once"},
      {"spent naming no fragment", with({{"ledger:cardpoints:spent:default", ToString(price)}}),
       1.0 * price, 0, true, nullptr},
      {"bought in the season before",
       with({{spent, ToString(price)}, {"CollectionCardLastActivityID", kSeason + 1}}), 1.0 * price,
       1.0 * price, false, nullptr},
  };
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.what);
    const std::vector<PurchaseAudit> audits = AuditPurchases(start, round.now);
    const auto audit = std::ranges::find(audits, std::string("the card exchange's fragments"),
                                         &PurchaseAudit::goods);
    ASSERT_NE(audit, audits.end());
    EXPECT_DOUBLE_EQ(audit->paid, round.paid);
    EXPECT_DOUBLE_EQ(audit->bought, round.bought);
    EXPECT_EQ(audit->exact, round.exact);
    // ElementsAre with a single matcher asks for exactly one fault, so a second, unexpected one
    // fails the round too.
    if (round.fault) {
      EXPECT_THAT(audit->faults, testing::ElementsAre(testing::HasSubstr(round.fault)));
    } else {
      EXPECT_THAT(audit->faults, testing::IsEmpty());
    }
  }
}

// Festival and Christmas coins paid for goods that never came, or for no whole number of a piece.
TEST_F(PurchaseAuditTest, NamesFestivalCoinsPaidForGoodsThatNeverCame) {
  Start();
  // The sums are chosen to fall short. 24 festival coins buy 24 / 12 = 2 lots of 200 experience,
  // so 400 should have come and 100 did. 45 coins are one and a half of piece 35 at 30. 40
  // Christmas coins were taken for 10 diamonds, and no diamonds are entered as got.
  const PrefTable now = {{"ledger:festival:spent:redeem:-3", "24"},
                         {"ledger:experience:got:CloudActivity_Chess_Get", "100"},
                         {"ledger:festival:spent:redeem:35", "45"},
                         {"ledger:christmas:spent:christmas_shop:2", "40"}};
  std::vector<std::string> faults;
  // An empty earlier save makes everything in the ledger count as spent or got between the two.
  for (const PurchaseAudit& audit : AuditPurchases({}, now)) {
    for (const std::string& fault : audit.faults) faults.push_back(audit.goods + ": " + fault);
  }
  // Experience is faulted for coming short, not for exceeding the sum: the table above has 450
  // where 400 was bought, and passes.
  EXPECT_THAT(faults, testing::UnorderedElementsAre(
                          "the festival exchange's experience: 24 festival coins paid for the "
                          "festival exchange's experience, but only 100 came",
                          "the festival exchange's pieces: 45 paid for piece 35, which costs 30",
                          "the Christmas shop's diamonds: the Christmas shop sold 10 diamonds, but "
                          "0 came"));
}

}  // namespace
}  // namespace doorstep
