// The building-mission activity of the server's calendar: its button on the HUD opens the
// activity's commissions, or its announcement while it is still to come or above the player's
// level. Its instances' keys are what the commissions carry; the audit after each build of the
// list turns those of an instance that has gone out of date, and tries the day's hand-out, since
// the list may come after the district has told its level.

#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/panels/building_mission_activity_ui.h"
#include "events/activities/cloud_activity_owners.h"

namespace doorstep {
namespace {

void OpenCommissions(const CloudActivityInfo& info) {
  if (info.IsLevelReached()) {
    BuildingMissionActivityUI::Instance()->OpenUI(info);
  } else {
    BuildingMissionNoticeComingUI::Instance()->Open(info);
  }
}

void ShowComing(const CloudActivityInfo& info) {
  BuildingMissionNoticeComingUI::Instance()->Open(info);
}

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(BuildingMission, {.type = CloudActivityType::BuildingMission,
                                          .name = "BuildingMissionActivityUI_Title",
                                          .button = {"UI/Icons/House", Color::Rgb(0x8A5A2B)},
                                          .on_unlock = &OpenCommissions,
                                          .on_lock = &ShowComing});

}  // namespace doorstep
