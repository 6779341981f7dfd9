/*
 * Answers from the game and prosperity singletons at each call; nothing is cached here, so an
 * answer holds only for the moment.
 */
#include "rooms/district_state.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/game_manager.h"

namespace doorstep {

int CurrentDistrictID() { return GameManager::Instance()->CurSceneID(); }

int OpenedZoneID() { return GameManager::Instance()->CurSceneOpenedZoneID(); }

int CurrentProsperityLevel() { return ProsperityLevelManager::Instance()->CurProsperityLevel(); }

// All three balances must suffice, and an exact one does: 50 coins cover a price of 50.
bool CanAffordBuilding(int coins, int electric, int water) {
  const Ref<GameManager> game = GameManager::Instance();
  return game->GetCoin() >= static_cast<float>(coins) && game->GetElectric() >= electric &&
         game->GetWater() >= water;
}

}  // namespace doorstep
