/*
 * Works out machine states, first-time life, slot neighbours and part lists from plain arguments,
 * without touching the save or the scene.
 */
#include "city/power/power_rules.h"

#include "platform/base/strings.h"

namespace doorstep {

PowerMachineState MachineStateFor(int life, int max_life) {
  // Checked first, so that a machine with neither life nor maximum is Broken and never reaches the
  // division. Of 100 units, 20 is still Normal and 19 is low.
  if (life < 1) return PowerMachineState::Broken;
  const bool low = static_cast<float>(life) / static_cast<float>(max_life) < kLowLifeShare;
  return low ? PowerMachineState::LowElectric : PowerMachineState::Normal;
}

int DefaultRemainLife(int machine_id, int max_life) {
  return machine_id == kWornFirstMachineId ? max_life / 5 : max_life;
}

int NeighbourSlot(int current, int offset, int count) {
  // Going past either end lands on the opposite end slot, with no remainder carried over. Of 4
  // slots, 4 and +1 give 1, 1 and -1 give 4, and 3 and +3 also give 1.
  const int target = current + offset;
  if (target > count) return 1;
  if (target <= 0) return count;
  return target;
}

std::vector<int> ParseMachineParts(std::string_view saved, std::span<const int> model_parts) {
  if (saved == "null") return {model_parts.begin(), model_parts.end()};
  return SplitValidInts(saved, '|');
}

}  // namespace doorstep
