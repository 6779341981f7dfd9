/*
 * Saves which power machine stands in each slot, and the life, furniture and timers of machines,
 * with defaults from the district's row. Argument order varies between these functions, and since
 * most are plain ints, a swapped pair compiles and reaches another key.
 */
#include "save/scene/power.h"

#include "config/districts.h"
#include "tables/power_system.h"

namespace doorstep::CommonSceneData {
namespace {

constexpr SavedFor<int, int, int> kMachineId{"scene{0}{1}PowerMachineId"};
constexpr SavedFor<int, int, int> kRemainLife{"scene{0}{1}PowerMachineRemainLifeCount"};

}  // namespace

bool IsMachineModel(int machine_id) {
  return machine_id > 0 && static_cast<bool>(PowerSystemReps().GetByPK(machine_id));
}

int GetDefaultMachineId(int slot_id, int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  const FieldList<int> machines = district ? district.PowerMachineIdList() : FieldList<int>();
  // Slots count from 1: with machines 5 and 7, slot 2 gives 7, and slots 0 and 3 give 0.
  return slot_id >= 1 && slot_id <= machines.size() ? machines[slot_id - 1] : 0;
}

std::string GetSlotMachineIdKey(int slot_id, int scene_id) {
  return kMachineId.Key(scene_id, slot_id);
}

int GetPowerMachineId(int slot_id, int scene_id) {
  // A slot with nothing saved shows the district's default, which is not written back.
  return kMachineId.Or(scene_id, slot_id, GetDefaultMachineId(slot_id, scene_id));
}

void SetPowerMachineId(int scene_id, int slot_id, int machine_id) {
  kMachineId.Set(scene_id, slot_id, machine_id);
}

void SetPowerMachineFurnitureInfo(int scene_id, int machine_id, std::string_view furniture_info) {
  // The saved value takes the machine first and the district second, the reverse of this function.
  GetPowerMachineFurnitureInfo.Set(machine_id, scene_id, furniture_info);
}

int GetRemainLifeCount(int scene_id, int machine_id, int default_value) {
  // The count is kept by machine id, not by slot.
  return kRemainLife.Or(scene_id, machine_id, default_value);
}

void SetRemainLifeCount(int scene_id, int machine_id, int value) {
  kRemainLife.Set(scene_id, machine_id, value);
}

void SetReduceTimer(int scene_id, float timer, int id) { GetReduceTimer.Set(scene_id, id, timer); }

}  // namespace doorstep::CommonSceneData
