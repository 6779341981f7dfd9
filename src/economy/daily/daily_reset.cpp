/*
 * Restarts the saved daily counters when the server's day changes, and counts rewarded videos. Two
 * groups are stamped with their own day, the video counters and the free diamond claims, so each
 * restarts on its own. `AddWatchAdsCount` runs the day check before it counts, then signals
 * whoever shows the milestones.
 */
#include "economy/daily/daily_reset.h"

#include "core/framework/hud_answers.h"
#include "core/session/time_manager.h"
#include "events/activities/local/activity_manager.h"
#include "notices/no_net_ui.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "save/values/daily.h"

namespace doorstep {
namespace {

using namespace GameDataManager;

// A counter listed here returns to 0 with `TeamRewardTime`. `TotalAdsCount` is left out, so it
// runs on across days.
constexpr SavedInt kDailyCounters[] = {DailyAdsCount,
                                       DailyAdsCountGet,
                                       RichManAdsCount,
                                       DailyRollCount,
                                       RichManDailyHandselDiamond,
                                       TodayTotalPlayTime,
                                       ToayTotalSkipAds,
                                       TodayGetDiamondTimesFromRemoveAds};

struct Signals {
  Signal<> counted;
  Signal<bool> free_diamonds_checked;
  Signal<> team_rewards_claimed;
};

}  // namespace

void RefreshWatchAdsRewardTime() {
  LogDebug("刷新处理了");
  const TimeManager& clock = TimeManager::Instance();
  if (!clock.IsGetServerTime() && !TutorialShowing()) {
    NoNetUI::Instance()->InitUI();
    return;
  }
  const int today = clock.GetServerDateTime().DayStamp();
  // Any difference counts as a new day, not only a later stamp. Storing the stamp in the same step
  // makes the reset happen once a day.
  if (TeamRewardTime() != today) {
    TeamRewardTime.Set(today);
    for (const SavedInt& counter : kDailyCounters) counter.Set(0);
  }
  if (VideoForGetDiamondTime() != today) {
    VideoForGetDiamondTime.Set(today);
    VideoGetDiamondCount.Set(0);
  }
}

void AddWatchAdsCount() {
  // Goes first: counted before the check, the first video of a new day would be wiped with
  // yesterday's.
  RefreshWatchAdsRewardTime();
  DailyAdsCount.Add(1);
  OnWatchAdsCounted().Emit();
  ActivityManager::CountDiceTrackVideo();
  TotalAdsCount.Add(1);
}

Signal<>& OnWatchAdsCounted() { return PerRun<Signals>().counted; }
Signal<bool>& OnFreeDiamondsChecked() { return PerRun<Signals>().free_diamonds_checked; }
Signal<>& OnTeamRewardsClaimed() { return PerRun<Signals>().team_rewards_claimed; }

}  // namespace doorstep
