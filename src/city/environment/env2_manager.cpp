/*
 * Turns the open zone's id and the plant's power state into which pieces of the second district
 * are seen. RefreshEnv recomputes every zone piece from the current id and keeps nothing between
 * calls, so it may be repeated freely. Power arrives separately through a handler held only while
 * the component is enabled, and touches two pieces that RefreshEnv leaves alone.
 */
#include "city/environment/env2_manager.h"

#include "city/environment/env_pieces.h"
#include "city/power/power_system_manager.h"
#include "core/session/game_manager.h"

namespace doorstep {

REGISTER_COMPONENT(Env2Manager);

void Env2Manager::OnEnable() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->RegisterElectricStateChangeHandle(this, &Env2Manager::PowerSystemChange);
  }
}

// Pairs with OnEnable. The null test comes first because the plant may already be gone when this
// is disabled.
void Env2Manager::OnDisable() {
  if (!PowerSystemManager::IsNullInstance()) {
    PowerSystemManager::Instance()->UnRegisterElectricStateChangeHandle(this);
  }
}

void Env2Manager::RefreshEnv() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) return;
  // The zones' ids count on from the first district's: 4, 5 and 6 are this one's.
  const int zone = game->CurSceneOpenedZoneID();
  // With 4 as the first id and zone 5 open, second is 5 and third is 6: the barrier goes, zone 2's
  // buildings move in, and zone 3's stay parked with zone3_exclude_ showing. For whole ids, "zone
  // > second" and "zone >= third" are the same test.
  const int first = game->GetFirstZoneIdForScene();
  const int second = first + 1;
  const int third = first + 2;
  env_pieces::Activate(zone2_lock_scene2_, zone < second);
  env_pieces::ShowOrPark(zone2_building_trans_, zone >= second);
  env_pieces::ShowOrPark(zone2_public_service_trans_, zone >= second);
  env_pieces::Activate(zone2_mask_light_, zone > first);
  env_pieces::Activate(zone2_men_pai_, zone > first);
  env_pieces::Activate(zone1_mask_light_, zone >= first);
  env_pieces::Activate(zone2_mask_light_exclude_, zone == first);
  env_pieces::ShowOrPark(zone3_building_trans_, zone >= third);
  env_pieces::ShowOrPark(zone3_facility_trans_, zone >= third);
  env_pieces::Activate(zone3_dalou_, zone > second);
  env_pieces::Activate(zone3_include_, zone > second);
  env_pieces::Activate(zone3_mask_light_, zone > second);
  env_pieces::Activate(zone3_exclude_, zone < third);
  env_pieces::Activate(zone3_mask_light_exclude_, zone != third);
}

void Env2Manager::PowerSystemChange(bool has_power) {
  env_pieces::Activate(scene_mask_light_, has_power);
  env_pieces::Activate(scene_no_power_go_, !has_power);
}

}  // namespace doorstep
