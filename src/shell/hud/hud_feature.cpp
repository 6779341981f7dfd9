#include "core/framework/feature.h"
#include "shell/hud/main_ui.h"

namespace doorstep {
namespace {

// Rewards still in the air belong to the district that is being left.
void LandRewards() {
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->FinishMoneyEffects();
}

}  // namespace

DOORSTEP_FEATURE(Hud, {.leave = {100, &LandRewards}});

}  // namespace doorstep
