// The board in play: the HUD's button at the first prosperity level says why it is closed; on the
// board a roll flies the die and hops the piece, a money square pays the highest district, an
// event's wheel settles and OK pays once even with the back key in the same frame, and Return
// lands in the district he left; the activity's end takes him home by its tip.

#include <gmock/gmock.h>

#include "core/util/engine_helper.h"
#include "core/wallet/wallet.h"
#include "events/activities/calendar_fixture.h"
#include "events/board/board_calendar.h"
#include "events/board/board_entry.h"
#include "events/board/board_rules.h"
#include "events/board/chess_data_server.h"
#include "events/board/chess_main.h"
#include "events/board/panels/chess_add_dice_ui.h"
#include "events/board/panels/chess_event_ui.h"
#include "events/board/panels/chess_info_ui.h"
#include "events/board/panels/chess_main_ui.h"
#include "events/board/panels/chess_notices.h"
#include "events/board/panels/chess_result_ui.h"
#include "platform/base/format.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_manager.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "save/values/minigames.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

// Serves the shipped map with a week's board, and gives helpers to enter the board and to bring
// the piece to a chosen square.
class BoardSceneTest : public CalendarTest {
 protected:
  // The clock is left to each test, which calls StartAt with the time it needs: the day before the
  // board, a morning of its week, or a minute before midnight.
  void SetUp() override {
    ServeFile("chessData_Chinese.json", ShippedFile("chessData_Chinese.json"));
    Serve(kBoardRule);
  }

  void EnterBoard() {
    EnterChessScene();
    Play("wait-for ChessMainUI 10 \n wait 1");
    ASSERT_EQ(SceneManager::ActiveScene(), "Scene_Chess");
  }

  static Ref<ChessMain> Board() { return Find("Board")->Get<ChessMain>(); }

  // Hops to a square a few ahead, as a roll of that number would.
  void RollTo(int square) {
    // Adding kSquares before the remainder keeps the distance from being negative: from square 30
    // to square 2 it is (2 - 30 + 32) % 32 = 4.
    const int steps = (square - ChessDataServer::CurrIndex() + chess::kSquares) % chess::kSquares;
    Board()->CustomDice(steps);
    // Gives the roll time to leave Idle; otherwise the loop below could find the board still idle
    // and end before the piece has moved.
    Play("wait 0.2");
    // At most 40 waits of a quarter of a second, ten seconds in all, so a piece that does not come
    // to rest cannot hang the test.
    for (int i = 0; i < 40 && Board()->CurrentState() != ChessMain::State::Idle; ++i) {
      Play("wait 0.25");
    }
  }
};

TEST_F(BoardSceneTest, TheButtonAtTheFirstLevelSaysWhyItIsClosed) {
  // The day before the board's first day. The rule announces it one day ahead, so the button is
  // there but the board is not open.
  StartAt(DateTime(2027, 1, 3, 10));
  Play("tap LeftTopMenu/CloudActivityButton/Icon");
  ASSERT_TRUE(ChessNoticeComingUI::InstanceIsActive()) << "announced a day ahead";
  EXPECT_EQ(Find("ChessNoticeComingUI/Condition")->Get<Text>()->GetColor(), kLevelShort)
      << "the level it needs is not reached, and says so in red";
  Play("shot board-coming.png \n back \n wait 1");
  RestartAt(DateTime(2027, 1, 4, 10));
  // The same button a day later, with the week begun: now it answers with a notice, and the scene
  // stays as it was.
  Play("tap LeftTopMenu/CloudActivityButton/Icon");
  ASSERT_TRUE(NormalNoticeUI::InstanceIsActive());
  EXPECT_THAT(Find("NormalNoticeUI")->Search("Content")->Get<Text>()->PlainContent(),
              testing::HasSubstr(Tr("UpActivityTips2", 2)));
  EXPECT_EQ(SceneManager::ActiveScene(), "Scene1_new");
}

// The time left is written as the panel opens, not a frame or a hitch later.
TEST_F(BoardSceneTest, TheBoardTellsItsTimeLeftAsItOpens) {
  StartAt(DateTime(2027, 1, 4, 10));
  // EnterBoard is not used here, because the second it waits would hide a time that was written
  // late.
  EnterChessScene();
  Play("wait-for ChessMainUI 10");
  EXPECT_EQ(Find("ChessMainUI/TopMenu/Time/Value")->Get<Text>()->PlainContent(),
            Engine_Helper::GetRemainTimeString(ChessDataServer::Instance()->Info().EndTime));
}

