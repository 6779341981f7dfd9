#include "city/environment/env_manager.h"

#include "core/session/game_manager.h"

namespace doorstep {

REGISTER_COMPONENT(EnvManager);

namespace {

// Far out of the view; a shown piece sits where its parent put it.
constexpr Vec2 kParked{10000, 10000};

void ShowOrPark(const Ref<Object>& piece, bool shown) {
  if (piece) piece->SetLocalPosition(shown ? Vec2{0, 0} : kParked);
}

void Activate(const Ref<Object>& piece, bool active) {
  if (piece) piece->SetActive(active);
}

}  // namespace

void EnvManager::RefreshEnv() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) return;
  const int zone = game->CurSceneOpenedZoneID();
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
}

}  // namespace doorstep
