#pragma once

#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The first district's dressing, which follows the zones that are open: what belongs to a closed
// zone is parked far out of sight, and zone 3's road stays blocked, and its lamps dark, until it
// opens.
//
// Attributes name the pieces, in the spellings of the code.
class EnvManager final : public SingletonNoNewScript<EnvManager> {
 public:
  // As a district is entered and whenever a zone opens. Only the first district's scene has one.
  void RefreshEnv();

 private:
  Link<Object> zone2_slot_trans_{this, "Zone2SlotTrans"};
  Link<Object> zone2_public_slot_trans_{this, "Zone2PublicSlotTrans"};
  Link<Object> zone3_building_trans_{this, "Zone3BuildingTrans"};
  Link<Object> zone3_facility_slot_trans_{this, "Zone3FacilitySlotTrans"};
  Link<Object> zone3_lock_{this, "Zone3Lock"};
  Link<Object> zone3_unlock_{this, "Zone3Unlock"};
  Link<Object> zone3_light_{this, "Zone3Light"};
};

// Refreshes whichever district's dressing the scene has.
void RefreshSceneEnv();

}  // namespace doorstep
