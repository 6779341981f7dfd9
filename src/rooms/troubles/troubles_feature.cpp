#include "core/framework/feature.h"
#include "core/session/game_manager.h"
#include "rooms/troubles/tree_hole_manager.h"

namespace doorstep {
namespace {

void RestoreTroubles() {
  if (const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance()) troubles->OnPlayerOnLine();
}

void DrawDailyTrouble() {
  if (GameManager::PlayerIsIdle()) return;
  if (const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance()) {
    troubles->RefreshANewTrouble();
  }
}

}  // namespace

// The troubles come back once the tenants are in their rooms, and a new one is drawn each day,
// after the wages.
DOORSTEP_FEATURE(Troubles, {.restore = {700, &RestoreTroubles}, .day = {200, &DrawDailyTrouble}});

}  // namespace doorstep
