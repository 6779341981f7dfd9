#pragma once

#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The second district's dressing. It follows the zones that are open, as the first's does: a
// zone's road stays barred and its buildings' dressing parked until it opens, and each zone's
// neon glows once it is open. It also follows the power: the city's glow is on while the plant
// supplies it, and the signs of a blackout show while it does not.
//
// Attributes name the pieces, in the spellings of the code; every one is optional.
class Env2Manager final : public SingletonNoNewScript<Env2Manager> {
 public:
  // As the district is entered and whenever a zone opens.
  void RefreshEnv();
  // Heard from the power plant, at once if it knows its state.
  void PowerSystemChange(bool has_power);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Link<Object> zone2_building_trans_{this, "Zone2BuildingTrans"};
  Link<Object> zone2_public_service_trans_{this, "Zone2PublicServiceTrans"};
  Link<Object> zone3_building_trans_{this, "Zone3BuildingTrans"};
  Link<Object> zone3_facility_trans_{this, "Zone3FacilityTrans"};
  Link<Object> zone2_lock_scene2_{this, "Zone2Lock_Scene2"};
  Link<Object> zone1_mask_light_{this, "Zone1_MaskLight"};
  Link<Object> zone2_mask_light_{this, "Zone2_MaskLight"};
  Link<Object> zone2_mask_light_exclude_{this, "Zone2_MaskLightExclude"};
  Link<Object> zone2_men_pai_{this, "Zone2_MenPai"};
  Link<Object> zone3_dalou_{this, "Zone3_Dalou"};
  Link<Object> zone3_exclude_{this, "Zone3_Exclude"};
  Link<Object> zone3_include_{this, "Zone3_Include"};
  Link<Object> zone3_mask_light_{this, "Zone3_MaskLight"};
  Link<Object> zone3_mask_light_exclude_{this, "Zone3_MaskLightExclude"};
  Link<Object> scene_mask_light_{this, "Scene_MaskLight"};
  Link<Object> scene_no_power_go_{this, "Scene_NoPowerGo"};
};

}  // namespace doorstep