TEST_F(BoardSceneTest, ARollHopsThePieceAndAMoneySquarePaysThenReturnGoesHome) {
  StartAt(DateTime(2027, 1, 4, 10));
  EnterBoard();
  EXPECT_EQ(Find("ChessMainUI/DownMenu/Gauge/Count")->Get<Text>()->PlainContent(), "12/12");
  const int income = ChessDataServer::Instance()->IncomePerMinute();
  EXPECT_GE(income, 100);

  Play("tap ChessMainUI/DownMenu/Roll");
  // The die is thrown up from the roll button.
  const Vec2 button = ChessMainUI::Instance()->DiceBtnPos();
  // Measured straight after the tap, before any wait, while the die is still within one unit of
  // the button.
  EXPECT_LT(glm::length(Find("Board/Dice")->Position() - button), 1.f);
  Play("wait 0.5");
  // The die is taken from the count as the roll starts, 12 to 11, and not when the piece arrives.
  EXPECT_EQ(ChessDataServer::NumDice(), 11);
  EXPECT_EQ(Board()->CurrentState(), ChessMain::State::Dicing);
  Play("shot board-dice.png \n wait 1");
  EXPECT_EQ(Board()->CurrentState(), ChessMain::State::ChessJumping);
  EXPECT_GT(ChessDataServer::CurrIndex(), 0) << "the destination is saved as the hops start";
  Play("wait 6");
  EXPECT_EQ(Board()->CurrentState(), ChessMain::State::Idle);
  Play("shot board-after-roll.png");

  // Square 3 pays its eight minutes, scaled by the map's coefficient.
  ChessDataServer::SetCurrIndex(2);
  // The first roll was random and may have paid something, so the balance is read after it. With
  // the piece put on square 2, one step gives a known payment.
  const float coins = Wallet::Instance().GetCoin();
  RollTo(3);
  EXPECT_FLOAT_EQ(
      Wallet::Instance().GetCoin(),
      coins + chess::SquareCoins(8, income, ChessDataServer::Instance()->Map()->coinCoefficient));

  Play("tap ChessMainUI/TopMenu/Return \n wait-for MainUI 10 \n wait 1");
  EXPECT_EQ(SceneManager::ActiveScene(), "Scene1_new");
  EXPECT_FALSE(Object::FindInScene("OfflineUI")) << "no time away for a visit to the board";
}

TEST_F(BoardSceneTest, AnEventsWheelSettlesAndOkPaysOnce) {
  StartAt(DateTime(2027, 1, 4, 10));
  EnterBoard();
  // Square 4, two steps ahead, is an event square of the shipped map.
  ChessDataServer::SetCurrIndex(2);
  RollTo(4);
  ASSERT_TRUE(ChessEventUI::InstanceIsActive());
  const Ref<ChessEventUI> wheel = ChessEventUI::Instance();
  // The result is drawn before Go is tapped, and the spin has to come to rest on it. It is kept
  // here to compare with the final angle.
  const int drawn = wheel->ResultIndex();
  // The six cards stand apart on their arc.
  for (int i = 0; i + 1 < chess::kWheelSections; ++i) {
    const auto rect = [](int section) {
      return Find(Concat("ChessEventUI/Sections/Section", section))
          ->Get<RectTransform>()
          ->WorldRect();
    };
    EXPECT_FALSE(rect(i).Overlaps(rect(i + 1))) << "sections " << i << " and " << i + 1;
  }
  Play("shot board-event.png \n tap ChessEventUI/Go \n wait 6");
  EXPECT_FLOAT_EQ(wheel->CurDegree(), chess::kSectionAngles[drawn]) << "it rests on the draw";
  ASSERT_TRUE(ChessResultUI::InstanceIsActive());
  Play("shot board-result.png");
  // Read with the result on screen but before OK, so the differences below are what OK paid.
  const int dice = ChessDataServer::NumDice();
  const float coins = Wallet::Instance().GetCoin();
  const int diamonds = Wallet::Instance().GetDiamond();
  // OK is called directly and the back key follows with no wait between, so the panel gets two
  // requests to close and has to pay for one.
  ChessResultUI::Instance()->OnOk();
  Play("back \n wait 1");
  EXPECT_FALSE(ChessResultUI::InstanceIsActive());
  EXPECT_FALSE(ChessEventUI::InstanceIsActive());
  const float paid_coins = Wallet::Instance().GetCoin() - coins;
  const int paid_dice = ChessDataServer::NumDice() - dice;
  const int paid_diamonds = Wallet::Instance().GetDiamond() - diamonds;
  // The draw is not fixed, so a change in coins, dice or diamonds will do. A reward that moves the
  // piece shows only as an index other than 4.
  EXPECT_TRUE(paid_coins != 0 || paid_dice != 0 || paid_diamonds != 0 ||
              ChessDataServer::CurrIndex() != 4)
      << "something is paid";
  // Paid once: nothing more comes.
  Play("wait 3");
  EXPECT_FLOAT_EQ(Wallet::Instance().GetCoin() - coins, paid_coins);
}

