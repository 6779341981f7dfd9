// `./check --shots`: the Spring Festival's board in both languages: its notices, the board with
// the exchange shop's entry, the shop, its two purchase dialogs, the HUD's festival button and the
// sign-in panel in the festival's skin. Without DOORSTEP_SHOTS it is skipped.

#include "core/language/language_manager.h"
#include "events/activities/calendar_fixture.h"
#include "events/activities/sign/panels/activity_sign_ui.h"
#include "events/board/board_calendar.h"
#include "events/board/board_entry.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/panels/exchange_dialogs.h"
#include "events/board/festival/panels/festival_chess_exchange_shop_ui.h"
#include "events/board/panels/chess_notices.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "save/values/activities.h"
#include "support/shot_language.h"

namespace doorstep {
namespace {

// Runs one scripted tour twice, in Chinese and then in English, and takes a picture at each stop.
// SetUp serves the festival's file and rule first, and the test then starts the game on 3 January
// for the coming notice and restarts it on the 4th for the rest. Notices are opened directly, the
// shop and its dialogs by taps. Each notice and dialog is closed once shot, so that it does not
// cover the next.
class FestivalShotsTest : public CalendarShotsTest {
 protected:
  void SetUp() override {
    CalendarShotsTest::SetUp();
    // A skip in the base SetUp ends only that function, so this one has to return by itself.
    if (IsSkipped()) return;
    ServeFile("chessFestivalData_Chinese.json", ShippedFile("chessFestivalData_Chinese.json"));
    Serve(kFestivalBoardRule);
  }
};

TEST_F(FestivalShotsTest, EveryPanelOfTheFestivalBoard) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    options_.language = language;
    prefix_ = Concat(ShotLanguage(language), "-Festival-");
    StartAt(DateTime(2027, 1, 3, 10));
    ChessNoticeComingUI::Instance()->Open(ChessDataServer::Instance()->Info());
    Shoot("ChessNoticeComingUI");
    ChessNoticeComingUI::Instance()->Close();
    RestartAt(DateTime(2027, 1, 4, 10));
    // Set after the restart, in the game that is shot, so the HUD and shop pictures start from 120
    // coins.
    GameDataManager::FestivalCoin.Set(120);
    Play("wait 1");
    Shoot("HUD");
    ChessNoticeDuringUI::Instance()->Open(ChessDataServer::Instance()->Info());
    Shoot("ChessNoticeDuringUI");
    ChessNoticeDuringUI::Instance()->Close();

    // The sign-in panel dressed in the festival's skin.
    CloudActivityInfo sign = ChessDataServer::Instance()->Info();
    // The info was copied into a local, so changing its type dresses the sign-in panel without
    // altering what ChessDataServer holds.
    sign.Type = CloudActivityType::SevenSign;
    ActivitySignUI::Instance()->Open(sign);
    Shoot("ActivitySignUI");
    ActivitySignUI::Instance()->Close();
    Play("wait 1");

    EnterChessScene();
    Play("wait-for ChessMainUI 10 \n wait 1");
    Shoot("ChessMainUI");
    Play("tap ChessMainUI/ExChangeShopEnter \n wait-for FestivalChessExchangeShopUI 2");
    Shoot("FestivalChessExchangeShopUI");
    Play("tap FestivalChessExchangeShopUI/Content/*[0] \n wait-for ExchangeCoinAndDiamond 2");
    Shoot("ExchangeCoinAndDiamond");
    ExchangeCoinAndDiamond::Instance()->Close();
    // Indexes count from 0: entry 0 opened the coin and diamond dialog, and entry 4, the fifth,
    // opens the furniture one.
    Play("wait 0.5 \n tap FestivalChessExchangeShopUI/Content/*[4]");
    Play("wait-for FurnitureDescriptionAndBuyUI 2");
    Shoot("FurnitureDescriptionAndBuyUI");
    FurnitureDescriptionAndBuyUI::Instance()->Close();
    FestivalChessExchangeShopUI::Instance()->Close();
    Play("wait 1");
    RestartAt(DateTime(2027, 1, 25, 10));
    // Cleared after the pass's last restart, so the next language does not start under a profile
    // name left from this one.
    options_.profile.clear();
  }
}

}  // namespace
}  // namespace doorstep
