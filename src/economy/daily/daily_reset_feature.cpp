#include "core/framework/feature.h"
#include "economy/daily/daily_reset.h"

namespace doorstep {

// The day's counters start again once the clock knows the server's date, after the time away.
DOORSTEP_FEATURE(DailyReset, {.clock_set = {-100, &RefreshWatchAdsRewardTime}});

}  // namespace doorstep
