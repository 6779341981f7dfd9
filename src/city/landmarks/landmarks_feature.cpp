// The landmarks at the game's shared moments: the slots belong to the scene that is left.

#include "city/landmarks/land_mark_manager.h"
#include "core/framework/feature.h"

namespace doorstep {

DOORSTEP_FEATURE(LandMarks,
                 {.restore = {1000, [] { LandMarkManager::Instance().Init(); }},
                  .leave = {400, [] { LandMarkManager::Instance().ClearAllLandMarkSlotDic(); }}});

}  // namespace doorstep
