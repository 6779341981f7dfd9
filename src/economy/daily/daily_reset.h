// The server day's counters: when they start again, and the videos that they count. The counters
// themselves are saved values (save/values/daily.h).
#pragma once

#include "platform/base/signal.h"

namespace doorstep {

// Starts the counters again on a new server day. With no server time it does nothing but tell the
// player so, unless the tutorial is on screen.
void RefreshWatchAdsRewardTime();
// Counts a rewarded video, watched or skipped.
void AddWatchAdsCount();

// A video has been counted, so a milestone may be due. It lasts for the run.
Signal<>& OnWatchAdsCounted();
// A panel has read the day's free diamonds: whether they still wait to be claimed.
Signal<bool>& OnFreeDiamondsChecked();
// The videos' milestones have been claimed, so none is due.
Signal<>& OnTeamRewardsClaimed();

}  // namespace doorstep
