/*
 * Starts the run's services and can boot straight into a scene: the rooms' data comes first, then
 * the scene's load, which waits for the server's time.
 */
#include "shell/boot/boot_steps.h"

#include "bridges/mi_sdk_manager.h"
#include "core/framework/physics_exit_support.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/schemes/building_system_local_data.h"
#include "economy/ads/orv_ads_manager.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template.h"
#include "shell/app/game_app.h"

namespace doorstep {
namespace {

using GameDataManager::GetBuildingLocalData;

Routine OpenWhenReady(std::string scene) {
  LoadLandlordRooms();
  co_await Until(LandlordRoomsAreLoaded);
  // The load starts held and must exist before the time is requested, since the answer's callback
  // releases it.
  const std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync(scene, true);
  TimeManager::Instance().RequestServerTime([load] { load->held = false; });
  co_await Until([&] { return load->done; });
  // A scene without a GameApp passes at once; a district also waits for its clock.
  co_await Until([] { return !GameApp::Instance() || TimeManager::Instance().HasInitTime(); });
}

}  // namespace

void StartRunServices() {
  // The sound manager's presence stands for the bridge too, so a later call creates neither again.
  if (!SoundManager::Instance()) {
    Object::Create("SoundManager")->Add<SoundManager>();
    Template::Load("Prefabs/Common/AndroidBridge").Instantiate();
  }
  MiSDKManager::Instance()->Init();
  PhysicsExitSupport::Instance()->Init();
}

void LoadLandlordRooms() {
  for (int room : {1, 2}) GetBuildingLocalData(room, true);
}

bool LandlordRoomsAreLoaded() {
  return GetBuildingLocalData(1).IsAllLoaded() && GetBuildingLocalData(2).IsAllLoaded();
}

RoutineHandle BootStraightInto(std::string scene) {
  StartRunServices();
  OrvSDKConfig::Init();
  // The sound manager runs the routine, so StartRunServices has to come first.
  return SoundManager::Instance()->StartRoutine(OpenWhenReady(std::move(scene)));
}

}  // namespace doorstep
