#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ref.h"
#include "platform/storage/prefs.h"
#include "support/play_test.h"

namespace doorstep {

class RenterStateData;

// The first district past its lessons with a tenant in its first room, so that a reward of minutes
// of income is worth some coins.
std::vector<std::pair<std::string, PrefValue>> ATenantInTheFirstRoom();

// A PlayTest whose Start and Restart end in the first district, with its clock running.
class DistrictTest : public PlayTest {
 protected:
  DistrictTest() { options_.scene = "Scene1_new"; }

  // Plays at ten times the speed until the condition holds, for at most so many game minutes, and
  // tells whether it came true.
  bool Within(int minutes, const std::function<bool()>& condition);
  // Tells whether newly signed tenants have all been driven up and moved in, within five hours.
  bool AllMovedIn(const std::vector<Ref<RenterStateData>>& tenants);
  // Takes the HUD's way into the landlord's house, and tells whether its editor stands.
  bool WalkIntoHouse();
};

}  // namespace doorstep
