/*
 * Keeps each career's stars in a map filled from the save, and writes every upgrade back. It also
 * listens to the wallet, to notice the first experience gained.
 */
#include "rooms/tenants/renter_star_manager.h"

#include <algorithm>
#include <utility>

#include "core/wallet/wallet.h"
#include "rooms/collection/collection_rules.h"
#include "save/values/balances.h"
#include "save/values/tutorial.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

// Tables are indexed by the stars, so a saved number is held to what the career has.
int SavedStars(int career) {
  const int stars = GameDataManager::GetStarNumByRenterType(static_cast<RenterType>(career));
  const ProfessionRow row = ProfessionReps().GetByPK(career);
  // With five levels, a saved 7 becomes 5 and a saved 0 becomes 1. A career with no row has only
  // the lower limit.
  return std::max(row ? std::min<int>(stars, row.UpgradeExpArray().size()) : stars, 1);
}

}  // namespace

void RenterStarManager::InitRenterStarMap() {
  // Kept apart from init_, which Release resets, so that a later call reads the stars again
  // without listening twice.
  if (!std::exchange(listening_, true)) {
    Wallet::Instance().renter_exp_changed.Add(this, &RenterStarManager::OnRenterExpChanged);
  }
  if (init_) return;
  renter_star_map_.clear();
  for (const ProfessionRow career : ProfessionReps()) {
    renter_star_map_.emplace(career.Id(), SavedStars(career.Id()));
  }
  init_ = true;
}

int RenterStarManager::GetStarNumByRenterType(int career) const {
  const auto found = renter_star_map_.find(career);
  // Before the map is filled, or for a career not in it, the save is read directly.
  return found != renter_star_map_.end() ? found->second : SavedStars(career);
}

void RenterStarManager::UpgradeRenterStar(int career) {
  const auto found = renter_star_map_.find(career);
  if (found == renter_star_map_.end()) return;
  int& stars = found->second;
  // At the top level the number stays put: with five levels, 5 remains 5.
  stars = std::min<int>(stars + 1, ProfessionReps().GetByPK(career).UpgradeExpArray().size());
  GameDataManager::SetStarNumByRenterType(static_cast<RenterType>(career), stars);
  // A threshold crossed grants its landmark at once, whether the book is open or not.
  GrantReachedLandMarks();
}

void RenterStarManager::OnRenterExpChanged(int before, int after) const {
  // Only the step from none to some counts: 0 to 10 does, 10 to 20 does not.
  if (before <= 0 && after > 0 && IsNoRenterUpgraded()) {
    GameDataManager::CanGuildRenterStar.Set(1);
  }
}

bool RenterStarManager::IsNoRenterUpgraded() const {
  return std::ranges::all_of(renter_star_map_, [](const auto& entry) { return entry.second < 2; });
}

}  // namespace doorstep
