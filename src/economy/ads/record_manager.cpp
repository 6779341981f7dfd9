/*
 * Without ad removal the delay is 0; with it, today's skips decide: 10 give 0, 11 give 60, 21 give
 * 90.
 */
#include "economy/ads/record_manager.h"

#include "save/values/daily.h"

namespace doorstep {

float RecordManager::AddComefrequency() const {
  if (!GameDataManager::IsRemoveAdsLeft()) return 0;
  const int skipped_today = GameDataManager::ToayTotalSkipAds();
  return skipped_today <= 10 ? 0 : skipped_today <= 20 ? 60 : 90;
}

}  // namespace doorstep
