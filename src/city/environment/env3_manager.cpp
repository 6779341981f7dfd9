#include "city/environment/env3_manager.h"

#include "city/environment/env_pieces.h"
#include "core/session/game_manager.h"

namespace doorstep {

REGISTER_COMPONENT(Env3Manager);

void Env3Manager::RefreshEnv() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) return;
  // Its last zone is the third of its own: 9, counted on from the districts before.
  const int zone = game->CurSceneOpenedZoneID();
  const int third = game->GetFirstZoneIdForScene() + 2;
  env_pieces::ShowOrPark(zone3_facility_trans_, zone >= third);
  env_pieces::ShowOrPark(zone3_public_trans_, zone >= third);
  env_pieces::Activate(zone3_exclude_, zone < third);
}

}  // namespace doorstep
