// What the rooms ask, again and again, about the district that they stand in.
#pragma once

namespace doorstep {

int CurrentDistrictID();
// Its highest open zone.
int OpenedZoneID();
int CurrentProsperityLevel();
// Whether the balances cover a price.
bool CanAffordBuilding(int coins, int electric, int water);

}  // namespace doorstep
