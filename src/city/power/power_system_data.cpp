#include "city/power/power_system_data.h"

#include "platform/base/log.h"

namespace doorstep {

void PowerSystemData::FillSaveData(int scene_id, int slot) {
  slot_id = slot;
  machine_id = CommonSceneData::GetPowerMachineId(slot_id, scene_id);
  furniture_info = CommonSceneData::GetPowerMachineFurnitureInfo(machine_id, scene_id);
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

}  // namespace doorstep
