// The two banks: their arithmetic, then each played by taps within its daily limit.

#include <limits>

#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/bank/bank_rules.h"
#include "economy/bank/panels/bank_ui.h"
#include "economy/bank/panels/bank_ui_for_scene.h"
#include "platform/base/strings.h"
#include "platform/canvas/input_field.h"
#include "save/values/balances.h"
#include "save/values/decoration.h"
#include "support/district_test.h"
#include "support/panel_shots.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// The decoration bank with three districts' rows, as the editor opens it.
DOORSTEP_PANEL_SHOT(BankUI, {"BankUI",
                             "BankUI",
                             "wait 0.6",
                             [] { BankUI::Instance()->InitBank(false); },
                             {{"GetMaxSceneIDKey", 3},
                              {"scene1Coin", 1234.56f},
                              {"scene2Coin", 150000},
                              {"scene3Coin", 90}}});

// The scene bank, on Neon Heights' coin button.
DOORSTEP_PANEL_SHOT(BankUIForScene, {"BankUIForScene",
                                     "BankUIForScene",
                                     "wait 1 \n tap MainUI/AddCoin",
                                     {},
                                     {{"bFirstEnterGame", 1},
                                      {"GuideInfo", -1},
                                      {"CurrentSceneID", 2},
                                      {"GetMaxSceneIDKey", 2},
                                      {"scene2open_zone_id", 6},
                                      {"Sleepless_CityPowerGuide", 1},
                                      {"scene1Coin", 1000000.5f}},
                                     "Scene2_new"});

TEST(BankRulesTest, TheFieldReadsDigitsAndNeverOverflows) {
  const struct {
    std::string_view text;
    int amount;
  } cases[] = {{"", 0},
               {"0", 0},
               {"20", 20},
               {"123456789", 123456789},
               {"99999999999", std::numeric_limits<int>::max()},
               {"12a", 12}};
  for (const auto& c : cases) EXPECT_EQ(ParseExchangeAmount(c.text), c.amount) << c.text;
}

TEST(BankRulesTest, WhatIsTypedIsCutToWhatTheDayLeaves) {
  const struct {
    int typed, limit, bought, amount;
  } cases[] = {{50, 500, 480, 20}, {50, 500, 0, 50},  {7, 500, 500, 0},
               {-3, 500, 0, 0},    {10, 500, 600, 0}, {123456789, 20000, 0, 20000}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClampExchange(c.typed, c.limit, c.bought), c.amount)
        << c.typed << " of " << c.limit << " after " << c.bought;
  }
  // The price of the most that can be typed does not wrap.
  EXPECT_EQ(ExchangePrice(std::numeric_limits<int>::max(), 200), int64_t{429496729400});
}

TEST(BankRulesTest, TheChecksGoInTheirOrder) {
  EXPECT_EQ(CheckExchange(500, 500, 0, 0), ExchangeCheck::kLimitReached);
  EXPECT_EQ(CheckExchange(500, 500, 1000, 10), ExchangeCheck::kLimitReached);
  EXPECT_EQ(CheckExchange(500, 0, 0, 10), ExchangeCheck::kNothingToBuy);
  EXPECT_EQ(CheckExchange(500, 0, 1000, 999), ExchangeCheck::kTooDear);
  EXPECT_EQ(CheckExchange(500, 0, 1000, 1000), ExchangeCheck::kOk);
}

// Three districts unlocked; coins in each, as the editor would find them.
class BankTest : public DistrictTest {
 protected:
  BankTest() {
    options_.prefs = {{"GetMaxSceneIDKey", 3},
                      {"scene1Coin", 1234.56f},
                      {"scene2Coin", 150000},
                      {"scene3Coin", 90},
                      {"DecorationCoin", 200}};
  }

