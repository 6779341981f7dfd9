// The tenants start each district from what the saved game holds of them.

#include "core/framework/feature.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_star_manager.h"

namespace doorstep {
namespace {

void RestoreTenants() {
  RenterStarManager::Instance().InitRenterStarMap();
  if (const Ref<RenterManager> tenants = RenterManager::Instance()) tenants->ClearRenterData();
}

}  // namespace

DOORSTEP_FEATURE(Tenants, {.restore = {100, &RestoreTenants}});

}  // namespace doorstep
