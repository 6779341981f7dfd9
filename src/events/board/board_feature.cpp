// The board game on the calendar: a new instance starts a fresh board, every build hands the
// calendar's pick over to the board's state, and its button takes the player onto the board while
// it runs, or says when it starts.

#include "events/activities/cloud_activity_owners.h"
#include "events/board/board_entry.h"
#include "events/board/chess_data_server.h"
#include "events/board/panels/chess_notices.h"

namespace doorstep {
namespace {

void FreshBoard(const CloudActivityInfo&) { ChessDataServer::RefreshData(); }

void InitBoard(const CloudActivityInfo& info) {
  ChessDataServer::Instance()->Init(info, info.IsFestival());
}

void OpenBoard(const CloudActivityInfo&) { EnterChessFromHud(); }

void BoardComing(const CloudActivityInfo& info) { ChessNoticeComingUI::Instance()->Open(info); }

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(Chess, {.type = CloudActivityType::Chess,
                                .fresh = &FreshBoard,
                                .init = &InitBoard,
                                .name = "ChessNoticeTitle",
                                .button = {"UI/Icons/Dice", Color::Rgb(0x2E6B8A)},
                                .on_unlock = &OpenBoard,
                                .on_lock = &BoardComing});

}  // namespace doorstep
