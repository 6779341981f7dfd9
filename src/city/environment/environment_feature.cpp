#include "city/environment/env_manager.h"
#include "core/framework/feature.h"

namespace doorstep {

// The street's scenery follows the zones that are open.
DOORSTEP_FEATURE(Environment, {.restore = {600, &RefreshSceneEnv}});

}  // namespace doorstep
