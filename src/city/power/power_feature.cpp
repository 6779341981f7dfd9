// The power plant's place in the district's comings and goings. It restores itself as its slots
// start; leaving keeps the wear begun, so that a period goes on after a reload; its machines and
// its tutorial's step travel in the district's section of the cloud copy.
#include "city/power/power_system_data.h"
#include "city/power/power_system_manager.h"
#include "config/districts.h"
#include "core/framework/feature.h"
#include "core/framework/hud_buttons.h"
#include "core/session/supply_shares.h"
#include "save/records/archive_json.h"
#include "save/values/tutorial.h"

namespace doorstep {
namespace {

void KeepWearTimers() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) plant->SaveSomeData();
}

// The plant's state stands in the electric room's member, which a district with a plant has no
// use for, and its tutorial's step beside it.
constexpr char kPlantState[] = "ElectricFurniture";
constexpr char kGuide[] = "CityPowerGuide";

bool HasPlant(int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  return district && district.HasPowerPlant();
}

// None where the district has no plant.
Json WritePowerPlant(int scene_id) {
  if (!HasPlant(scene_id)) return {};
  return Json::Object({{kPlantState, GetPowerSystemPropertyInfo(scene_id)},
                       {kGuide, GameDataManager::Sleepless_CityPowerGuide()}});
}

// The guide's step is required. A state that is not the machines' list is refused here, before
// anything of the download is written. Nothing saved is a plant reset and a guide not begun.
Json ParsePowerPlant(int scene_id, const Json& district) {
  using namespace ArchiveJson;
  if (!HasPlant(scene_id)) return {};
  if (district.IsNull()) return Json::Object({{kPlantState, ""}, {kGuide, 0}});
  const Json* found = district.Find(kPlantState);
  const std::string state = found ? ReadText(*found, kPlantState) : "";
  if (!state.empty()) ReadList(*found, kPlantState);
  return Json::Object(
      {{kPlantState, state}, {kGuide, ReadInt(Required(district, kGuide), kGuide)}});
}

// An empty state resets the machines.
void ReadPowerPlant(int scene_id, const Json& section) {
  if (!HasPlant(scene_id) || !section.IsObject()) return;
  SetPowerSystemPropertyInfo(scene_id, section.Get(kPlantState, ""));
  GameDataManager::Sleepless_CityPowerGuide.Set(section.Get(kGuide, 0));
}

}  // namespace

DOORSTEP_HUD_BUTTON(OutageFlag, "OutageFlag", [] {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->OnOutageFlagButtonClick();
  }
});

DOORSTEP_FEATURE(PowerPlant,
                 {.leave = {250, &KeepWearTimers},
                  .archive = {200, &WritePowerPlant, &ReadPowerPlant, &ParsePowerPlant}});

[[maybe_unused]] static const bool answered = AnswerPowerPlant({
    .stands = [] { return bool(PowerSystemManager::Instance()); },
    .has_power = [] { return PowerSystemManager::Instance()->BHasPower(); },
});

}  // namespace doorstep
