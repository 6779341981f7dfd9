// Taking the player to where a level's condition can be worked on.

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/district_answers.h"
#include "rooms/room_manager.h"
#include "rooms/room_panels.h"
#include "scenes/change_scene_ui.h"
#include "scenes/loading_ui.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

// Opens the place where one condition of a level can be worked on, at once or after a journey to
// another district. GotoProsperityLevelTarget packs the condition and its ids into this struct,
// and both ways end in Open, which chooses by condition.
struct Target {
  eProsperityCondition condition;
  int room_id;
  int zone_id;
  int scene_id;
};

void Open(Target target) {
  switch (target.condition) {
    case eProsperityCondition::OpenZone:
      // The zone wins if both ids are set; with neither, nothing opens.
      if (target.zone_id > 0) {
        OpenManagementAtNextZone();
      } else if (target.scene_id > 0) {
        ChangeSceneUI::Instance()->Init(target.scene_id);
      }
      break;
    case eProsperityCondition::AverageRoomCompletion:
      if (const Ref<RoomInfo> room = RoomManager::Instance()->GetRoomByID(target.room_id)) {
        OpenRoomPanel(room, room->GetOneCanUpgradeFurnitureType());
      }
      break;
    case eProsperityCondition::RoomCount:
      OpenManagementAtRoom(target.room_id);
      break;
    // Praise has no panel to open, though a change of district still takes place first.
    case eProsperityCondition::PetPositiveComment:
      break;
  }
}

// The target is taken by value because the routine outlives the call that starts it.
Routine TravelAndOpen(int district, Target target) {
  LoadingUI::GoToDistrict(district);
  // Open comes last: the loading screen must be gone, the district ready and no floating canvas
  // showing.
  co_await Until(LoadingUI::InstanceIsNull);
  co_await Until(DistrictReady);
  co_await While(FloatCanvasEvent::IsShowingCanvas);
  Open(target);
}

}  // namespace

void ProsperityLevelManager::GotoProsperityLevelTarget(int room_id, int zone_id, int scene_id,
                                                       eProsperityCondition condition,
                                                       int target_scene_id, bool change_scene) {
  const Target target{condition, room_id, zone_id, scene_id};
  if (change_scene) {
    StartRoutine(TravelAndOpen(target_scene_id, target));
  } else {
    Open(target);
  }
}

}  // namespace doorstep
