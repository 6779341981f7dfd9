/*
 * Shows, parks or switches the first district's pieces by the open zone's id, and passes a
 * scene-wide refresh to whichever district managers exist. Each refresh works from the current id
 * alone, so repeating it does no harm.
 */
#include "city/environment/env_manager.h"

#include "city/environment/env2_manager.h"
#include "city/environment/env3_manager.h"
#include "city/environment/env4_manager.h"
#include "city/environment/env_pieces.h"
#include "core/session/game_manager.h"

namespace doorstep {

REGISTER_COMPONENT(EnvManager);

using env_pieces::Activate;
using env_pieces::ShowOrPark;

void EnvManager::RefreshEnv() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) return;
  const int zone = game->CurSceneOpenedZoneID();
  // The ids are plain numbers here, as the first district's zones begin the count. With zone 2
  // open, zone 2's pieces are in place while zone 3's are parked and its lock still shows.
  ShowOrPark(zone2_slot_trans_, zone >= 2);
  ShowOrPark(zone2_public_slot_trans_, zone >= 2);
  Activate(zone3_lock_, zone < 3);
  Activate(zone3_unlock_, zone > 2);
  Activate(zone3_light_, zone > 2);
  ShowOrPark(zone3_building_trans_, zone >= 3);
  ShowOrPark(zone3_facility_slot_trans_, zone >= 3);
}

void RefreshSceneEnv() {
  if (const Ref<EnvManager> env = EnvManager::Instance()) env->RefreshEnv();
  if (const Ref<Env2Manager> env = Env2Manager::Instance()) env->RefreshEnv();
  if (const Ref<Env3Manager> env = Env3Manager::Instance()) env->RefreshEnv();
  if (const Ref<Env4Manager> env = Env4Manager::Instance()) env->RefreshEnv();
}

}  // namespace doorstep
