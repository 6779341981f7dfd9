/*
 * Checks the rules of drawing against the small cast's tables: how cards become levels, which pool
 * a draw uses, when an elite is due, and what draws pay and cost. A draw is sent to the root as a
 * command; it changes the model, queues a result to be read in order, and adds to the batch's sums
 * and the history. The count towards an elite lives in the lottery model and runs on from one
 * batch to the next. The free video draws are counted by server day.
 */
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "facilities/shopkeepers/shopkeepers_fixture.h"
#include "save/values/balances.h"

namespace doorstep {
namespace {

using LeaderDrawsTest = ShopkeepersTest;

// Exp counts cards within the current level and restarts at 0 when a level is gained, so a
// level-up and an exp of 0 go together here.
TEST_F(LeaderDrawsTest, CardsRaiseOneLevelAtATimeAndAtTheTopGiveOnlyCoins) {
  // [1, 2, 3]: the first card unlocks, two more make level 2, three more the top.
  const std::vector<std::pair<int, int>> expected = {{1, 0}, {1, 1}, {2, 0},
                                                     {2, 1}, {2, 2}, {3, 0}};
  for (const auto& [level, exp] : expected) {
    const LeaderLotteryInfo info = Model().AddLeader(1, 1, LeaderGetType::Dianmond);
    EXPECT_EQ(std::pair(info.newLevel, info.newExp), std::pair(level, exp));
    EXPECT_EQ(info.IsLevelUp, exp == 0);
  }
  EXPECT_TRUE(Model().IsLeaderMaxLv(1));
  const LeaderLotteryInfo extra = Model().AddLeader(1, 5, LeaderGetType::Dianmond);
  EXPECT_TRUE(extra.isMaxAlready);
  EXPECT_FALSE(extra.IsLevelUp);
  EXPECT_EQ(Model().GetLeader(1)->Amount, 6);
  EXPECT_EQ(Model().GetLeader(1)->Exp, 0);
  // Six cards paid 1 coin each and the extra one paid 5, though it changed neither the amount nor
  // the exp.
  EXPECT_EQ(Model().LeaderCoinNum(), 11);
  EXPECT_EQ(Model().GetLeaderBuff(1, false), std::pair(ELeaderBuff::IncomeAdd, 12));
}

// The first pool holds just 3. One card leaves it at level 0, so the second draw still uses that
// pool and brings the card that unlocks it.
TEST_F(LeaderDrawsTest, FragmentsAloneLeaveTheFirstPoolAndNothingComplete) {
  // 3 needs two cards to unlock, so after one draw the player holds only fragments.
  Root().SendCommand(GainLeaderCommond(LeaderGetType::Ads));
  Root().SendCommand(GainLeaderCommond(LeaderGetType::Ads));
  EXPECT_EQ(Model().GetLeader(3)->Level, 1);
  EXPECT_EQ(Model().GetLeader(3)->Amount, 2);
  EXPECT_EQ(Lottery().NotBestTime, 0);  // the first pool neither reads nor counts it

  Model().ClearLeaderById(3);
  Model().AddLeader(3, 0, LeaderGetType::Debug);
  // An entry at level 0 still counts as empty, and is listed only when locked ones are asked for
  // too. Its present buff is 0 and its next one is the first value, 60.
  EXPECT_TRUE(Model().IsLeaderEmpty());
  EXPECT_FALSE(Model().GetLeadersByClassify(EFacilityClassify::FoodFruit, true));
  EXPECT_EQ(Model().GetLeadersByClassify(EFacilityClassify::FoodFruit, false)->size(), 1u);
  EXPECT_EQ(Model().GetLeaderBuff(3, false).second, 0);
  EXPECT_EQ(Model().GetLeaderBuff(3, true).second, 60);
}

TEST_F(LeaderDrawsTest, TheTenthDrawWithoutAnEliteIsOneAndTheCountSpansBatches) {
  Model().AddLeader(1, 0, LeaderGetType::Debug);  // past the first pool
  std::vector<ELeaderStage> stages;
  for (int i = 0; i < 25; ++i) {
    Root().SendCommand(GainLeaderCommond(LeaderGetType::Dianmond));
    // Reading one result after each draw keeps the stages in the order they were drawn.
    stages.push_back(Lottery().GetNextLeaderLotteryInfo()->Stage);
  }
  // The weights never give an elite by chance: only the pity does, on every tenth.
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(stages[i] == ELeaderStage::Best, i % 10 == 9) << i;
  }
  // The elites fell on the 10th and 20th draws, and the five since then are counted, so the fifth
  // draw below is the next one due.
  EXPECT_EQ(Lottery().NotBestTime, 5);
  // Shopkeepers at the top stay in the pool, and pay the top level's coins: four ordinary cards,
  // then the pity's elite.
  Top(1);
  Top(2);
  Top(4);
  // What the 25 draws paid depends on which cards came, so the test compares the difference and
  // not a fixed total.
  const int coins = Model().LeaderCoinNum();
  for (int i = 0; i < 5; ++i) Root().SendCommand(GainLeaderCommond(LeaderGetType::Dianmond));
  EXPECT_EQ(Model().LeaderCoinNum() - coins, 4 * 5 + 50);
}

TEST_F(LeaderDrawsTest, ABatchSumsEachShopkeepersCardsAndTheHistoryRecordsEach) {
  Model().AddLeader(1, 0, LeaderGetType::Debug);
  Top(2);  // 1 and 2 are the only ordinary ones
  // Nine draws stay one short of the elite due on the tenth, so none but 1 and 2 can come up.
  for (int i = 0; i < 9; ++i) Root().SendCommand(GainLeaderCommond(LeaderGetType::Leader_Token));
  int cards = 0;
  int coins = 0;
  for (const LeaderLotteryResultInfo& result : Lottery().GetLotteryResult()) {
    cards += result.ChipNum;
    coins += result.LeaderCoinNum;
    EXPECT_EQ(result.LeaderCoinNum, result.ChipNum * (result.Id == 2 ? 5 : 1)) << result.Id;
  }
  EXPECT_EQ(cards, 9);
  EXPECT_TRUE(Lottery().IsMoreThenOneResult());
  ASSERT_EQ(Lottery().LeaderRecords().size(), 9u);
  int recorded = 0;
  for (const LeaderRecordInfo& record : Lottery().LeaderRecords()) {
    recorded += record.C2;
    EXPECT_EQ(record.C1, record.Id == 2 ? 0 : 1);
  }
  EXPECT_EQ(recorded, coins);
  // Clearing empties both the queue of single results and the batch's sums.
  Lottery().ClearLotteryInfo();
  EXPECT_FALSE(Lottery().GetNextLeaderLotteryInfo());
  EXPECT_TRUE(Lottery().GetLotteryResult().empty());
}

// The first flag chooses diamonds over tokens and the second ten draws over one. With 269 diamonds
// a single draw at 30 is possible, but ten at 270 are one diamond short.
TEST_F(LeaderDrawsTest, DrawsCostDiamondsOrTokens) {
  LeaderLotterySystem& draws = Draws();
  EXPECT_EQ(std::tuple(draws.CostNum, draws.CostNum10, draws.CostDaibiNum, draws.CostDaibiNum10),
            std::tuple(30, 270, 1, 10));
  GameDataManager::Diamond.Set(269);
  GameDataManager::TotalLeaderDB.Set(10);
  EXPECT_TRUE(draws.IsResourceEnough(true, false));
  EXPECT_FALSE(draws.IsResourceEnough(true, true));
  EXPECT_TRUE(draws.IsResourceEnough(false, true));
  EXPECT_TRUE(draws.UseResource(true, false));
  EXPECT_EQ(GameDataManager::Diamond(), 239);
  // A false result does not mean that nothing was paid: this call spends the ten tokens, as the
  // next check shows.
  EXPECT_FALSE(draws.UseResource(false, true));
  EXPECT_EQ(draws.GetDBNum(), 0);
  EXPECT_FALSE(draws.IsResourceEnough(false, false));
}

TEST_F(LeaderDrawsTest, TheVideoDrawsStartAgainOnANewServerDay) {
  Vals::Instance().debug_mod = true;  // so the test's server time holds
  TimeManager& clock = TimeManager::Instance();
  clock.SetTestServerTime("2027-01-04 23:00:00");
  Lottery().CheckNewDay();
  // The day is kept as one number, here 2027 * 1000 + 4 for 4 January.
  EXPECT_EQ(Lottery().VideoForGetLeaderTime(), 2027004);
  for (int i = 0; i < 5; ++i) Lottery().AddVideoGetLeaderTodayCount();
  EXPECT_FALSE(Lottery().IsCanGetVideoToday());
  Lottery().CheckNewDay();  // the same day
  EXPECT_EQ(Lottery().VideoTodayRemainCount(), 0);
  clock.SetTestServerTime("2027-01-05 00:10:00");
  Lottery().CheckNewDay();
  // Just 70 minutes have passed, but the date has changed, and that is what gives the five draws
  // back.
  EXPECT_EQ(Lottery().VideoTodayRemainCount(), 5);
}

}  // namespace
}  // namespace doorstep
