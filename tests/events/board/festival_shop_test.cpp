// The festival's exchange shop: which offers can be bought, the count that the dialogs allow, a
// purchase whose payment fails granting nothing and the goods that a paid purchase grants; and the
// sign-in week in the festival's skin.

#include <gmock/gmock.h>

#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "events/activities/calendar_fixture.h"
#include "events/activities/sign/panels/activity_sign_ui.h"
#include "events/board/board_calendar.h"
#include "events/board/board_entry.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/festival_exchange_rules.h"
#include "events/board/festival/panels/exchange_dialogs.h"
#include "events/board/festival/panels/exchange_shop_enter_ui.h"
#include "events/board/festival/panels/festival_chess_exchange_shop_ui.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

using chess::ExchangeItem;

// Tests the exchange shop first as bare rules and then in a running game. The rule tests pass
// plain numbers to the chess functions. The fixture's tests enter the festival board, set the
// coins held and tap through the dialogs: a dialog takes the price from the shared balance, grants
// the goods and reports the count. Balances are written straight into the saved values, so a panel
// already open does not learn of them by itself, which some tests rely on.
TEST(FestivalExchangeRulesTest, AnOfferCanBeBoughtWithinItsDayOrUnlessItIsAUniquePieceOwned) {
  struct Case {
    ExchangeItem item;
    // Furniture rows are judged by owned against furniture_buy_count, the others by bought_today
    // against max_count. That is why the piece with 7 bought and a limit of 1 can still be sold.
    int max_count, bought_today, owned, furniture_buy_count;
    bool can;
  };
  const Case cases[] = {
      {ExchangeItem::Coin, 2, 1, 0, 0, true},
      {ExchangeItem::Coin, 2, 2, 0, 0, false},        // the day's two are taken
      {ExchangeItem::Diamond, -1, 500, 0, 0, true},   // no limit
      {ExchangeItem::RenterExp, 0, 0, 0, 0, false},   // a table's mistake: never
      {ExchangeItem::Coin, -3, 0, 0, 0, false},       // likewise
      {ExchangeItem::Furniture, 1, 7, 0, 1, true},    // a piece's row counts no days
      {ExchangeItem::Furniture, -1, 0, 1, 1, false},  // a unique piece, owned
      {ExchangeItem::Furniture, -1, 0, 9, -1, true},  // any number of the others
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chess::CanBuyExchangeOffer(c.item, c.max_count, c.bought_today, c.owned,
                                         c.furniture_buy_count),
              c.can)
        << int(c.item) << " limit " << c.max_count << " bought " << c.bought_today;
  }
  // Of the negative limits only -1 has a meaning, no limit at all.
  EXPECT_TRUE(chess::IsBadLimit(0) && chess::IsBadLimit(-2) && !chess::IsBadLimit(-1));
}

TEST(FestivalExchangeRulesTest, TheCountFieldKeepsWithinOneAndTheMost) {
  // The arguments are the typed text, the count before it and the most allowed. A number outside
  // the range is moved to its nearer end, so 7 becomes 3, while text that is no number leaves the
  // count as it was.
  EXPECT_EQ(chess::CountFromField("7", 1, 3), 3);
  EXPECT_EQ(chess::CountFromField("0", 2, 3), 1);
  EXPECT_EQ(chess::CountFromField("-4", 2, 3), 1);
  EXPECT_EQ(chess::CountFromField("", 2, 3), 2);
  EXPECT_EQ(chess::CountFromField("x", 2, 3), 2);
  // The value does not fit a 32-bit int. It is treated like unreadable text and keeps 2; it is not
  // cut down to 99.
  EXPECT_EQ(chess::CountFromField("99999999999", 2, 99), 2) << "no whole number keeps the count";
  // The arguments are the limit and the count already taken. With 1 and 0 one is left and with 5
  // and 5 none, so there is no count to choose; 5 and 2 leave three.
  EXPECT_TRUE(chess::SellsOneAtATime(1, 0));
  EXPECT_TRUE(chess::SellsOneAtATime(-1, 3)) << "an unlimited row sells one at a time";
  EXPECT_TRUE(chess::SellsOneAtATime(5, 5));
  EXPECT_FALSE(chess::SellsOneAtATime(5, 2));
}

