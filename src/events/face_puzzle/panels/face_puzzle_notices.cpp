// The face puzzle's two notices, and the running one's turn among the start-up pop-ups, at 500:
// on the first start of a server day, past the first lessons, while the puzzle runs at the
// district's level and has levels and tiers left.

#include "events/face_puzzle/panels/face_puzzle_notices.h"

#include <algorithm>

#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/daily_greeting.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "events/face_puzzle/panels/face_puzzle_reward_ui.h"
#include "platform/base/format.h"
#include "platform/scene/routine.h"

namespace doorstep {

REGISTER_COMPONENT(FacePuzzleNoticeUI);
REGISTER_COMPONENT(FacePuzzleNoticeComingUI);

namespace {

constexpr DailyGreeting kGreeting{"FacePuzzleNoticeGreetedDay"};

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

// A running puzzle is listed only once its file has come.
bool Waiting() {
  if (ScheduleMissing()) return true;
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  return model->Info().IsInDuring(Now()) && !model->HasFile();
}

Routine GreetWhenListed() {
  co_await AwaitSchedule(&Waiting);
  const CloudActivityInfo* puzzle = CloudActivityManager::Instance()->FindActivity(
      CloudActivityType::FacePuzzle, CloudActivityDateStatus::During, false);
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  if (!puzzle || !puzzle->IsLevelReached() || model->IsMaxBonus() || model->IsMaxKey() ||
      !kGreeting.Due()) {
    co_return OpenNextPopUp();
  }
  kGreeting.Mark();
  FacePuzzleNoticeUI::Instance()->Open(*puzzle);
}

bool ShowFacePuzzleNoticeDuringUI() {
  if (!kGreeting.Due()) return false;
  StartRoutine(HudObject(), GreetWhenListed());
  return true;
}

}  // namespace

void FacePuzzleNoticeUI::OnCreate() { go_->OnClick(this, &FacePuzzleNoticeUI::Go); }

void FacePuzzleNoticeUI::Open(const CloudActivityInfo& info) {
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  key_txt_->SetContent(ToString(model->Key()));
  bonus_txt_->SetContent(
      Concat(std::min(model->MaxBonus(), model->TotalBonus()), "/", model->MaxBonus()));
  info_ = info;
  OnUpdate();
  Show();
}

void FacePuzzleNoticeUI::OnUpdate() {
  if (!info_.IsInDuring(Now())) return Close();
  time_txt_->SetContent(info_.DuringRemainTime());
}

void FacePuzzleNoticeUI::Go() {
  FacePuzzleRewardUI::Instance()->Open();
  LeaveForTheActivity();
}

DOORSTEP_FEATURE(FacePuzzleNotice, {.pop_up = {500, &ShowFacePuzzleNoticeDuringUI}});

}  // namespace doorstep