  static Ref<BankItemUI> Row(int district) {
    return BankUI::Instance()->AllBankData()[size_t(district - 1)];
  }
  static Ref<InputField> Field(std::string_view row) {
    return Find(Concat(row, "/ExchangeInputField"))->Get<InputField>();
  }
  bool Tells(std::string_view key) {
    return FailureOf(Concat("wait-for \"text:", Tr(key), "\" 0")).empty();
  }
  // Types into a row's field and ends the edit, as a player does.
  void Type(std::string_view row, std::string_view amount) {
    Play(Concat("tap ", row, "/ExchangeInputField \n type \"", amount, "\\n\" \n wait 0.2"));
  }
  void OpenDecorationBank() {
    BankUI::Instance()->InitBank(false);
    Play("wait-for BankUI \n wait 0.6");
  }
  static int DecorationCoins() { return BackpackLocalData::DecorationCoin(); }
};

TEST_F(BankTest, ARowForEachDistrictUnlockedAndTheFractionDropped) {
  Start();
  OpenDecorationBank();
  EXPECT_TRUE(Row(1)->GetObject().ActiveSelf() && Row(2)->GetObject().ActiveSelf() &&
              Row(3)->GetObject().ActiveSelf());
  EXPECT_FALSE(Row(4)->GetObject().ActiveSelf());
  Type("BankItemUI1", "3");
  Play("tap BankItemUI1/ComfirmBtn \n wait 0.2");
  EXPECT_EQ(DecorationCoins(), 203);
  EXPECT_EQ(Wallet::Instance().GetCoin(1), 634) << "1234.56 less 600, the fraction dropped";
  EXPECT_TRUE(Tells("BankUI_Tip3"));
}

TEST_F(BankTest, UpToTheLimitThenRefusedUntilTheNextServerDay) {
  Start();
  OpenDecorationBank();
  // 600 is more than the day allows: the field shows the 500 left, priced.
  Type("BankItemUI2", "600");
  EXPECT_EQ(Field("BankItemUI2")->Content(), "500");
  EXPECT_EQ(Row(2)->NeedCoin(), 100000);
  Play("tap BankItemUI2/ComfirmBtn \n wait 0.2");
  EXPECT_EQ(DecorationCoins(), 700);
  EXPECT_EQ(Wallet::Instance().GetCoin(2), 50000);
  EXPECT_EQ(BackpackLocalData::GetExchangeDailyCount(2), 500);

  // The limit is used up: an edit says so, and so does the confirm; nothing moves.
  Play("wait 3");
  Type("BankItemUI2", "1");
  EXPECT_EQ(Field("BankItemUI2")->Content(), "");
  EXPECT_TRUE(Tells("BankUI_Tip"));
  Play("wait 3 \n tap BankItemUI2/ComfirmBtn \n wait 0.2");
  EXPECT_TRUE(Tells("BankUI_Tip"));
  EXPECT_EQ(DecorationCoins(), 700);
  EXPECT_EQ(Wallet::Instance().GetCoin(2), 50000);
  // Another district's limit is its own.
  Type("BankItemUI1", "1");
  EXPECT_EQ(Field("BankItemUI1")->Content(), "1");

  // The next day by the server's clock, the count starts again.
  Play("tap BankUI/Close \n wait 0.5 \n away 86400 \n wait 2");
  OpenDecorationBank();
  Type("BankItemUI2", "100");
  Play("tap BankItemUI2/ComfirmBtn \n wait 0.2");
  EXPECT_EQ(DecorationCoins(), 800);
  EXPECT_EQ(Wallet::Instance().GetCoin(2), 30000);
  EXPECT_EQ(BackpackLocalData::GetExchangeDailyCount(2), 100);
}

TEST_F(BankTest, APriceAboveTheBalanceIsRedAndRefused) {
  Start();
  OpenDecorationBank();
  Type("BankItemUI3", "1");  // 200 of district 3's 90 coins
  EXPECT_EQ(Find("BankItemUI3/ShowNeedCoin")->Get<Text>()->GetColor(), Color::Rgb(0xC32B30));
  EXPECT_FALSE(Find("BankItemUI3/ComfirmBtn")->Get<Button>()->Interactable());
  // Pressed anyway, as a second finger could: refused, and nothing moves.
  Find("BankItemUI3/ComfirmBtn")->Get<Button>()->Clicked().Emit();
  Play("wait 0.2");
  EXPECT_TRUE(Tells("BankUI_Tip4"));
  EXPECT_EQ(DecorationCoins(), 200);
  EXPECT_EQ(Wallet::Instance().GetCoin(3), 90);
  // Nothing typed buys nothing.
  Play("wait 3");
  Type("BankItemUI2", "0");
  Play("tap BankItemUI2/ComfirmBtn \n wait 0.2");
  EXPECT_TRUE(Tells("BankUI_Tip2"));
}

