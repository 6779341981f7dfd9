#include "core/framework/feature.h"
#include "facilities/staff/daily_costs.h"

namespace doorstep {

// Wages and upkeep go out first thing each day.
DOORSTEP_FEATURE(Staff, {.day = {100, &PayDailyCosts}});

}  // namespace doorstep
