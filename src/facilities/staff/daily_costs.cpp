/*
 * Takes the running costs of the shops from the player and tells listeners the total.
 * PayDailyCosts asks the staff and the service points in turn, and both come back to
 * ChargeEveryShop with their own cost method. The coins thus leave in two charges, before the
 * signal carries their sum.
 */
#include "facilities/staff/daily_costs.h"

#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

struct CostListeners {
  Signal<const DailyCosts&> paid;
};

}  // namespace

Signal<const DailyCosts&>& DailyCostsPaid() { return PerRun<CostListeners>().paid; }

float ChargeEveryShop(float (FacilityBuild::*cost)() const) {
  float sum = 0;
  if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
    for (const Ref<FacilitySlot>& slot : registry->BuiltSlots()) {
      // A listed plot without a building adds nothing to the sum.
      if (const Ref<FacilityBuild> building = slot->GetFacilityBuild()) sum += (*building.*cost)();
    }
  }
  // The sum is negated to make it a charge: costs of 120 go in as -120.
  GameManager::Instance()->RefreshCoin(-sum, GoldReason::Salary);
  return sum;
}

void PayDailyCosts() {
  if (GameManager::PlayerIsIdle()) return;
  const Ref<EmployeeManager> staff = EmployeeManager::Instance();
  const Ref<ConsumeServiceManager> points = ConsumeServiceManager::Instance();
  const float salary = staff ? staff->PaySalary() : 0;
  const float upkeep = points ? points->PayMaintainCost() : 0;
  DailyCostsPaid().Emit({.coins = salary + upkeep, .charged = staff || points});
}

}  // namespace doorstep