TEST_F(BoardSceneTest, ARewardFliesToItsCounterWhichCountsUpAsItLands) {
  StartAt(DateTime(2027, 1, 4, 10));
  EnterBoard();
  // Reads the text on screen, which stays behind the balance while a reward is in flight.
  const auto shown = [](std::string_view counter) {
    return Find(Concat("ChessMainUI/", counter, "/Value"))->Get<Text>()->PlainContent();
  };
  const std::string coins = shown("TopMenu/Coins");
  const std::string diamonds = shown("TopMenu/Diamonds");
  const Vec2 square = Find("Board/Grids/Square3")->Position();
  // Three rewards leave from square 3 at once, for the coins, the diamonds and the dice, so one
  // call covers each of these counters.
  ChessDataServer::Instance()->GetReward(
      {{.type = 0, .value = 5}, {.type = 1, .value = 7}, {.type = 5, .value = 2}}, square);
  Play("wait 0.3 \n shot board-reward-flight.png");
  EXPECT_EQ(shown("TopMenu/Coins"), coins) << "still in the air";
  EXPECT_EQ(shown("TopMenu/Diamonds"), diamonds);
  // The number for added dice is an object that stays hidden until they land, so its active state
  // is checked and not its text.
  EXPECT_FALSE(ChessMainUI::Instance()->GetObject().Search("AddDiceNum")->ActiveSelf());
  Play("wait 0.8");
  EXPECT_TRUE(ChessMainUI::Instance()->GetObject().Search("AddDiceNum")->ActiveSelf())
      << "the dice have landed";
  // At 0.3 seconds the rewards are in the air, by 1.1 the dice are in, and by 2.1 the counters
  // must have reached their final figures.
  Play("wait 1");
  // Coins won on the board go to the highest district, so its balance is the one to compare with.
  EXPECT_EQ(shown("TopMenu/Coins"),
            ToString(GameDataManager::GetCoin(GameDataManager::GetMaxSceneID()), "N0"));
  // Without this line a reward that paid no coins would pass the one above.
  EXPECT_NE(shown("TopMenu/Coins"), coins);
  EXPECT_EQ(shown("TopMenu/Diamonds"), ToString(Wallet::Instance().GetDiamond()));
}

TEST_F(BoardSceneTest, OutOfDiceTheExtraDiceAreBoughtUpToTheDaysLimit) {
  StartAt(DateTime(2027, 1, 4, 10));
  // Extra dice cost ten diamonds each: 25 buy two and leave 5, which is too little for a third.
  Wallet::Instance().SetDiamond(25);
  EnterBoard();
  // One die is left, so a single roll runs out and brings up the offer.
  GameDataManager::NumDice.Set(1);
  ChessDataServer::SetCurrIndex(0);
  Play("tap ChessMainUI/DownMenu/Roll \n wait 8");
  ASSERT_TRUE(ChessAddDiceUI::InstanceIsActive()) << "offered once the last die is spent";
  Play("shot board-add-dice.png \n tap ChessAddDiceUI/GetBtnZS \n tap ChessAddDiceUI/GetBtnZS");
  EXPECT_EQ(ChessDataServer::NumDice(), 2);
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 5);
  EXPECT_EQ(ChessDataServer::ExtraNumDice(), 2);
  Play("tap ChessAddDiceUI/GetBtnZS");
  EXPECT_EQ(Wallet::Instance().GetDiamond(), 5) << "not enough diamonds";
  // Two of the day's eighteen extra dice are bought, which leaves 16.
  EXPECT_EQ(Find("ChessAddDiceUI/TextRemain")->Get<Text>()->PlainContent(), "(16/18)");

  // With 17 bought and ten diamonds in hand, exactly one more purchase goes through and reaches
  // the limit of 18.
  GameDataManager::ExtraNumDice.Set(17);
  Wallet::Instance().SetDiamond(10);
  // The count and the diamonds were changed without the panel, so it is redrawn before the next
  // tap.
  ChessAddDiceUI::Instance()->RefreshUI();
  Play("tap ChessAddDiceUI/GetBtnZS");
  EXPECT_EQ(ChessDataServer::ExtraNumDice(), 18);
  EXPECT_EQ(Find("ChessAddDiceUI/TextDes")->Get<Text>()->PlainContent(), Tr("ChessNoTips1"));
  // At the limit the add button answers with a notice, not with the offer.
  Play("shot board-add-dice-spent.png \n back \n wait 1 \n tap ChessMainUI/DownMenu/AddRoll");
  EXPECT_EQ(Find("NormalNoticeUI/Content")->Get<Text>()->PlainContent(), Tr("ChessNoTips1"));
  Play("back \n wait 1");

  // Midnight while away: the next twelve, and the day's extra dice again.
  Play("away 50400 \n wait 2");
  EXPECT_EQ(ChessDataServer::NumDice(), 15);
  EXPECT_EQ(ChessDataServer::ExtraNumDice(), 0);
}