// The field takes nine digits, and whatever it holds when the confirm comes, unclamped or priced
// before the day's count moved, only what the day leaves is bought, at its own price.
TEST_F(BankTest, TheConfirmBuysTheClampedAmountAtAFreshPrice) {
  Start();
  OpenDecorationBank();
  Play("tap BankItemUI2/ExchangeInputField \n type 1234567890 \n wait 0.1");
  EXPECT_EQ(Field("BankItemUI2")->Content(), "123456789");
  Play("type \"\\n\" \n wait 0.1");
  EXPECT_EQ(Field("BankItemUI2")->Content(), "500");

  Type("BankItemUI2", "400");
  BackpackLocalData::SetExchangeDailyCount(2, 450);  // bought elsewhere since the edit
  Field("BankItemUI2")->SetContentQuietly("400");
  Play("tap BankItemUI2/ComfirmBtn \n wait 0.2");
  EXPECT_EQ(DecorationCoins(), 250);
  EXPECT_EQ(Wallet::Instance().GetCoin(2), 140000);
  EXPECT_EQ(BackpackLocalData::GetExchangeDailyCount(2), 500);
}

class SceneBankTest : public BankTest {
 protected:
  SceneBankTest() {
    options_.scene = "Scene2_new";
    options_.prefs = {{"bFirstEnterGame", 1},     {"GuideInfo", -1},
                      {"CurrentSceneID", 2},      {"GetMaxSceneIDKey", 2},
                      {"scene2open_zone_id", 6},  {"Sleepless_CityPowerGuide", 1},
                      {"scene1Coin", 1000000.5f}, {"scene2Coin", 100}};
  }
};

TEST_F(SceneBankTest, TheHudsCoinButtonBuysThisDistrictsCoinsWithTheLastOnes) {
  Start();
  Play("tap MainUI/AddCoin \n wait-for BankUIForScene \n wait 0.6");
  // Typed past the limit, and with digits past the ninth.
  Play("tap BankItemForScene/ExchangeInputField \n type \"1234567890\\n\" \n wait 0.2");
  EXPECT_EQ(Field("BankItemForScene")->Content(), "20000");
  Play("tap BankItemForScene/ComfirmBtn \n wait 0.2");
  EXPECT_EQ(Wallet::Instance().GetCoin(1), 600000);
  EXPECT_EQ(Wallet::Instance().GetCoin(2), 20100);
  EXPECT_EQ(GameDataManager::GetExchangeCoinDailyCount(2), 20000);
  Play("wait 3 \n tap BankItemForScene/ComfirmBtn \n wait 0.2");
  EXPECT_TRUE(Tells("BankUI_Tip"));
  EXPECT_EQ(Wallet::Instance().GetCoin(1), 600000);

  Play("tap BankUIForScene/Close \n wait 0.5 \n away 86400 \n wait-for OfflineUI 10");
  Play("tap OfflineUI/Collect \n wait-gone OfflineUI 5");
  Play("tap MainUI/AddCoin \n wait-for BankUIForScene \n wait 0.6");
  Type("BankItemForScene", "10");
  Play("tap BankItemForScene/ComfirmBtn \n wait 0.2");
  EXPECT_EQ(Wallet::Instance().GetCoin(1), 599800);
  EXPECT_EQ(GameDataManager::GetExchangeCoinDailyCount(2), 10);
}

TEST_F(BankTest, TheFirstDistrictHasNoSceneBank) {
  Start();
  EXPECT_FALSE(FailureOf("wait-for MainUI/AddCoin 0").empty());
  BankUIForScene::Instance()->InitBank();
  Play("wait 0.2");
  EXPECT_TRUE(BankUIForScene::InstanceIsNull());
}

}  // namespace
}  // namespace doorstep