TEST(FestivalExchangeRulesTest, TheFlightEndsOnTheEntryInTwentyFivePoints) {
  const std::vector<Vec2> path = chess::GetCubicBeizerList({300, -800}, {0, -400}, {0, 0}, 25);
  ASSERT_EQ(path.size(), 25u);
  // The comparison is exact, so the last point has to be the target itself and not merely near it,
  // or the coin would stop beside the entry.
  EXPECT_EQ(path.back(), Vec2(0, 0));
  EXPECT_NE(path.front(), Vec2(300, -800)) << "the start is not among them";
  // Halfway, the three points weigh 1/4, 1/2 and 1/4: x is 300/4 = 75, and y is -800/4 - 400/2 =
  // -400.
  const Vec2 middle = chess::CalculateCubicBezierPoint(0.5f, {300, -800}, {0, -400}, {0, 0});
  EXPECT_FLOAT_EQ(middle.x, 75);
  EXPECT_FLOAT_EQ(middle.y, -400);
}

// Starts each test on the festival's board with the main panel up, since the shop is reached from
// an entry on that panel.
class FestivalShopTest : public CalendarTest {
 protected:
  void SetUp() override {
    // The map and the rule are served before the game starts, so that its first reading of the
    // calendar already finds the festival.
    ServeFile("chessFestivalData_Chinese.json", ShippedFile("chessFestivalData_Chinese.json"));
    Serve(kFestivalBoardRule);
    StartAt(DateTime(2027, 1, 4, 10));
    EnterChessScene();
    Play("wait-for ChessMainUI 10 \n wait 1");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to look for a
    // shop on a plain board.
    ASSERT_TRUE(ChessDataServer::Instance()->IsFestival());
  }

  static void SetFestivalCoins(int coins) { GameDataManager::FestivalCoin.Set(coins); }

  void OpenShop() {
    Play("tap ChessMainUI/ExChangeShopEnter \n wait-for FestivalChessExchangeShopUI 2 \n wait 0.5");
  }

  static Ref<FestivalChessExchangeShopItemUI> Row(int index) {
    return FestivalChessExchangeShopUI::Instance()->Rows().at(size_t(index));
  }
};

// Coins from a square fly to the entry, which counts them up one at a time as they land, shows
// "+3" for a second and then the new total.
TEST_F(FestivalShopTest, CoinsFlyToTheEntryAndAreCountedUpAsTheyLand) {
  SetFestivalCoins(10);
  const Ref<ExChangeShopEnterUI> entry = ExChangeShopEnterUI::Instance();
  // Setting the balance does not touch the entry, so it is refreshed to show 10 before the coins
  // set off.
  entry->RefreshTokenCount();
  ChessDataServer::Instance()->AddFestivalCoinWithEffect(Vec2(1, 1), 3);
  // The balance is credited at once, 10 + 3 = 13, and only the number on the entry waits for the
  // flight. Leaving the board halfway would therefore lose nothing.
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 13);
  EXPECT_EQ(entry->ShownCount(), "10") << "counted as they land, not before";
  Play("wait 0.3");
  EXPECT_TRUE(Find("ChessMainUI/ExChangeShopEnter/FestivalCoinFly")) << "on its way";
  // Counted from the start, the coins are still flying at 0.3 s, "+3" shows at 0.7 s, the total
  // reads 13 by 1.15 s and "+3" is gone by 1.75 s. Changing the flight or tick times means
  // changing these waits too.
  Play("wait 0.4");
  EXPECT_TRUE(entry->AddCountShown());
  EXPECT_EQ(Find("ChessMainUI/ExChangeShopEnter/Text_AddCount")->Get<Text>()->PlainContent(), "+3");
  Play("wait 0.45");
  EXPECT_EQ(entry->ShownCount(), "13") << "three ticks within 0.4 s";
  Play("wait 0.6");
  EXPECT_FALSE(entry->AddCountShown());
  EXPECT_EQ(entry->ShownCount(), "13");
}

// The dialog reads the balance as it opens; a balance that falls short before the tap on buy
// must not give the goods away.
TEST_F(FestivalShopTest, APurchaseWhosePaymentFailsGrantsNothing) {
  SetFestivalCoins(100);
  OpenShop();
  // Coins are kept for each scene, and the exchange pays into the scene with the highest ID, so
  // that is the balance to watch.
  const float coins = Wallet::Instance().GetCoin(GameDataManager::GetMaxSceneID());
  Play(
      "tap FestivalChessExchangeShopUI/Content/*[0] \n wait-for ExchangeCoinAndDiamond/buyButton "
      "2");
  // The dialog opened with 100 and still offers the purchase, so the tap reaches the payment
  // itself, which then fails with 5 held.
  SetFestivalCoins(5);
  Play("tap ExchangeCoinAndDiamond/buyButton \n wait 0.5");
  EXPECT_FALSE(ExchangeCoinAndDiamond::InstanceIsActive());
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 5);
  EXPECT_FLOAT_EQ(Wallet::Instance().GetCoin(GameDataManager::GetMaxSceneID()), coins);
  // A failed payment must not use up the day's allowance either.
  EXPECT_EQ(ChessDataServer::Instance()->GetBuyCount(Row(0)->Id()), 0);

  SetFestivalCoins(100);
  // The furniture dialog has a payment path of its own, so it gets the same check. Row 4 sells
  // piece 35.
  Play("tap FestivalChessExchangeShopUI/Content/*[4] \n wait-for FurnitureDescriptionAndBuyUI 2");
  SetFestivalCoins(5);
  Play("tap FurnitureDescriptionAndBuyUI/ButtonBuy \n wait 0.5");
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(35), 0);
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 5);
  EXPECT_FALSE(Object::FindInScene("SecondConfirmUI")) << "no word of a purchase";
}

