#include "core/framework/feature.h"
#include "economy/ads/record_manager.h"

namespace doorstep {

// The record of videos watched is made the last thing when the clock is set, and kept for the run.
DOORSTEP_FEATURE(AdRecords, {.clock_set = {200, [] { RecordManager::Instance()->Init(); }}});

}  // namespace doorstep
