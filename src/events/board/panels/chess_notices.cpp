// The board's two notices, and their turns among the start-up pop-ups: the running notice at 300
// and the coming one at 400, on the first start of a server day, past the first lessons.

#include "events/board/panels/chess_notices.h"

#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "core/util/engine_helper.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/daily_greeting.h"
#include "events/board/board_entry.h"
#include "events/board/chess_data_server.h"
#include "events/board/festival/chess_festival_art_config.h"
#include "platform/base/format.h"
#include "platform/scene/routine.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ChessNoticeComingUI);
REGISTER_COMPONENT(ChessNoticeDuringUI);

namespace {

// Both notices share this one mark, so whichever opens first uses up the day's greeting for the
// other too.
constexpr DailyGreeting kGreeting{"ChessNoticeGreetedDay"};

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

// The notice, once the schedule has come, or the next pop-up's turn.
Routine GreetWhenScheduled(bool running) {
  // The pop-up's turn was already claimed when this routine started, so each path from here must
  // open a notice or call OpenNextPopUp; otherwise the pop-ups behind it would wait.
  co_await AwaitSchedule();
  const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
  const CloudActivityInfo* board =
      running ? calendar->GetCurChessActivity() : calendar->GetComingFestivalChessActivity();
  // Only the running notice requires the level; the coming one opens regardless and states the
  // level needed. Due is asked again because the wait may have been long enough for the answer to
  // change.
  if (!board || (running && !board->IsLevelReached()) || !kGreeting.Due()) {
    co_return OpenNextPopUp();
  }
  kGreeting.Mark();
  if (running) {
    ChessNoticeDuringUI::Instance()->Open(*board);
  } else {
    ChessNoticeComingUI::Instance()->Open(*board);
  }
}

bool ShowChessNoticingDuringUI() {
  // False gives the turn back at once. True only means that the routine has started: whether there
  // is a board to announce is settled later, after the schedule arrives.
  if (!kGreeting.Due()) return false;
  StartRoutine(HudObject(), GreetWhenScheduled(true));
  return true;
}

bool ShowChessNoticeComingUI() {
  if (!kGreeting.Due()) return false;
  StartRoutine(HudObject(), GreetWhenScheduled(false));
  return true;
}

}  // namespace

void ChessNoticeComingUI::Open(const CloudActivityInfo& info) {
  // The panel keeps its own copy, which OnUpdate reads every frame.
  info_ = info;
  condition_->SetContent(Tr("UpActivityTips2", kChessOpenLevel));
  if (!ChessLevelReached()) condition_->SetColor(kLevelShort);
  // Without a skin for the festival the picture, title and introduction are left as they are.
  if (const ChessFestivalArtConfig* skin =
          CloudActivityManager::Instance()->GetFestivalArtConfig(info.Festival)) {
    const ChessNotice& notice = skin->chessNotice();
    picture_->SetSprite(notice.comingSprite);
    picture_->SetNativeSize();  // a festival's picture is a wide scene
    introduction_->SetColor(notice.introductionColor);
    title_->SetContent(Tr(notice.titleKey));
  }
  // Called by hand so that the time is already written when the panel appears.
  OnUpdate();
  Show();
}

void ChessNoticeComingUI::OnUpdate() { time_->SetContent(info_.ComingRemainTime()); }

void ChessNoticeDuringUI::OnCreate() {
  // Both variants are wired here, since which one is shown is decided anew at each Open.
  normal_.go->OnClick(this, &ChessNoticeDuringUI::OnGo);
  festival_.go->OnClick(this, &ChessNoticeDuringUI::OnGo);
}

void ChessNoticeDuringUI::Open(const CloudActivityInfo& info) {
  info_ = info;
  const ChessFestivalArtConfig* skin =
      CloudActivityManager::Instance()->GetFestivalArtConfig(info.Festival);
  if (!skin) info_.Festival.clear();  // a festival without its skin plays as a normal board
  // The festival name must be settled before this point, as IsFestival picks the visible root here
  // and the labels that Shown() returns later. Only the panel's copy was changed.
  normal_.root->SetActive(!info_.IsFestival());
  festival_.root->SetActive(info_.IsFestival());
  if (skin) {
    const ChessNotice& notice = skin->chessNotice();
    festival_coin_->SetSprite(notice.coinSprite);
    festival_picture_->SetSprite(notice.duringSprite);
    festival_title_->SetContent(Tr(notice.titleKey));
  }
  OnUpdate();
  Show();
}

void ChessNoticeDuringUI::OnUpdate() {
  // Time and dice exist in both variants, so only the visible pair is written; the coin count
  // belongs to the festival's alone.
  const Variant& shown = Shown();
  shown.time->SetContent(Engine_Helper::GetRemainTimeString(info_.EndTime));
  shown.dice->SetContent(ToString(ChessDataServer::NumDice()));
  if (info_.IsFestival()) festival_coins_->SetContent(ToString(ChessDataServer::FestivalCoin()));
}

void ChessNoticeDuringUI::OnGo() {
  // The notice can stay open past the end of the activity, so the period is checked again at the
  // tap, and a late tap just closes it.
  if (!info_.IsInDuring(Now())) return Close();
  LeaveForTheActivity();
  EnterChessWhenReady();
}

DOORSTEP_FEATURE(ChessNoticeDuring, {.pop_up = {300, &ShowChessNoticingDuringUI}});
DOORSTEP_FEATURE(ChessNoticeComing, {.pop_up = {400, &ShowChessNoticeComingUI}});

}  // namespace doorstep
