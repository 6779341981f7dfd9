#pragma once

#include "ui/base/singleton.h"

namespace doorstep {

// How many points of service each shop has open of each row: bought one by one, or all of them.
// It takes the day's upkeep. The counts are saved, by district.
class ConsumeServiceManager : public SingletonNoNewScript<ConsumeServiceManager> {
 public:
  static void SaveConsumeCount(int facility_id, int group, int count, bool origin_key);
  static int GetConsumeCount(int facility_id, int group, bool origin_key);
  static int GetConsumeOpenCount(int facility_id, int consume_id);

  void NotifyFacilityForInit(int facility_id);
  // The caller has taken the price.
  void OnBuildOneConsumeServiceNew(int facility_id, int consume_id);
  void OnRemoveConsumeServiceNew(int facility_id, int consume_id);
  // Takes the day's upkeep of every built shop, and gives the sum.
  float PayMaintainCost();
};

}  // namespace doorstep