TEST_F(FestivalShopTest, TheExchangeDialogSellsWhatTheDayStillAllows) {
  SetFestivalCoins(100);
  int bought = 0;
  const Ref<ExchangeCoinAndDiamond> dialog = ExchangeCoinAndDiamond::Instance();
  // One unit is 100 coins for 20 festival coins, with two of the day's five already bought. Three
  // units thus cost 60 and bring 300. The callback writes to bought by reference, so that variable
  // has to outlive the purchase.
  dialog->InitUI(
      ERewardType::Coin, 100, 20, 2, 5, [&bought](int count) { bought = count; }, 0);
  Play("wait 0.5");
  // The field is looked up at each call, so the lambda still serves after the dialog has been
  // opened again.
  const auto field = [] { return Find("ExchangeCoinAndDiamond/CountField")->Get<InputField>(); };
  const auto text = [](std::string_view target) {
    return Find(std::string(target))->Get<Text>()->PlainContent();
  };
  field()->SetContent("7");
  EXPECT_EQ(field()->Content(), "3") << "five a day, two taken";
  EXPECT_TRUE(Find("ExchangeCoinAndDiamond/ButtonAddDisable")->ActiveSelf());
  field()->SetContent("0");
  EXPECT_EQ(field()->Content(), "1");
  EXPECT_TRUE(Find("ExchangeCoinAndDiamond/ButtonReduceDisable")->ActiveSelf());
  field()->SetContent("3");
  EXPECT_EQ(text("ExchangeCoinAndDiamond/buyButton/Price"), "60");
  const float coins = Wallet::Instance().GetCoin(GameDataManager::GetMaxSceneID());
  Play("tap ExchangeCoinAndDiamond/buyButton \n wait 0.5");
  EXPECT_EQ(bought, 3);
  // 100 held less 3 times 20 leaves 40.
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 40);
  EXPECT_FLOAT_EQ(Wallet::Instance().GetCoin(GameDataManager::GetMaxSceneID()), coins + 300);

  // Thirty a piece with fifty held: one can be bought, two cannot.
  SetFestivalCoins(50);
  // None of the five is taken yet, so the day would allow two. Only the balance stands in the way:
  // 30 is within the 50 held, 60 is not.
  ExchangeCoinAndDiamond::Instance()->InitUI(ERewardType::Diamond, 1, 30, 0, 5, {}, 0);
  Play("wait 0.5");
  EXPECT_TRUE(ExchangeCoinAndDiamond::Instance()->BuyShown());
  field()->SetContent("2");
  EXPECT_FALSE(ExchangeCoinAndDiamond::Instance()->BuyShown());
  // The price moves to the other button and still follows the count, so the player sees what is
  // lacking.
  EXPECT_EQ(text("ExchangeCoinAndDiamond/canNotbuyButton/Price"), "60");
  ExchangeCoinAndDiamond::Instance()->Close();
  Play("wait 0.5");

  // No limit: one at a time, and the limit's words take -1 and today's count.
  ExchangeCoinAndDiamond::Instance()->InitUI(ERewardType::Flower, 200, 12, 4, -1, {}, 0);
  Play("wait 0.5");
  // With a single unit to sell there is nothing to choose, and the whole count control is hidden.
  EXPECT_FALSE(ExchangeCoinAndDiamond::Instance()->GetObject().Search("CountGO")->ActiveSelf());
  EXPECT_EQ(text("ExchangeCoinAndDiamond/Des"), Tr("FestivalShopItemLimitCount", -1, 4));
}

