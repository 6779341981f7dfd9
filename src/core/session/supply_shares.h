// What the district's water and electricity ask of the features that supply and use them, which
// stand above the game manager. Each answers for itself once, in its own folder, so that the game
// manager names none of them:
//
//   DOORSTEP_SUPPLY_SHARE(Rooms, &RoomsUse);
#pragma once

#include <string_view>

namespace doorstep {

// What a feature supplies less what it uses, as the balance is worked out on entering a district.
struct SupplyShare {
  int water = 0;
  int electric = 0;
};

// Lives for the whole program, as the components' registry does. Returns true, so that it can
// initialise a static.
bool RegisterSupplyShare(std::string_view name, SupplyShare (*share)());

// The registered shares, added up.
SupplyShare SumSupplyShares();

// Write it once, at namespace scope in a .cpp file of the feature's own folder.
#define DOORSTEP_SUPPLY_SHARE(Name, ...)                                \
  [[maybe_unused]] static const bool supply_share_##Name##_registered = \
      ::doorstep::RegisterSupplyShare(#Name, __VA_ARGS__)

// The district's power plant, where it has one, answers for itself (city/power), once for the
// program: whether one stands in the scene, and if so whether it has power.
struct PowerPlantAnswers {
  bool (*stands)() = nullptr;
  bool (*has_power)() = nullptr;
};

bool AnswerPowerPlant(PowerPlantAnswers answers);

bool PowerPlantStands();
// True where no plant stands, which can never run short.
bool PowerPlantHasPower();

}  // namespace doorstep
