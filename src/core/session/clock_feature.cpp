// Where the clock's own steps fall among the features': it is zeroed on entering a district, after
// the tenants have let go of their day; it settles the time away once light and level are set; and
// it stops once everything that saves the clock has done so.

#include "core/framework/feature.h"
#include "core/session/time_manager.h"

namespace doorstep {

DOORSTEP_FEATURE(Clock, {.restore = {200, [] { TimeManager::Instance().ClearTime(); }},
                         .clock_set = {-200, [] { TimeManager::Instance().SettleAbsence(true); }},
                         .leave = {300, [] { TimeManager::Instance().OnGameRestart(); }}});

}  // namespace doorstep
