#include "core/camera/camera_move_controller.h"
#include "core/framework/feature.h"
#include "core/session/game_manager.h"

namespace doorstep {
namespace {

void BoundCamera() {
  CameraMoveController::Instance()->InitCameraBoundsPointForZone(
      GameManager::Instance()->CurSceneOpenedZoneID());
}

}  // namespace

// The camera may roam as far as the zones that are open.
DOORSTEP_FEATURE(Camera, {.restore = {500, &BoundCamera}});

}  // namespace doorstep
