#pragma once

#include <string>

namespace doorstep {

// Where a district's electricity comes from: its electric room, or its power plant.
class IElectricSystem {
 public:
  virtual int GetSupplyElectric() = 0;
  // The supply before any upgrade.
  virtual int GetOriginSupplyElectric() = 0;
  // Opens the panel in which the player raises the supply.
  virtual void OpenUpdateUI() = 0;
  // Its saved record, for the cloud copy.
  virtual std::string GetPropertyInfo() = 0;
  virtual void SetPropertyInfo(const std::string& property_info) = 0;
  // Tells it whether the supply covers the use.
  virtual void SetPowerState(bool has_power) = 0;

 protected:
  ~IElectricSystem() = default;
};

}  // namespace doorstep
