#include "rooms/district_state.h"

#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "save/values/game.h"

namespace doorstep {

// TODO(GameManager): the scene id, the opened zone and the three balances are its own.
int CurrentDistrictID() { return GameDataManager::CurrentSceneID(); }

int OpenedZoneID() { return CommonSceneData::GetSceneOpenedZoneIdBySceneId(CurrentDistrictID()); }

int CurrentProsperityLevel() {
  return 1;  // TODO(ProsperityLevelManager): curProsperityLevel.
}

bool CanAffordBuilding(int coins, [[maybe_unused]] int electric, [[maybe_unused]] int water) {
  return GameDataManager::GetCoin(CurrentDistrictID()) >= static_cast<float>(coins);
}

}  // namespace doorstep
