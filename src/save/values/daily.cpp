/*
 * Compares saved clocks with the server's time to tell which entitlements still run and whether
 * today's reward was taken.
 */
#include "save/values/daily.h"

#include "core/session/time_manager.h"
#include "core/util/date_util.h"

namespace doorstep::GameDataManager {
namespace {

bool HasServerTime() { return TimeManager::Instance().IsGetServerTime(); }
DateTime ServerNow() { return TimeManager::Instance().GetServerDateTime(); }
DateTime MomentOf(const SavedClock& clock) { return DateUtil::ParseTimeStamp_Second(clock()); }

// Includes the whole of the second in which it expires.
bool IsRunning(const SavedClock& expiry) {
  // The server time is checked first, and a clock of 0 counts as not running.
  return HasServerTime() && expiry() != 0 &&
         MomentOf(expiry).WholeSeconds() >= ServerNow().WholeSeconds();
}

}  // namespace

bool IsRemoveAdsLeft() { return IsRunning(RemoveAdsExpireClock); }
bool IsOfflineTimeLeft() { return IsRunning(OfflineTimeExpireClock); }

bool IsDailyRewardLeft() {
  // Stricter than IsRunning alone: with an expiry at second 100 exactly, 100.4 still passes
  // IsRunning but fails here.
  return IsRunning(DailyRewardExpireClock) && ServerNow() <= MomentOf(DailyRewardExpireClock);
}

bool IsReceiveRewardToday() {
  return !HasServerTime() || MomentOf(DailyRewardReceiveTimeClock).Date() == ServerNow().Date();
}

}  // namespace doorstep::GameDataManager
