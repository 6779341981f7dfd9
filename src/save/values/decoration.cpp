/*
 * Holds the decoration editor's scheme counts and scene choice, and routes coin changes to the
 * registered keeper.
 */
#include "save/values/decoration.h"

#include "save/values/guarded.h"

namespace doorstep::GameDataManager {
namespace {

constexpr SavedFor<int, int> kSchemeUnlockCount{"SchemeUnlockCount{0}"};

// Set as the program starts, and kept for all its runs.
constinit void (*keep_decoration_coins)(int coin) = nullptr;

}  // namespace

std::string GetCurrentLandlordSceneName() {
  return CurrentLandlordID() == 2 ? "Scene_BuildingSystem_2" : "Scene_BuildingSystem";
}

int GetUnLockedSchemeCount(int landlord_id) {
  return SavedNonZero(kSchemeUnlockCount.Key(landlord_id), kFreeSchemeCount)();
}

void SetUnlockedSchemeCount(int landlord_id, int count) {
  kSchemeUnlockCount.Set(landlord_id, count);
}

void SetDecorationCoin(int coin) {
  // A registered function replaces the plain save, so it must store the coins itself.
  keep_decoration_coins ? keep_decoration_coins(coin) : DecorationCoin.Set(coin);
}

// The pointer is constinit, so its own initialisation cannot undo a registration made by another
// file's static initialiser.
bool KeepDecorationCoinsWith(void (*set)(int coin)) {
  keep_decoration_coins = set;
  return true;
}

}  // namespace doorstep::GameDataManager
