// What the power plant saves.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/saved.h"

namespace doorstep::CommonSceneData {

// The remaining life of a machine whose life has never been saved.
inline constexpr int kLifeNeverSet = -99;

// Whether the tables have this model of machine; an id of 0 or below is none.
bool IsMachineModel(int machine_id);

// Mind the order of the ids: it is not the same for reading and writing.
int GetDefaultMachineId(int slot_id, int scene_id);
std::string GetSlotMachineIdKey(int slot_id, int scene_id);
int GetPowerMachineId(int slot_id, int scene_id);
void SetPowerMachineId(int scene_id, int slot_id, int machine_id);

// By machine and district.
inline constexpr SavedFor<std::string, int, int> GetPowerMachineFurnitureInfo{
    "scene{1}{0}PowerMachineFurnitureInfo", "null"};
void SetPowerMachineFurnitureInfo(int scene_id, int machine_id, std::string_view furniture_info);

int GetRemainLifeCount(int scene_id, int machine_id, int default_value);
void SetRemainLifeCount(int scene_id, int machine_id, int value);

// By district and timer.
inline constexpr SavedFor<float, int, int> GetReduceTimer{"PowerSystemReduceTimer{0}{1}"};
void SetReduceTimer(int scene_id, float timer, int id);

}  // namespace doorstep::CommonSceneData
