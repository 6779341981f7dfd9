// The board's state in a running district, on the server's calendar: twelve dice a server day,
// once, even while the board is only announced and across midnight under the game; a new window
// starts a fresh board on the other map; the map kept when the server's next one cannot be
// played; and the reward lists paid.

#include <gmock/gmock.h>

#include "core/wallet/wallet.h"
#include "economy/rewards/grant_rewards.h"
#include "events/activities/calendar_fixture.h"
#include "events/board/board_calendar.h"
#include "events/board/chess_data_server.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "save/values/minigames.h"

namespace doorstep {
namespace {

class ChessDataServerTest : public CalendarTest {
 protected:
  void ServeBoard() {
    ServeMap(ShippedFile("chessData_Chinese.json"));
    Serve(kBoardRule);
  }

  void ServeMap(std::string_view text) { ServeFile("chessData_Chinese.json", text); }

  static int Dice() { return GameDataManager::NumDice(); }
};

TEST_F(ChessDataServerTest, TwelveDiceADayOnceAndANewWindowStartsAFreshBoard) {
  ServeBoard();
  StartAt(DateTime(2027, 1, 3, 10));
  EXPECT_EQ(Dice(), 12) << "the twelve come while the board is only announced";
  EXPECT_EQ(GameDataManager::MapID(), 2) << "the first board ever met plays the second map";
  EXPECT_EQ(GameDataManager::LastResetDiceTime(), 2027003);

  RestartAt(DateTime(2027, 1, 4, 10));
  EXPECT_EQ(Dice(), 24) << "dice left over carry over";
  GameDataManager::NumDice.Set(5);
  GameDataManager::ExtraNumDice.Set(7);
  RestartAt(DateTime(2027, 1, 4, 15));
  EXPECT_EQ(Dice(), 5) << "once a day";
  EXPECT_EQ(GameDataManager::ExtraNumDice(), 7);

  // Midnight under the game: the calendar builds its list again, and the day's twelve come once.
  RestartAt(DateTime(2027, 1, 4, 23, 59, 0));
  Play("wait 90");
  EXPECT_EQ(Dice(), 17);
  EXPECT_EQ(GameDataManager::ExtraNumDice(), 0);
  EXPECT_EQ(GameDataManager::LastResetDiceTime(), 2027005);
  Play("wait 30");
  EXPECT_EQ(Dice(), 17);

  ChessDataServer::SetCurrIndex(9);
  GameDataManager::FestivalCoin.Set(4);
  ChessDataServer::AddFestivalCoinGotOnMap(1);
  ChessDataServer::AddFestivalCoinGotOnMap(5);
  EXPECT_EQ(GameDataManager::FestivalCoinsGot(), "1,5");
  EXPECT_THAT(ChessDataServer::GetListFestivalCoinsGot(), testing::ElementsAre(1, 5));
  ChessDataServer::Instance()->SetBuyTime(3);
  ChessDataServer::Instance()->AddBuyCount(3, 2);

  // The next window's key: dice, square, coins, counters and the map in turn start afresh.
  RestartAt(DateTime(2027, 1, 18, 10));
  EXPECT_EQ(GameDataManager::CurChessKey(), "Chess&2027-01-18 00:00:00&2027-01-24 23:59:59");
  EXPECT_EQ(Dice(), 12);
  EXPECT_EQ(ChessDataServer::CurrIndex(), 0);
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 0);
  EXPECT_EQ(GameDataManager::FestivalCoinsGot(), "");
  EXPECT_EQ(GameDataManager::ShopItemBuyCountFlag(), "");
  EXPECT_EQ(ChessDataServer::Instance()->GetBuyCount(3), 0);
  EXPECT_EQ(GameDataManager::MapID(), 1);
}

TEST_F(ChessDataServerTest, AMapThatCannotBePlayedLeavesTheLastOne) {
  ServeMap(R"({"grids": [{"type": 0}]})");
  Serve(kBoardRule);
  StartAt(DateTime(2027, 1, 4, 10));
  EXPECT_FALSE(ChessDataServer::Instance()->Map()) << "no map yet, and no fault";

  ServeMap(ShippedFile("chessData_Chinese.json"));
  CloudActivityManager::Instance()->RefreshActivies();
  Play("wait 2");
  const chess::MapData* map = ChessDataServer::Instance()->Map();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->grids.size(), chess::kSquares);

  for (const char* body : {"not json", "{}", R"({"grids": [], "events": 4})"}) {
    ServeMap(body);
    CloudActivityManager::Instance()->RefreshActivies();
    Play("wait 2");
    ASSERT_TRUE(ChessDataServer::Instance()->Map()) << body;
    EXPECT_EQ(ChessDataServer::Instance()->Map()->grids.size(), chess::kSquares) << body;
  }
}

TEST_F(ChessDataServerTest, RewardListsPayEachKind) {
  ServeBoard();
  StartAt(DateTime(2027, 1, 4, 10));
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  board->SetIncomePerMinute(250);
  std::vector<int> moves;
  board->AddListenerOnGetRewardMove([&moves](int squares) { moves.push_back(squares); });
  Wallet& wallet = Wallet::Instance();
  wallet.SetCoin(1000);
  const int diamonds = wallet.GetDiamond();
  GameDataManager::NumDice.Set(1);
  GameDataManager::FestivalCoin.Set(9);

  using chess::RewardData;
  board->GetReward({RewardData{0, 3}, RewardData{1, 5}, RewardData{5, -3}, RewardData{6, 3}}, {});
  EXPECT_FLOAT_EQ(wallet.GetCoin(), 1750) << "three minutes of 250";
  EXPECT_EQ(wallet.GetDiamond(), diamonds + 5);
  EXPECT_EQ(Dice(), 0) << "never below 0";
  EXPECT_THAT(moves, testing::ElementsAre(3));

  board->GetReward({RewardData{0, -200}, RewardData{0, 0}, RewardData{7, 2}, RewardData{42, 9}},
                   {});
  EXPECT_FLOAT_EQ(wallet.GetCoin(), 1550) << "a loss counts whole coins";
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 11);
  EXPECT_FALSE(board->AddFestivalCoin(-12, "redeem"));
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 11);
  board->GetReward({}, {});

  // The shared reward lists give dice and festival coins too.
  GrantRewardsAtOnce({{RewardType::ChessDice, 4}, {RewardType::FestivalCoin, 3}}, "signin");
  Play("wait 2");
  EXPECT_EQ(Dice(), 4);
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 14);
}

}  // namespace
}  // namespace doorstep
