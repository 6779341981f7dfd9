// The calendar starts again with every district: the list, its listeners and the schedule. The
// owners that hear it register after it (above 750). Then the growth fund's claimed rows, and the
// activities' tasks, which are loaded once a run.

#include "core/framework/feature.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"

namespace doorstep {
namespace {

void StartCalendar() { CloudActivityManager::Instance()->Init(); }
void LoadActivityTasks() { ActivityMissionManager::Instance()->InitActivityMission(); }

}  // namespace

DOORSTEP_FEATURE(CloudActivities, {.restore = {750, &StartCalendar}});
DOORSTEP_FEATURE(ActivityFund, {.restore = {760, &ActivityManager::FundInitData}});
DOORSTEP_FEATURE(ActivityTasks, {.restore = {800, &LoadActivityTasks}});

}  // namespace doorstep
