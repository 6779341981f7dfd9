// The sign-in week on the calendar: a new instance starts with nothing signed; its button opens
// the week's panel while it runs, with a red dot while something can be signed; and the week
// greets the player among the start-up pop-ups once a day, while there is something to sign.

#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/cloud_activity_owners.h"
#include "events/activities/daily_greeting.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/sign/panels/activity_sign_ui.h"
#include "events/activities/sign/sign_in.h"
#include "platform/scene/routine.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

constexpr DailyGreeting kGreeting{"SignInGreetedDay"};

void FreshWeek(const CloudActivityInfo&) { ActivityManager::RefreshSign(); }

void OpenWeek(const CloudActivityInfo& info) {
  SoundManager::PlaySound("UI/UI_click_normal");
  ActivitySignUI::Instance()->Open(info);
}

void WeekComing(const CloudActivityInfo& info) {
  NormalNoticeUI::Instance()->InitUI(Tr("ActivitySignUI_Title"),
                                     Tr("ActivitySignUI_Coming", info.ComingRemainTime()));
}

bool WeekRedPoint(const CloudActivityInfo& info) {
  return !info.IsFestival() && ActivityManager::SignHasRedPoint();
}

Routine GreetWhenScheduled() {
  co_await AwaitSchedule();
  const CloudActivityInfo* sign = CloudActivityManager::Instance()->GetCurSignActivity();
  if (!sign || !ActivityManager::SignHasRedPoint() || TutorialShowing() ||
      kGreeting.GreetedToday()) {
    co_return OpenNextPopUp();
  }
  kGreeting.Mark();
  ActivitySignUI::Instance()->Open(*sign);
}

// The queue waits while the schedule is on its way.
bool ShowSignUI() {
  if (!kGreeting.Due()) return false;
  StartRoutine(HudObject(), GreetWhenScheduled());
  return true;
}

}  // namespace

void OpenTestSignWindow(int month, int day) {
  CloudActivityInfo test{.Type = CloudActivityType::SevenSign, .Key = "SevenSign&test"};
  test.StartTime = DateTime(TimeManager::Instance().GetServerDateTime().Year(), month, day);
  test.EndTime = test.StartTime.AddDays(7).AddSeconds(-1);
  test.ComingTime = test.StartTime;
  ActivitySignUI::Instance()->Open(test);
}

DOORSTEP_CLOUD_ACTIVITY(SevenSign, {.type = CloudActivityType::SevenSign,
                                    .fresh = &FreshWeek,
                                    .name = "ActivitySignUI_Title",
                                    .button = {"UI/Icons/Calendar", Color::Rgb(0x8A5A2B)},
                                    .on_unlock = &OpenWeek,
                                    .on_lock = &WeekComing,
                                    .red_point = &WeekRedPoint});

DOORSTEP_FEATURE(SignIn, {.pop_up = {200, &ShowSignUI}});

}  // namespace doorstep
