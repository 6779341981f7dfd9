#pragma once

#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The bay's dressing. It follows the zones that are open: the last zone's venue dressing is parked
// and the way up to it barred until it opens.
//
// Attributes name the pieces, in the spellings of the code; every one is optional.
class Env3Manager final : public SingletonNoNewScript<Env3Manager> {
 public:
  // As the district is entered and whenever a zone opens.
  void RefreshEnv();

 private:
  Link<Object> zone3_facility_trans_{this, "Zone3FacilityTrans"};
  Link<Object> zone3_public_trans_{this, "Zone3PublicTrans"};
  Link<Object> zone3_exclude_{this, "Zone3_Exclude"};
};

}  // namespace doorstep