TEST_F(BoardSceneTest, TheRunningNoticeGreetsOnceADayAndGoesOntoTheBoard) {
  // The prefs have to be set before StartAt, so that the game comes up with them. The notice is
  // then waited for and not tapped open.
  options_.prefs = {{"GuideInfo", -1}, {"bFirstEnterGame", 1}};
  StartAt(DateTime(2027, 1, 4, 10));
  Play("wait-for ChessNoticeDuringUI 10");
  EXPECT_EQ(
      Find("ChessNoticeDuringUI/NormalDuring/Information/Dice/Value")->Get<Text>()->PlainContent(),
      "12");
  Play("shot board-notice.png \n tap ChessNoticeDuringUI/GoBtn \n wait-for ChessMainUI 10");
  EXPECT_EQ(SceneManager::ActiveScene(), "Scene_Chess");
  Play("tap ChessMainUI/TopMenu/Info \n wait 1");
  ASSERT_TRUE(ChessInfoUI::InstanceIsActive());
  // The end is shown as 10 January: the seven days from the 4th, with both ends counted.
  EXPECT_THAT(Find("ChessInfoUI/DesText")->Get<Text>()->PlainContent(),
              testing::HasSubstr("2027/1/4-2027/1/10"));
  Play("shot board-rules.png \n back \n wait 0.5");
  EXPECT_TRUE(ChessInfoUI::InstanceIsActive()) << "the back key does nothing on the rules";
  // The rules are closed by their own button, since the back key left them open. The eight seconds
  // at home give a second greeting time to appear, if one were to come.
  Play(
      "tap ChessInfoUI/GetBonus \n wait 0.5 \n tap ChessMainUI/TopMenu/Return \n wait-for MainUI "
      "10 \n wait 8");
  EXPECT_FALSE(ChessNoticeDuringUI::InstanceIsActive()) << "once a day";
}

TEST_F(BoardSceneTest, MidnightOnTheBoardGivesTheDaysDiceOnceAndKeepsTheMap) {
  StartAt(DateTime(2027, 1, 5, 23, 59, 0));
  EnterBoard();
  // The server's map changes: the board keeps the one that its squares were laid from.
  std::string changed = ReadFile(ServedFile("chessData_Chinese.json")).value();
  const std::string square3 = R"("index":3,"type":0,"moneyValue":8)";
  // The search text has to be found before it is replaced: std::string::replace throws when given
  // npos as its position.
  ASSERT_NE(changed.find(square3), std::string::npos);
  changed.replace(changed.find(square3), square3.size(), R"("index":3,"type":0,"moneyValue":99)");
  ServeFile("chessData_Chinese.json", changed);
  // The roll comes shortly before midnight and the wait runs well past it, so the new day's dice
  // arrive on a board that has just been played.
  Play("wait 50 \n tap ChessMainUI/DownMenu/Roll \n wait 20");
  EXPECT_EQ(ChessDataServer::NumDice(), 23) << "twelve, one rolled, and the next day's twelve";
  // The served file now says 99 for this square, so the 8 shows that the board still holds the map
  // it opened with.
  EXPECT_EQ(ChessDataServer::Instance()->Map()->grids[3].moneyValue, 8)
      << "no map fetched again under the piece";
  EXPECT_EQ(Board()->CurrentState(), ChessMain::State::Idle);
}

TEST_F(BoardSceneTest, TheEndOfTheActivityOnTheBoardTakesHimHome) {
  // One minute before the end of the board's seventh and last day; the wait of 70 seconds carries
  // the visit past midnight.
  StartAt(DateTime(2027, 1, 10, 23, 59, 0));
  EnterBoard();
  Play("wait 70");
  ASSERT_TRUE(Find("ChessMainUI/Tip"));
  Play("shot board-over.png \n tap ChessMainUI/Tip/YesButton \n wait-for MainUI 10");
  EXPECT_EQ(SceneManager::ActiveScene(), "Scene1_new");
}

}  // namespace
}  // namespace doorstep
