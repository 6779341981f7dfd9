/*
 * Decides whether a greeting is due by comparing the saved server day with today's, and offers a
 * bounded wait for the schedule.
 */
#include "events/activities/daily_greeting.h"

#include "core/framework/hud_answers.h"
#include "core/session/time_manager.h"
#include "events/activities/cloud_activity_manager.h"
#include "platform/base/clock.h"
#include "platform/net/http.h"
#include "save/values/tutorial.h"

namespace doorstep {
namespace {

constexpr float kWaitSeconds = 4;

int Today() { return TimeManager::Instance().GetServerDateTime().DayStamp(); }

}  // namespace

bool DailyGreeting::GreetedToday() const { return greeted_day_() == Today(); }

bool DailyGreeting::Due() const {
  return GameDataManager::BaseGuideInfo() <= 0 && !TutorialShowing() && HudUp() &&
         Http::IsReachable() && !GreetedToday();
}

void DailyGreeting::Mark() const { greeted_day_.Set(Today()); }

bool ScheduleMissing() { return !CloudActivityManager::Instance()->HasFetchScheduleData(); }

Routine AwaitSchedule(bool (*waiting)()) {
  // The condition is tested before the first frame, so a schedule already here costs no wait.
  // Unscaled time keeps the limit real when the game is paused.
  for (float waited = 0; waited < kWaitSeconds && waiting(); waited += Clock::UnscaledDelta()) {
    co_await NextFrame();
  }
}

}  // namespace doorstep
