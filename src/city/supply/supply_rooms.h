#pragma once

#include "core/framework/guide_target.h"
#include "core/session/electric_system.h"
#include "rooms/upgradable.h"

namespace doorstep {

// A room whose furniture is machines, which together supply the district. Its roof comes off while
// its panel is open.
class SupplyRoom : public Upgradable {
 public:
  void RefreshRoomState(bool close);

 protected:
  void Init() override;
  // That of the machines it started with.
  int OriginSupply() const;

 private:
  Child<Object> open_obj_{this, "OpenObj"};
  Child<Object> close_obj_{this, "CloseObj"};
};

class WaterRoomInfo : public SupplyRoom {
 public:
  int GetSupplyWater() const { return TotalSupplyWaterOrElectric(); }
  int GetOriginSupplyWater() const { return OriginSupply(); }
  void ShowUpdateUI() override;
};

class ElectricRoomInfo : public SupplyRoom, public IElectricSystem, public GuideTarget {
 public:
  void ShowUpdateUI() override;
  void OnGuideTargetClick(int /*step*/) override { ShowUpdateUI(); }

  int GetSupplyElectric() override { return TotalSupplyWaterOrElectric(); }
  int GetOriginSupplyElectric() override { return OriginSupply(); }
  void OpenUpdateUI() override { ShowUpdateUI(); }
  std::string GetPropertyInfo() override { return GetRoomFurnitureInfo(); }
  void SetPropertyInfo(const std::string& property_info) override {
    SaveRoomFurnitureInfo(property_info);
  }
  // Only a power plant can fail.
  void SetPowerState(bool /*has_power*/) override {}
};

}  // namespace doorstep
