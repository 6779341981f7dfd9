/*
 * Checks the coin shop's exchange and the rules that turn a shopkeeper's state into what its cards
 * show. An exchange tests the level and balance itself at the moment of buying, whatever the cell
 * showed earlier, and then changes the model. The card rules are plain functions of a table row, a
 * level or a saved entry, so their results are compared without opening a panel. The last test
 * checks the size of the lists that the looks are picked from.
 */
#include "facilities/shopkeepers/leader_card_rules.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_exchange.h"
#include "facilities/shopkeepers/shopkeepers_fixture.h"
#include "save/values/balances.h"
#include "tables/leader_shop.h"

namespace doorstep {
namespace {

using LeaderExchangeTest = ShopkeepersTest;

// Shopkeeper 4 needs one card for each of its two levels, so two purchases take it to the top and
// leave 100 - 40 - 40 = 20 coins.
TEST_F(LeaderExchangeTest, ASecondConfirmIsTestedAgainAndNeverOverspends) {
  const LeaderShopRow card = LeaderShopReps().GetByPK(1);  // elite 4, 40 coins, top at level 2
  Model().SetLeaderCoinNum(100);
  // Both confirms were opened while the cell allowed buying; the second comes after the first.
  ASSERT_TRUE(GetLeaderShopCellState(card, Model()).IsAllowed());
  EXPECT_EQ(ExchangeLeaderShopGood(card, Model()), LeaderExchangeResult::Bought);
  EXPECT_EQ(ExchangeLeaderShopGood(card, Model()), LeaderExchangeResult::Bought);
  EXPECT_EQ(Model().LeaderCoinNum(), 20);
  EXPECT_TRUE(Model().IsLeaderMaxLv(4));
  // At the top it shows Max and sells no more, whatever the balance.
  Model().SetLeaderCoinNum(100);
  EXPECT_TRUE(GetLeaderShopCellState(card, Model()).is_top_level);
  // The balance would cover another card, so the refusal comes from the level, and neither coins
  // nor cards change.
  EXPECT_EQ(ExchangeLeaderShopGood(card, Model()), LeaderExchangeResult::AtTopLevel);
  EXPECT_EQ(Model().LeaderCoinNum(), 100);
  EXPECT_EQ(Model().GetLeader(4)->Amount, 2);
  // An exchanged card is no draw: no coins, no history.
  EXPECT_TRUE(Lottery().LeaderRecords().empty());
}

TEST_F(LeaderExchangeTest, TenantExperienceCostsCoinsAndAShortBalanceBuysNothing) {
  const LeaderShopRow experience = LeaderShopReps().GetByPK(2);  // 200 for 15 coins
  // One coin short of two purchases: the first leaves 29 - 15 = 14, which no longer covers 15.
  Model().SetLeaderCoinNum(29);
  const int before = GameDataManager::TotalRenterExp();
  EXPECT_EQ(ExchangeLeaderShopGood(experience, Model()), LeaderExchangeResult::Bought);
  EXPECT_EQ(ExchangeLeaderShopGood(experience, Model()), LeaderExchangeResult::TooDear);
  EXPECT_EQ(Model().LeaderCoinNum(), 14);
  // Measured from the starting value, this shows that the refused purchase added no experience.
  EXPECT_EQ(GameDataManager::TotalRenterExp(), before + 200);
  EXPECT_TRUE(GetLeaderShopCellState(experience, Model()).is_short);
}

using LeaderCardTest = ShopkeepersTest;

// The level is the index of the cards needed next: level 1 with one card reads the second entry
// and shows 1/2. Past the last entry there is nothing to divide by, so the bar is full and says
// Max. There is one star for each entry, filled up to the level.
TEST_F(LeaderCardTest, TheBarAndStarsFollowTheLevel) {
  const LeaderRow row = FindLeaderRow(1);  // [1, 2, 3]
  struct Case {
    int level, exp;
    std::string text;
    float fill;
    int filled;
  };
  for (const Case& c : {Case{0, 0, "0/1", 0, 0}, Case{1, 1, "1/2", 0.5f, 1},
                        Case{2, 1, "1/3", 1 / 3.f, 2}, Case{3, 0, "Max", 1, 3}}) {
    const LeaderCardSlider slider = GetLeaderCardSlider(row, c.level, c.exp);
    EXPECT_EQ(slider.text, c.text);
    EXPECT_FLOAT_EQ(slider.fill, c.fill);
    EXPECT_EQ(GetLeaderCardStars(row, c.level).count, 3);
    EXPECT_EQ(GetLeaderCardStars(row, c.level).filled, c.filled);
  }
  EXPECT_EQ(LeaderLevelNumText(2), "Lv2");
}

TEST_F(LeaderCardTest, ADrawnCardFillsItsBarAndTheUnlockingOneHandsOver) {
  const LeaderRow row = FindLeaderRow(3);  // [2, 2, 3]
  Model().AddLeader(3, 0, LeaderGetType::Debug);
  const LeaderLotteryInfo unlock = Model().AddLeader(3, 0, LeaderGetType::Debug);
  EXPECT_TRUE(IsUnlockJustNow(unlock));
  // The unlocking card resets the exp to 0, so its bar is measured against the level it left: from
  // 1 of 2 to 2 of 2. The next card starts the new level's bar, from 0 to 1 of 2.
  const LeaderScheduleShares full = GetLeaderScheduleShares(unlock, row);
  EXPECT_FLOAT_EQ(full.from, 0.5f);
  EXPECT_FLOAT_EQ(full.to, 1);
  const LeaderLotteryInfo next = Model().AddLeader(3, 0, LeaderGetType::Debug);
  EXPECT_FALSE(IsUnlockJustNow(next));
  EXPECT_FLOAT_EQ(GetLeaderScheduleShares(next, row).from, 0);
  EXPECT_FLOAT_EQ(GetLeaderScheduleShares(next, row).to, 0.5f);
}

// The same shopkeeper reads as working or as busy elsewhere depending on the shop that asks.
// Confirmation depends just on its having a shop, as assigning it would take it away from there.
TEST_F(LeaderCardTest, ChooseAndSoloCardsReadTheShopkeepersState) {
  const LeaderInfo idle{.Id = 1, .Level = 1};
  const LeaderInfo here{.Id = 1, .Level = 1, .FacilityId = 10001};
  EXPECT_EQ(LeaderWorkStateKey(GetLeaderWorkState(idle, 10001)), "LeaderStateIdle");
  EXPECT_EQ(LeaderWorkStateKey(GetLeaderWorkState(here, 10001)), "LeaderStateWorking");
  EXPECT_EQ(LeaderWorkStateKey(GetLeaderWorkState(here, 10005)), "LeaderStateWorkon");
  EXPECT_FALSE(IsTurnOnNeedConfirm(idle));
  EXPECT_TRUE(IsTurnOnNeedConfirm(here));

  // Never drawn: locked, with the get button unless hidden.
  const LeaderSoloLook never = GetLeaderSoloLook(nullptr, false, false);
  EXPECT_FALSE(never.is_unlocked);
  EXPECT_EQ(never.state_colour, 2);
  EXPECT_EQ(never.tips_key, "LeaderTips3");
  EXPECT_TRUE(never.shows_next_buff);
  EXPECT_TRUE(never.shows_get_button);
  EXPECT_FALSE(GetLeaderSoloLook(nullptr, false, true).shows_get_button);
  const LeaderSoloLook top = GetLeaderSoloLook(&here, true, false);
  EXPECT_EQ(top.state_colour, 1);
  EXPECT_EQ(top.buff_tips_key, "LeaderTips5");
  EXPECT_FALSE(top.shows_next_buff);
  EXPECT_FALSE(top.shows_get_button);
  EXPECT_EQ(GetLeaderResultGlow(ELeaderStage::Best).skin, "3");
  EXPECT_EQ(GetLeaderResultGlow(ELeaderStage::Better).figure, "texiao12");
}

using LeaderConfigTest = EngineTest;

// No shopkeeper tables are needed here, so the test uses the engine fixture directly.
TEST_F(LeaderConfigTest, TheLooksHaveAnEntryForEveryStageStateAndFigure) {
  const LeaderConfig& config = GetLeaderConfig();
  for (const auto* by_stage : {&config.BgSprites, &config.BaseSpritesForLottery,
                               &config.ClassifyColors, &config.ClassifyNameOutlineColors}) {
    EXPECT_EQ(by_stage->size(), 3u);
  }
  EXPECT_EQ(config.StateTextColor2.size(), 3u);
  EXPECT_EQ(config.StateBgColor.size(), 2u);
  EXPECT_GE(config.Skeletons.size(), 15u);
  // Index 2 is the last entry and 3 is past the end, where Pick falls back to white. The last
  // colour must differ from white, or the two cases could not be told apart.
  EXPECT_NE(LeaderConfig::Pick(config.ClassifyColors, 2), kWhite);
  EXPECT_EQ(LeaderConfig::Pick(config.ClassifyColors, 3), kWhite);
}

}  // namespace
}  // namespace doorstep
