#pragma once

namespace doorstep {

// What a part of a power machine improves.
enum class PowerMachineUpgradeType { ElectricCount = 1, RepairPrice, LifeCount };

}  // namespace doorstep
