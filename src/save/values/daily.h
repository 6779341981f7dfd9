// What is limited per server day, rewarded videos, and the entitlements that run out.
#pragma once

#include "platform/storage/saved.h"
#include "save/values/guarded.h"

namespace doorstep::GameDataManager {

// A day stamp, then the counters that start again when it changes (economy/daily/daily_reset.h).
inline constexpr SavedInt TeamRewardTime{"TeamReward_time"};
inline constexpr SavedInt DailyAdsCount{"DailyAdsCount"};
inline constexpr SavedInt DailyAdsCountGet{"DailyAdsCount_Get"};  // milestones claimed
inline constexpr SavedInt RichManDailyHandselDiamond{"RichManDailyHandselDiamon"};
inline constexpr SavedInt TodayTotalPlayTime{"TodayTotalPlayTime"};
inline constexpr SavedInt ToayTotalSkipAds{"ToayTotalSkipAds"};
inline constexpr SavedInt TodayGetDiamondTimesFromRemoveAds{"TodayGetDiamondTimesFromRemoveAds"};
inline constexpr SavedInt RichManAdsCount{"RichManAdsCountKey"};  // these two are the dice track's
inline constexpr SavedInt DailyRollCount{"DailyRollCountKey"};

// The free diamonds have a day stamp of their own.
inline constexpr SavedInt VideoForGetDiamondTime{"VideoForGetDiamond_time"};
inline constexpr SavedInt VideoGetDiamondCount{"VideoForGetDiamond"};

inline constexpr SavedInt TotalAdsCount{"TotalAdsCount"};
inline constexpr SavedInt AdsSkipTickets{"AdsSkipTickets"};
inline constexpr SavedInt FirstWatchAds{"FirstWatchAds"};
inline constexpr SavedInt DailyRewardTime{"DailyRewardTime"};
inline constexpr SavedInt RichmanBeginGoHomeTime{"RichmanBeginGoHomeTime"};

// Copies of remote switches, made at start-up.
inline constexpr SavedInt RichManScene1Frequency{"RichManScene1Frequency", 60};
inline constexpr SavedInt RichManScene2Frequency{"RichManScene2Frequency", 80};
inline constexpr SavedInt NUAdsShowLevel_MissionUI{"NUAdsShowLevel_MissionUI"};
inline constexpr SavedInt NUAdsShowLevel_DiamondUI{"NUAdsShowLevel_DiamondUI"};

inline constexpr SavedClock RemoveAdsExpireClock{"RemoveAdsExpireClock"};
inline constexpr SavedClock OfflineTimeExpireClock{"OfflineTimeExpireClock"};
inline constexpr SavedClock DailyRewardExpireClock{"DailyRewardExpireClock"};
inline constexpr SavedClock DailyRewardReceiveTimeClock{"DailyRewardReceiveTimeClock"};
inline constexpr SavedClock LastLoginTimeClock{"LastLoginTimeClock"};

// With no server time, nothing is left and today's reward counts as taken.
bool IsRemoveAdsLeft();
bool IsOfflineTimeLeft();
bool IsDailyRewardLeft();
bool IsReceiveRewardToday();

}  // namespace doorstep::GameDataManager
