/*
 * Sets up, changes and watches the venues of a district in tests. SaveEveryVenue records them in
 * the saved scene, and StaffEveryVenue fills the shops that stand without asking for coins.
 * MendThePlant and ChangeARandomShop pay for what they buy and leave out what the balance does not
 * cover. CoinLedger follows the analytics events to split coin changes by reason, and VisitWatch,
 * called again and again, keeps the longest visit seen and where its tenant was.
 */
#include "support/venues.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "characters/activities/venue_visits.h"
#include "characters/tenant/renter_state_data.h"
#include "city/power/power_machine.h"
#include "city/power/power_rules.h"
#include "city/power/power_system_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/currency_reasons.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_panel_rules.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_info.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "platform/android/analytics.h"
#include "rooms/room_manager.h"
#include "save/scene/facilities.h"
#include "save/values/game.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"

namespace doorstep {
namespace {

constexpr int64_t kBuilt = -1;  // An amenity's saved end of construction, once it stands.

// Takes the coins only if the balance covers them, and a caller must drop its change on false. An
// exact balance is enough: 50 coins pay a price of 50.
bool Charge(int coins, std::string_view reason) {
  const Ref<GameManager> game = GameManager::Instance();
  if (game->GetCoin() < static_cast<float>(coins)) return false;
  game->RefreshCoin(-static_cast<float>(coins), reason);
  return true;
}

// `items` must not be empty, or size() - 1 wraps round to the largest size_t. The result refers
// into `items`.
template <typename T>
const T& Pick(const std::vector<T>& items, std::mt19937& random) {
  return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
}

int Random(int least, int most, std::mt19937& random) {
  return std::uniform_int_distribution<int>(least, most)(random);
}

// Draws one kind of staff and hires or dismisses one of that kind. Gives the name of what was
// done, or "" where nothing was: no kind to draw, no place left, too few coins, or nobody to
// dismiss.
std::string HireOrDismiss(const FacilityBuild& shop, bool hire, std::mt19937& random) {
  const FacilityRow row = FacilityReps().GetByPK(shop.FacilityId());
  std::vector<int> ids;
  for (const int id : row.EmployeeList()) {
    if (CommonQueueEmployeeReps().GetByPK(id).NeedUnlock() == 1) ids.push_back(id);
  }
  if (ids.empty()) return "";
  const int id = Pick(ids, random);
  const CommonQueueEmployeeRow staff = CommonQueueEmployeeReps().GetByPK(id);
  const int hired = EmployeeManager::GetHiredEmployeeCount(shop.FacilityId(), id, 0);
  const FieldList<int> prices = staff.EmployeeMoney();
  if (hire) {
    // The list has one price for each place, so its length is also the limit: with 3 prices, 2
    // hired leave room for one more and 3 do not.
    if (hired >= static_cast<int>(prices.size())) return "";
    if (!Charge(NextUnitPrice(std::vector<int>(prices.begin(), prices.end()), hired),
                GoldReason::Salary)) {
      return "";
    }
    EmployeeManager::Instance()->OnHireOneNewEmployeeNew(shop.FacilityId(), id,
                                                         shop.CurFacilityType());
    return "hire";
  }
  if (hired == 0) return "";
  EmployeeManager::Instance()->OnFireOneEmployeeNew(shop.FacilityId(), id);
  return "dismiss";
}

// Works as HireOrDismiss does, but on service points, with ConsumUnlockCost giving both the prices
// and the limit.
std::string BuildOrRemovePoint(const FacilityBuild& shop, bool build, std::mt19937& random) {
  const FacilityRow row = FacilityReps().GetByPK(shop.FacilityId());
  std::vector<int> ids;
  for (const int id : row.ConsumeList()) {
    if (CommonQueueConsumeReps().GetByPK(id).NeedUnlock() == 1) ids.push_back(id);
  }
  if (ids.empty()) return "";
  const int id = Pick(ids, random);
  const int open = ConsumeServiceManager::GetConsumeOpenCount(shop.FacilityId(), id);
  const FieldList<int> prices = CommonQueueConsumeReps().GetByPK(id).ConsumUnlockCost();
  if (build) {
    if (open >= static_cast<int>(prices.size())) return "";
    if (!Charge(NextUnitPrice(std::vector<int>(prices.begin(), prices.end()), open),
                GoldReason::ConsumeMaintain)) {
      return "";
    }
    ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(shop.FacilityId(), id);
    return "build a point";
  }
  if (open == 0) return "";
  ConsumeServiceManager::Instance()->OnRemoveConsumeServiceNew(shop.FacilityId(), id);
  return "remove a point";
}

std::string BuyAPieceLevel(const FacilityBuild& shop, std::mt19937& random) {
  std::vector<int> pieces = shop.NewestFurnitureIdList();
  if (pieces.empty()) return "";
  // A reference into `pieces`, so that the new id set below lands in the list that is saved as a
  // whole.
  int& piece = pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
  const FacilityFurnitureRow next =
      FacilityFurnitureReps().GetByPK(FacilityFurnitureReps().GetByPK(piece).NextLevel());
  // Charge stands last in the test, so no coins go where there is no next level.
  if (!next || !Charge(next.NeedCoin(), GoldReason::Mission)) return "";
  piece = next.Id();
  FacilityManager::Instance()->SaveFacilityFurnitureInfo(pieces, shop.FacilityId());
  return "buy a level";
}

// As the upgrade's confirmation does it.
std::string UpgradeTheShop(const FacilityBuild& shop) {
  const Ref<FacilitySlot> slot = shop.OwnerSlot();
  const FacilityRow row = FacilityReps().GetByPK(shop.FacilityId());
  // The row's MinSlotTyps must be below the type of the slot: in a slot of type 2, a value of 1
  // passes and 2 does not.
  if (!slot || row.NextLevel() <= 0 || row.MinSlotTyps() >= slot->CurSlotType()) return "";
  const FacilityRow next = FacilityReps().GetByPK(row.NextLevel());
  if (!next) return "";
  // What the present shop gives back goes into the price, and is not paid out separately here.
  const FacilityManager::Refund refund =
      FacilityManager::Instance()->GetFacilityBuildRefund(shop.FacilityId());
  const FacilityUpgradePrice price =
      GetFacilityUpgradePrice(next.NeedMoney(), next.NeedWater(), next.NeedElectric(), refund.coin,
                              refund.water, refund.electric);
  const Ref<GameManager> game = GameManager::Instance();
  // All three balances are tested before any is touched, so a refusal changes nothing.
  if (!CanAfford(price, game->GetCoin(), game->GetWater(), game->GetElectric())) return "";
  game->RefreshCoin(-price.coin, GoldReason::UpgradeFacility);
  game->RefreshElectric(-price.electric);
  game->RefreshWater(-price.water);
  slot->OnUpgradeFacility(next.Id());
  return "upgrade";
}

}  // namespace

void SaveEveryVenue() {
  const int scene = GameDataManager::CurrentSceneID();
  for (const FacilityRow row : FacilityReps()) {
    // A negative NeedProsperityLv keeps a row out, while 0 lets it in.
    if (row.SceneId() == scene && row.NeedProsperityLv() >= 0) {
      CommonSceneData::SaveFacilityId(scene, row.SlotId(), row.Id());
    }
  }
  // Plots are found among the objects of the running scene, not in a table, so the scene must be
  // loaded first.
  for (const Ref<PublicServiceSlot>& plot : FindAllOfType<PublicServiceSlot>(true)) {
    CommonSceneData::SetSlotBuildInfo(scene, plot->SlotId(), kBuilt);
  }
}

// Counts what each shop already has and adds only the rest: with 3 prices and 1 hired, it hires 2
// more. Charge is not called, so the balance sets no limit.
void StaffEveryVenue() {
  for (const Ref<FacilitySlot>& slot : FacilityManager::Instance()->BuiltSlots()) {
    const Ref<FacilityBuild> shop = slot->GetFacilityBuild();
    if (!shop) continue;
    const FacilityRow row = FacilityReps().GetByPK(shop->FacilityId());
    for (const int id : row.EmployeeList()) {
      const CommonQueueEmployeeRow staff = CommonQueueEmployeeReps().GetByPK(id);
      if (staff.NeedUnlock() != 1) continue;
      for (int i = EmployeeManager::GetHiredEmployeeCount(row.Id(), id, 0);
           i < static_cast<int>(staff.EmployeeMoney().size()); ++i) {
        EmployeeManager::Instance()->OnHireOneNewEmployeeNew(row.Id(), id, row.FType());
      }
    }
    for (const int id : row.ConsumeList()) {
      const CommonQueueConsumeRow points = CommonQueueConsumeReps().GetByPK(id);
      if (points.NeedUnlock() != 1) continue;
      for (int i = ConsumeServiceManager::GetConsumeOpenCount(row.Id(), id);
           i < static_cast<int>(points.ConsumUnlockCost().size()); ++i) {
        ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(row.Id(), id);
      }
    }
  }
}

// Goes through the machines that are not in the Normal state and gives how many it mended, which
// is 0 where there is no plant. One that costs too much is passed over, and a cheaper one after it
// may still be mended.
int MendThePlant() {
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  if (!plant) return 0;
  const Ref<RoomManager> rooms = RoomManager::Instance();
  int mended = 0;
  for (const Ref<PowerMachineSlot>& slot : plant->Slots()) {
    const Ref<PowerMachine> machine = slot->CurPowerMachine();
    if (!machine || machine->GetPowerMachineState() == PowerMachineState::Normal) continue;
    // With no life left the machine is replaced, at a price that goes by the rent; otherwise it is
    // repaired, at a price that goes by its own and the number of rooms owned.
    const bool broken = machine->RemainLifeCount() <= 0;
    const float price = broken ? ReplacePrice(rooms->GetRentCoin())
                               : RepairPrice(machine->RepairPrice(), rooms->GetOwnRoomCount());
    // The cast drops the fraction, so a price of 12.7 takes 12 coins.
    if (!Charge(static_cast<int>(price),
                broken ? "PowerMachineReplaceNew_Consume" : "PowerMachineRepair_Consume")) {
      continue;
    }
    machine->RepairPowerMachine();
    plant->SetReduceTimer(machine->SlotID(), 0);
    // Comes after the repair and the timer, so that the refresh meets the machine as mended.
    plant->RefreshElectric();
    ++mended;
  }
  return mended;
}

// Gives what was done, or "" where there is no shop or the drawn change could not be made. Every
// choice draws from `random`, so the same generator state and the same district lead to the same
// change.
std::string ChangeARandomShop(std::mt19937& random) {
  std::vector<Ref<FacilityBuild>> shops;
  for (const Ref<FacilitySlot>& slot : FacilityManager::Instance()->BuiltSlots()) {
    if (const Ref<FacilityBuild> shop = slot->GetFacilityBuild()) shops.push_back(shop);
  }
  if (shops.empty()) return "";
  const FacilityBuild& shop = *Pick(shops, random);
  // Of ten equal draws, 3 hire, 2 dismiss, 2 build a point, 1 removes one, 1 buys a level and 1
  // upgrades, so growth is tried 7 times in 10.
  switch (Random(0, 9, random)) {
    case 0:
    case 1:
    case 2:
      return HireOrDismiss(shop, true, random);
    case 3:
    case 4:
      return HireOrDismiss(shop, false, random);
    case 5:
    case 6:
      return BuildOrRemovePoint(shop, true, random);
    case 7:
      return BuildOrRemovePoint(shop, false, random);
    case 8:
      return BuyAPieceLevel(shop, random);
    default:
      return UpgradeTheShop(shop);
  }
}

// Starts from the present balance and marks the newest event, because the changes before it are
// already in that balance.
CoinLedger::CoinLedger() : balance_(GameManager::Instance()->GetCoin()) {
  if (!Analytics::Recent().empty()) last_ = &Analytics::Recent().back();
}

// An amount comes as "gold_get:gold_change_amount" or "gold_Consume:…" with its value, and its
// reason follows as "gold_get:reason:…".
void CoinLedger::Read() {
  const std::deque<DesignEvent>& events = Analytics::Recent();
  auto next = events.begin();
  if (last_) {
    // The mark is an address, which holds because a std::deque does not move its elements when
    // others are added or removed at its ends.
    const auto seen =
        std::ranges::find_if(events, [&](const auto& each) { return &each == last_; });
    // If the marked event is gone, reading starts at the oldest one left. Events dropped between
    // two calls are missed, so Read must be called often enough.
    next = seen == events.end() ? events.begin() : seen + 1;
  }
  for (; next != events.end(); ++next) {
    const std::string& name = next->name;
    // The amount waits in a member until its reason comes, even if that is in the next call. A
    // gold_Consume of 30 makes it -30, and the reason then lowers both its own sum and the balance
    // by 30.
    if (name == "gold_get:gold_change_amount") pending_ = next->value.value_or(0);
    if (name == "gold_Consume:gold_change_amount") pending_ = -next->value.value_or(0);
    for (const std::string_view prefix : {"gold_get:reason:", "gold_Consume:reason:"}) {
      if (name.starts_with(prefix)) {
        by_reason_[name.substr(prefix.size())] += pending_;
        balance_ += static_cast<float>(pending_);
        // Cleared so that a reason with no amount before it adds 0.
        pending_ = 0;
      }
    }
  }
  if (!events.empty()) last_ = &events.back();
}

namespace {

// Who is on the visit, at which venue, and at which step and point state, or in its line.
std::string DescribeVisit(RenterStateData& tenant, int64_t minutes, int64_t begun) {
  std::string where = fmt::format("tenant {} (career {}), {} game minutes from minute {}",
                                  tenant.UniqueID(), tenant.Career(), minutes, begun);
  for (const Ref<NewCommonPointsQueue>& queue : FindAllOfType<NewCommonPointsQueue>(true)) {
    if (!queue->OwnerQueueInfo()) continue;
    const std::string venue =
        fmt::format(" at venue {}", queue->OwnerQueueInfo()->GetQueueOwnerId());
    if (queue->InQueueIndex(Ref<RenterStateData>(&tenant)) >= 0) return where + venue + ", in line";
    std::vector<InteractionServiceBase*> steps;
    for (const auto& step : queue->InteractionServiceList()) {
      steps.push_back(step.get());
      for (int next = step->InteractionRegularCfg().NextId(); next > 0;) {
        InteractionServiceBase* chained = queue->GetNextInteractionService(next);
        // Stops at a step already gathered, so a chain that leads back, such as 1 to 2 to 1, comes
        // to an end.
        if (!chained || std::ranges::count(steps, chained)) break;
        steps.push_back(chained);
        next = chained->InteractionRegularCfg().NextId();
      }
    }
    for (InteractionServiceBase* step : steps) {
      for (const Ref<ConsumePointBase>& point : step->ServingConsumePointList()) {
        if (!point) continue;
        for (const auto& data : point->InteractingList()) {
          // Matched by object, not by id.
          if (data->Renter().Get() != &tenant) continue;
          return where + venue +
                 fmt::format(", step {}, point state {}", step->Id(),
                             static_cast<int>(data->CurState));
        }
      }
    }
  }
  return where + ", walking or leaving";
}

}  // namespace

// Lengths run from the first look that found the tenant visiting, not from the true start. A visit
// that falls between two looks goes unseen, and two visits with no look between them count as one,
// so the looks must be close together.
void VisitWatch::Look() {
  const int64_t now = TimeManager::Instance().GetTotalTimeOfGame();
  for (const Ref<RenterStateData>& tenant : FindAllOfType<RenterStateData>(true)) {
    // The cast gives null both where there is no outing and where the outing is not a visit.
    const auto* shop = dynamic_cast<SubStateVisit*>(tenant->CurOuting());
    const auto* amenity = dynamic_cast<SubStateVisit*>(tenant->CurSubStateGoPublicService());
    const bool visiting =
        (tenant->CurRenterState() == RenterStateType::OutHouse && shop && shop->InSubState()) ||
        (tenant->CurRenterState() == RenterStateType::OutPublicService && amenity &&
         amenity->InSubState());
    if (!visiting) {
      // Forgets the start, so that the tenant's next visit is measured anew.
      since_.erase(tenant->UniqueID());
      continue;
    }
    // try_emplace leaves an entry that exists alone: a tenant first seen at minute 100 and seen
    // again at 130 has been visiting for 30.
    const int64_t begun = since_.try_emplace(tenant->UniqueID(), now).first->second;
    // Must come before `longest_` is raised, or the comparison would fail. The search through all
    // queues is made only for a new longest visit.
    if (now - begun > longest_) where_ = DescribeVisit(*tenant, now - begun, begun);
    longest_ = std::max(longest_, now - begun);
  }
}

}  // namespace doorstep
