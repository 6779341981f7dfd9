#pragma once

#include <map>

#include "ui/base/singleton.h"

namespace doorstep {

// The stars of every career, which its tenants share in all districts. They run from 1 to the
// length of its UpgradeExpArray, never fall, and are saved as they change.
class RenterStarManager : public SingleInstanceWithoutBehavior<RenterStarManager> {
 public:
  // Reads the saved stars, once until the next Release.
  void InitRenterStarMap();
  void Release() { init_ = false; }

  int GetStarNumByRenterType(int career) const;
  // The caller has taken the price.
  void UpgradeRenterStar(int career);
  bool IsNoRenterUpgraded() const;

 private:
  // The stars' lesson waits for the first experience, while no career has a second star.
  void OnRenterExpChanged(int before, int after) const;

  bool init_ = false;
  bool listening_ = false;
  std::map<int, int> renter_star_map_;
};

}  // namespace doorstep
