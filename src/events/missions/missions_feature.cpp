#include "core/framework/feature.h"
#include "events/missions/mission_manager.h"

namespace doorstep {
namespace {

void RestoreMissions() {
  if (const Ref<MissionManager> missions = MissionManager::Instance()) missions->InitMissionID();
}

}  // namespace

// The missions pick up where the rooms are.
DOORSTEP_FEATURE(Missions, {.restore = {400, &RestoreMissions}});

}  // namespace doorstep