TEST_F(FestivalShopTest, AUniquePieceIsSoldOneAtATimeAndThenReadsAsOwned) {
  // Enough for both purchases: the unique piece takes 50 and leaves 150, then four of the other at
  // 30 each take 120 and leave 30.
  SetFestivalCoins(200);
  OpenShop();
  Play("tap FestivalChessExchangeShopUI/Content/*[5] \n wait-for FurnitureDescriptionAndBuyUI 2");
  const Ref<InputField> field = Find("FurnitureDescriptionAndBuyUI/CountField")->Get<InputField>();
  field->SetContent("4");
  EXPECT_EQ(field->Content(), "1");
  const Object& dialog = FurnitureDescriptionAndBuyUI::Instance()->GetObject();
  // Both looks of each button must be hidden. Hiding only the active one would leave its greyed
  // twin on show.
  for (const char* part :
       {"ButtonAdd", "ButtonAddDisable", "ButtonReduce", "ButtonReduceDisable"}) {
    EXPECT_FALSE(dialog.Search(part)->ActiveSelf()) << part;
  }
  // The confirm panel that follows a purchase is tapped away so that the next tap can reach the
  // shop.
  Play("tap FurnitureDescriptionAndBuyUI/ButtonBuy \n wait 0.5 \n tap SecondConfirmUI/Confirm");
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(59), 1);
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 150);
  // The 150 coins left would pay for another, so it is ownership that closes the row.
  EXPECT_FALSE(Row(5)->CanBuy());
  EXPECT_EQ(Find("FestivalChessExchangeShopUI/Content/*[5]/Got")->Get<Text>()->PlainContent(),
            Tr("Build_Owend"));

  // Any number of a piece that is not unique, four at once.
  Play("tap FestivalChessExchangeShopUI/Content/*[4] \n wait-for FurnitureDescriptionAndBuyUI 2");
  Find("FurnitureDescriptionAndBuyUI/CountField")->Get<InputField>()->SetContent("4");
  Play("tap FurnitureDescriptionAndBuyUI/ButtonBuy \n wait 0.5 \n tap SecondConfirmUI/Confirm");
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(35), 4);
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 30);
  EXPECT_TRUE(Row(4)->CanBuy());
}

// Any token type but 0 pays in the Christmas activity's coins.
TEST_F(FestivalShopTest, TheFurnitureDialogCanBePaidInChristmasCoins) {
  GameDataManager::ChristmasCoinNum.Set(120);
  // Piece 35 at 25 coins, with the token type left at its default, which is not 0. Four cost 100
  // of the 120 held and leave 20.
  FurnitureDescriptionAndBuyUI::Instance()->InitUI(35, 25);
  Play("wait 0.5");
  Find("FurnitureDescriptionAndBuyUI/CountField")->Get<InputField>()->SetContent("4");
  EXPECT_EQ(Find("FurnitureDescriptionAndBuyUI/ButtonBuy/Price")->Get<Text>()->PlainContent(),
            "100");
  Play("tap FurnitureDescriptionAndBuyUI/ButtonBuy \n wait 0.5 \n tap SecondConfirmUI/Confirm");
  EXPECT_EQ(GameDataManager::ChristmasCoinNum(), 20);
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(35), 4);
  EXPECT_EQ(ChessDataServer::FestivalCoin(), 0) << "the festival's coins are not touched";
}

// The sign-in panel of a festival's week wears the festival's skin; opened again for a plain week
// it has its own look back.
TEST_F(FestivalShopTest, TheSignInWeekWearsTheFestivalsSkinAndThePlainWeekItsOwn) {
  // The board's own activity info already names the festival, so a copy with its type changed
  // stands in for a sign-in week without serving another calendar.
  CloudActivityInfo week = ChessDataServer::Instance()->Info();
  week.Type = CloudActivityType::SevenSign;
  const Ref<ActivitySignUI> panel = ActivitySignUI::Instance();
  panel->Open(week);
  Play("wait 0.5");
  const Object& root = panel->GetObject();
  const auto title = [&root] { return root.Search("TitleTab/Title")->Get<Text>()->PlainContent(); };
  EXPECT_EQ(title(), Tr("FestivalSign_Title"));
  EXPECT_TRUE(root.Search("Trans_Decorate/Decorate1")->ActiveSelf());
  EXPECT_TRUE(root.Search("Trans_Decorate/Decorate2")->ActiveSelf());
  EXPECT_EQ(root.Search("Day7/TransFx")->ChildCount(), 1);
  EXPECT_EQ(root.Search("Day1/TransFx")->ChildCount(), 0) << "only the last day glows";

  // The festival's name alone decides the look. The same panel is opened again without being
  // closed, so this opening has to undo all that the first one put on.
  week.Festival.clear();
  panel->Open(week);
  Play("wait 0.5");
  EXPECT_EQ(title(), Tr("ActivitySignUI_Title"));
  EXPECT_FALSE(root.Search("Trans_Decorate/Decorate1")->ActiveSelf());
  // A removed glow may still be listed among the children until it is destroyed, so each one is
  // checked for being marked, not the list for being empty.
  for (const Ref<Object>& glow : root.Search("Day7/TransFx")->Children()) {
    EXPECT_TRUE(glow->Doomed());
  }
}

}  // namespace
}  // namespace doorstep
