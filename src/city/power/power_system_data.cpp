/*
 * Carries a district's machines between the scene save and a JSON text. Writing goes through the
 * district's slots, fills one record for each and dumps them as an array. Reading parses the
 * array, checks each record and applies it to the save, while an empty text puts back the default
 * machines. Only saved values change here; machines already standing in the scene are not rebuilt.
 */
#include "city/power/power_system_data.h"

#include <vector>

#include "platform/base/log.h"
#include "tables/big_scene.h"

namespace doorstep {

void PowerSystemData::FillSaveData(int scene_id, int slot) {
  slot_id = slot;
  // Read first, because parts and life are saved under the machine's id and not under the slot's.
  machine_id = CommonSceneData::GetPowerMachineId(slot_id, scene_id);
  furniture_info = CommonSceneData::GetPowerMachineFurnitureInfo(machine_id, scene_id);
  // The never-set mark is the fallback, so a machine without a saved life travels as such and
  // still gets its default life after a restore.
  remain_life_count =
      CommonSceneData::GetRemainLifeCount(scene_id, machine_id, CommonSceneData::kLifeNeverSet);
}

void PowerSystemData::ApplyServerGameData(int scene_id) const {
  CommonSceneData::SetPowerMachineId(scene_id, slot_id, machine_id);
  CommonSceneData::SetPowerMachineFurnitureInfo(scene_id, machine_id, furniture_info);
  CommonSceneData::SetRemainLifeCount(scene_id, machine_id, remain_life_count);
}

Json PowerSystemData::WriteData() const {
  return Json::Object({{"SlotId", slot_id},
                       {"MachineId", machine_id},
                       {"Furniture", furniture_info},
                       {"LifeCount", remain_life_count}});
}

// Members are filled one by one, so a failure can leave the record half read; the caller has to
// drop it when this returns false.
bool PowerSystemData::ParseGameData(const Json& json) {
  try {
    slot_id = json["SlotId"].AsInt();
    machine_id = json["MachineId"].AsInt();
    furniture_info = json["Furniture"].AsString();
    remain_life_count = json["LifeCount"].AsInt();
    return true;
  } catch (const JsonError& error) {
    LogError("PowerSystemData data ParseGameData : {}", error.what());
    return false;
  }
}

std::string GetPowerSystemPropertyInfo(int scene_id) {
  const BigSceneRow scene = BigSceneReps().GetByPK(scene_id);
  // An unknown scene gives an empty text, while a known one without slots gives an empty array.
  // SetPowerSystemPropertyInfo treats the two differently: the first resets, the second changes
  // nothing.
  if (!scene) return "";
  Json machines = Json::Array();
  for (const int slot_id : scene.PowerSystemSlotIdList()) {
    PowerSystemData machine;
    machine.FillSaveData(scene_id, slot_id);
    machines.Add(machine.WriteData());
  }
  return machines.Dump();
}

void SetPowerSystemPropertyInfo(int scene_id, std::string_view property_info) {
  const BigSceneRow scene = BigSceneReps().GetByPK(scene_id);
  if (!scene) return;
  const FieldList<int> slots = scene.PowerSystemSlotIdList();
  if (property_info.empty()) {
    for (const int slot_id : slots) {
      // Only slot and machine are given, so the parts stay "null" and the life never set: the
      // default machine returns with its model's own parts and default life.
      PowerSystemData{slot_id, CommonSceneData::GetDefaultMachineId(slot_id, scene_id)}
          .ApplyServerGameData(scene_id);
    }
    return;
  }
  const std::vector<Json> entries = Json::Parse(property_info).Items();
  // The index only limits how many entries are read; the slot written is the one named inside the
  // entry. With 4 slots, a list of 2 entries leaves the slots it does not name as they were, and a
  // fifth entry is ignored.
  for (int i = 0; i < std::ssize(entries) && i < slots.size(); ++i) {
    PowerSystemData machine;
    // A half-read entry would empty its slot, and a model that the tables lack would find none.
    if (machine.ParseGameData(entries[i]) && CommonSceneData::IsMachineModel(machine.machine_id)) {
      machine.ApplyServerGameData(scene_id);
    }
  }
}

}  // namespace doorstep
