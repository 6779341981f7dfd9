#include "city/prosperity/prosperity_level_manager.h"
#include "core/framework/feature.h"

namespace doorstep {

// The level is worked out first when the clock is set, since what follows may ask for it.
DOORSTEP_FEATURE(Prosperity,
                 {.clock_set = {-400, [] { ProsperityLevelManager::Instance()->Init(); }}});

}  // namespace doorstep
