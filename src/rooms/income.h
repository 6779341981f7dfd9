// What the district earns a minute, for the rewards and offers that pay "so many minutes of
// income". It is the rooms' rent with the satisfaction bonus on top.
#pragma once

namespace doorstep {

// Two game hours of rent, raised by a satisfaction bonus in per cent and rounded up.
int IncomeOneMinute(float hourly_rent, int profit_factor);
// The current district's. In the highest district it is also remembered.
int GetTotalIncomeOneMinute();
int GetTotalOutputWithMinutes(int minutes);
// In the highest district's terms, as it was when the player was last there.
int GetMaxSceneTotalIncomeWithMinutes(int minutes);

}  // namespace doorstep
