// The arithmetic of the power plant: how machines wear, what they are worth and what they cost.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace doorstep {

enum class PowerMachineState { Normal = 1, LowElectric, Broken };

// Below this share of its life a machine runs low.
inline constexpr float kLowLifeShare = 0.2f;
// Real seconds of play for a machine to lose one unit of life.
inline constexpr float kDefaultWearSeconds = 180;
// The district's first machine comes second-hand, at a fifth of its life.
inline constexpr int kWornFirstMachineId = 1001;

// A table reference at 0 or below names no row: no next model, no next level.
constexpr bool IsNoRow(int id) { return id <= 0; }

PowerMachineState MachineStateFor(int life, int max_life);
// The life of a machine that has never saved one.
int DefaultRemainLife(int machine_id, int max_life);

// One tick of wear: the life left, never below 0.
constexpr int WornLife(int life) { return life > 0 ? life - 1 : life; }

// A repair costs the fee for every room owned, so with no rooms it is free.
constexpr float RepairPrice(int fee, int rooms) { return static_cast<float>(fee) * rooms; }
// A broken machine is replaced for three hours of the district's rent.
constexpr float ReplacePrice(float hourly_rent) { return 3 * hourly_rent; }

// The slot `offset` away from `current`, going round the `count` slots numbered from 1.
int NeighbourSlot(int current, int offset, int count);

// A machine's parts as saved: "null" for its model's own, else the ids between "|" that read as
// numbers.
std::vector<int> ParseMachineParts(std::string_view saved, std::span<const int> model_parts);

}  // namespace doorstep
