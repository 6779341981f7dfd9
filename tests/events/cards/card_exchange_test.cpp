// The exchange of points for a missing fragment: each star's cell keeps the star's fragments, owned
// and missing, draws one of the missing, and turns to its not-enough and all-owned states.

#include <gtest/gtest.h>

#include "events/cards/card_system.h"
#include "events/cards/panels/exchange_ui.h"
#include "platform/base/format.h"
#include "platform/storage/prefs.h"
#include "playtest/ledger.h"
#include "save/values/collection_cards.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// Drives the exchange panel's cells against the live card manager and checks both sides after each
// click: what the cell shows and what the manager has saved. Exchange() must run before Cell() or
// Shown(), since it fills the cells from the current season. One test spends exactly one price;
// the other empties a star down to its last fragment.
class CardExchangeTest : public DistrictTest {
 protected:
  // Prosperity 8 in the first season of the game's own table.
  void SetUp() override {
    options_.prefs.push_back({"scene1open_zone_id", 2});
    // The clock is in UTC and the server runs eight hours ahead, so 04:00 here is noon on 4
    // January there.
    options_.clock = DateTime(2027, 1, 4, 4).Ticks();
    Start();
    ASSERT_TRUE(Cards().bInActivity());
  }
  static CollectionCardSystemManager& Cards() { return CollectionCardSystemManager::Instance(); }
  static CollectionCardFragmentExchangeUI& Exchange() {
    CollectionCardFragmentExchangeUI& panel = *CollectionCardFragmentExchangeUI::Instance();
    // Runs at each call, so points and fragments must be granted before it for the cells to show
    // them.
    panel.InitUI(Cards().GetCurrentActivityID());
    return panel;
  }
  static CollectionCardFragmentExchangeUI_Item& Cell(int star) {
    // Stars count from 1 and cells from 0, so star 5 is Cells()[4]; a star of 0 would index out of
    // range.
    return *CollectionCardFragmentExchangeUI::Instance()->Cells()[star - 1];
  }
  static bool Shown(int star, const char* state) {
    return Cell(star).GetObject().Search(state)->Active();
  }
};

TEST_F(CardExchangeTest, ExactlyThePriceBuysAMissingFragmentAndLeavesTheOtherStarsShort) {
  const int price = Cards().GetExChangeNeedPoint(2);
  // Star 2 must cost more than star 1, so that its exact price also lights star 1's cell in the
  // loop below.
  ASSERT_GT(price, Cards().GetExChangeNeedPoint(1));
  Cards().ExchangePointChange(price, "test");
  Play("keep-ledger");
  Exchange();
  Play("wait 0.5");
  for (int star = 1; star <= 2; ++star) EXPECT_TRUE(Shown(star, "Enough")) << star;
  EXPECT_TRUE(Shown(3, "NotEnough"));

  // Counted before the click, because the purchase takes the bought fragment out of Remaining().
  const size_t missing = Cell(2).Remaining().size();
  Cell(2).OnButtonClick();
  EXPECT_EQ(Cards().GetCurrentCollectionPoint(), 0);
  EXPECT_EQ(GameDataManager::CollectionCardSystemExchangePoint(), 0) << "saved with the fragment";
  EXPECT_EQ(Cards().GetAllGotFragmentByStar(2).size(), 1u);
  EXPECT_EQ(Cell(2).Remaining().size(), missing - 1);
  EXPECT_TRUE(CollectionCardFragmentGetAnimationUI::InstanceIsActive());
  // Star 1 was affordable a moment ago; with 0 points left it must turn too, though only star 2's
  // cell was clicked.
  for (int star = 1; star <= 5; ++star) EXPECT_TRUE(Shown(star, "NotEnough")) << star;
  // The spend names what it bought, so that the points' ledger can be priced.
  const CollectionCardFragment bought = Cards().GetAllGotFragmentByStar(2).at(0);
  EXPECT_EQ(Prefs::GetString(
                Concat(kLedgerPrefix, "cardpoints:spent:default:", ExchangedFragmentItem(bought))),
            ToString(price));

  Cell(2).OnButtonClick();  // no points left: nothing
  EXPECT_EQ(Cards().GetAllGotFragmentByStar(2).size(), 1u);
}

TEST_F(CardExchangeTest, ExchangesNeverRepeatAFragmentAndTheLastOneLeavesTheStarAllOwned) {
  const std::vector<CollectionCardFragment> all = *Cards().GetAllFragmentsByStar(5);
  // All but two of the star's fragments owned already.
  for (size_t i = 2; i < all.size(); ++i) Cards().GetNewFragmentAndSaveData(all[i], "test");
  // Three prices for two missing fragments: after both purchases one price is left, so the third
  // click is refused because nothing is missing and not for want of points.
  Cards().ExchangePointChange(Cards().GetExChangeNeedPoint(5) * 3, "test");
  Exchange();
  ASSERT_EQ(Cell(5).Remaining().size(), 2u);
  // Drawing alone buys nothing, so twenty draws leave the same two candidates.
  for (int draw = 0; draw < 20; ++draw) {
    const std::optional<CollectionCardFragment> pick = Cell(5).RandomRemainFragment();
    ASSERT_TRUE(pick);
    EXPECT_TRUE(*pick == all[0] || *pick == all[1]) << "only a missing one is drawn";
  }
  // No wait between the clicks: the second must already draw from the one fragment that the first
  // left.
  Cell(5).OnButtonClick();
  Cell(5).OnButtonClick();
  EXPECT_EQ(Cards().GetAllGotFragmentByStar(5).size(), all.size());
  EXPECT_TRUE(Cards().bFragementGot(all[0]) && Cards().bFragementGot(all[1]));
  Play("wait 0.5");
  EXPECT_TRUE(Shown(5, "AllOwned"));
  EXPECT_FALSE(Shown(5, "Enough"));
  const int points = Cards().GetCurrentCollectionPoint();
  Cell(5).OnButtonClick();
  EXPECT_EQ(Cards().GetCurrentCollectionPoint(), points) << "nothing left to buy, nothing spent";
  // Goes past the cell straight to the manager, which must refuse an owned fragment itself even
  // with the points to pay for it.
  EXPECT_FALSE(Cards().ExchangeFragment(all[0])) << "an owned fragment is never sold again";
}

}  // namespace
}  // namespace doorstep
