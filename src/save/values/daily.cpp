#include "save/values/daily.h"

#include "core/session/time_manager.h"
#include "core/util/date_util.h"
#include "notices/no_net_ui.h"
#include "platform/base/log.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"

namespace doorstep::GameDataManager {
namespace {

constexpr SavedInt kDailyCounters[] = {DailyAdsCount,
                                       DailyAdsCountGet,
                                       RichManAdsCount,
                                       DailyRollCount,
                                       RichManDailyHandselDiamond,
                                       TodayTotalPlayTime,
                                       ToayTotalSkipAds,
                                       TodayGetDiamondTimesFromRemoveAds};

bool HasServerTime() { return TimeManager::Instance().IsGetServerTime(); }
DateTime ServerNow() { return TimeManager::Instance().GetServerDateTime(); }
DateTime MomentOf(const SavedClock& clock) { return DateUtil::ParseTimeStamp_Second(clock()); }

// Includes the whole of the second in which it expires.
bool IsRunning(const SavedClock& expiry) {
  return HasServerTime() && expiry() != 0 &&
         MomentOf(expiry).WholeSeconds() >= ServerNow().WholeSeconds();
}

}  // namespace

void RefreshWatchAdsRewardTime() {
  LogDebug("刷新处理了");
  if (!HasServerTime() && !GuideUI::IsOpen()) {
    NoNetUI::Instance()->InitUI();
    return;
  }
  const int today = ServerNow().DayStamp();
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
  RefreshWatchAdsRewardTime();
  DailyAdsCount.Add(1);
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->CheckTeamRewardState();
  // TODO(ActivityManager): in ActivityRichManId's time, RichManAdsCount.Add(1) and the red point.
  TotalAdsCount.Add(1);
}

bool IsRemoveAdsLeft() { return IsRunning(RemoveAdsExpireClock); }
bool IsOfflineTimeLeft() { return IsRunning(OfflineTimeExpireClock); }

bool IsDailyRewardLeft() {
  return IsRunning(DailyRewardExpireClock) && ServerNow() <= MomentOf(DailyRewardExpireClock);
}

bool IsReceiveRewardToday() {
  return !HasServerTime() || MomentOf(DailyRewardReceiveTimeClock).Date() == ServerNow().Date();
}

}  // namespace doorstep::GameDataManager
