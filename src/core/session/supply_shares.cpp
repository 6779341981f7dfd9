/*
 * Features register a named function while statics are made, and each sum calls them all afresh,
 * so no total is stored that could go stale. The power plant's answers are held apart, as a single
 * pair that a later call replaces.
 */
#include "core/session/supply_shares.h"

#include <algorithm>
#include <vector>

#include "platform/base/fault.h"

namespace doorstep {
namespace {

struct Share {
  std::string_view name;
  SupplyShare (*share)();
};

// Written while statics are made, read afterwards.
std::vector<Share>& Shares() {
  // Made on first use, so a registration from another file's static works whatever order the files
  // are initialised in.
  static std::vector<Share> shares;
  return shares;
}

PowerPlantAnswers& Plant() {
  static PowerPlantAnswers plant;
  return plant;
}

}  // namespace

bool RegisterSupplyShare(std::string_view name, SupplyShare (*share)()) {
  std::vector<Share>& shares = Shares();
  // Inserting at the lower bound keeps the table sorted by name, which also brings a duplicate
  // next to its twin.
  const auto at = std::ranges::lower_bound(shares, name, {}, &Share::name);
  if (at != shares.end() && at->name == name) {
    Fault("The supply share {} is registered twice", name);
    return true;
  }
  shares.insert(at, Share{name, share});
  return true;
}

SupplyShare SumSupplyShares() {
  SupplyShare sum;
  for (const Share& each : Shares()) {
    const SupplyShare share = each.share();
    sum.water += share.water;
    sum.electric += share.electric;
  }
  return sum;
}

bool AnswerPowerPlant(PowerPlantAnswers answers) {
  Plant() = answers;
  return true;
}

bool PowerPlantStands() { return Plant().stands && Plant().stands(); }

// has_power is called only after stands said yes, so the two must be given together.
bool PowerPlantHasPower() { return !PowerPlantStands() || Plant().has_power(); }

}  // namespace doorstep
