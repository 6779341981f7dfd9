// The building missions' moments: on line as a district is made, and among the district's
// start-up pop-ups, on the first entry of a server day, the running activity's commissions, once
// the basic tutorial is done.

#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/panels/building_mission_activity_ui.h"
#include "events/activities/cloud_activity_manager.h"
#include "save/values/tutorial.h"

namespace doorstep {
namespace {

// The queue goes on at once: the panel waits for nobody.
bool ShowBuildingMissionDuringUI() {
  if (!FirstLoginOnDay() || GameDataManager::BaseGuideInfo() > 0 || !HudUp() || TutorialShowing() ||
      !BuildingMissionActivityUI::InstanceIsNull()) {
    return false;
  }
  const CloudActivityInfo* activity = CloudActivityManager::Instance()->FindActivity(
      CloudActivityType::BuildingMission, CloudActivityDateStatus::During, false);
  if (activity && activity->IsLevelReached())
    BuildingMissionActivityUI::Instance()->OpenUI(*activity);
  return false;
}

}  // namespace

// On line before the calendar's list is built, whose audit hands out the day's commission: the
// launch puts it on line, and so does a district that a test or a tool starts without a launch.
DOORSTEP_FEATURE(BuildingMissions,
                 {.restore = {740, [] { BuildingMissionManager::Instance()->OnPlayerOnLine(); }},
                  .pop_up = {600, &ShowBuildingMissionDuringUI}});

}  // namespace doorstep
