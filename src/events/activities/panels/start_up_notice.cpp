/*
 * Closes start-up notices and runs the one for an activity that is announced or short of its
 * level. Open fixes which moment the notice waits for. OnUpdate checks it against the server's
 * clock and leaves through Close, so the next pop-up gets its turn.
 */
#include "events/activities/panels/start_up_notice.h"

#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

}  // namespace

void StartUpNotice::Close() {
  SoundManager::PlaySound("UI/UI_click_normal");
  OpenNextPopUp();
  AFloatCanvas::Close();
}

void StartUpNotice::LeaveForTheActivity() {
  SoundManager::PlaySound("UI/UI_click_normal");
  AFloatCanvas::Close();
}

void ActivityComingNotice::Open(const CloudActivityInfo& info) {
  info_ = info;
  open_ = true;
  // Decided once: a notice opened before the start closes at the start, and does not turn into one
  // that waits for the end.
  is_in_coming_ = info.IsInComing(Now());
  const bool reached = info.IsLevelReached();
  condition_txt_->SetContent(
      Tr("FacePuzzleUI_LevelLimit", reached ? "#5f9d30" : "#F22C2C", info.LevelLimit));
  if (!reached) condition_txt_->SetColor(kLevelShort);
  time_go_->SetActive(is_in_coming_);
  OnUpdate();
  Show();
}

void ActivityComingNotice::OnUpdate() {
  if (!open_) return;
  const DateTime now = Now();
  if (is_in_coming_) {
    if (!info_.IsInComing(now)) return Close();
    time_txt_->SetContent(info_.ComingRemainTime());
  } else if (!info_.IsInDuring(now)) {
    Close();
  }
}

}  // namespace doorstep
