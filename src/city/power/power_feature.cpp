// The power plant's place in the district's comings and goings. It restores itself as its slots
// start; leaving keeps the wear begun, so that a period goes on after a reload.
#include "city/power/power_system_manager.h"
#include "core/framework/feature.h"
#include "core/framework/hud_buttons.h"
#include "core/session/supply_shares.h"

namespace doorstep {
namespace {

void KeepWearTimers() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) plant->SaveSomeData();
}

}  // namespace

DOORSTEP_HUD_BUTTON(OutageFlag, "OutageFlag", [] {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->OnOutageFlagButtonClick();
  }
});

DOORSTEP_FEATURE(PowerPlant, {.leave = {250, &KeepWearTimers}});

[[maybe_unused]] static const bool answered = AnswerPowerPlant({
    .stands = [] { return bool(PowerSystemManager::Instance()); },
    .has_power = [] { return PowerSystemManager::Instance()->BHasPower(); },
});

}  // namespace doorstep
