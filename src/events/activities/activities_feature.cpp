// The calendar starts again with every district: the list, its listeners and the schedule. The
// owners that hear it register after it (above 750).

#include "core/framework/feature.h"
#include "events/activities/cloud_activity_manager.h"

namespace doorstep {
namespace {

void StartCalendar() { CloudActivityManager::Instance()->Init(); }

}  // namespace

DOORSTEP_FEATURE(CloudActivities, {.restore = {750, &StartCalendar}});

}  // namespace doorstep
