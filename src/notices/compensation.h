// Refunds for players whose saves date from before a rule changed. Each is paid once at most.
#pragma once

#include <string_view>

namespace doorstep {

// The tenant experience of a district's finished missions, given its saved list of current ones.
int RenterExpOwed(int scene_id, std::string_view current_missions);

// Pays that for every district.
void CompensationForRenterExp();
// Pays diamonds for the theme furniture in the backpack and in the first room.
void CompensationLogic();
// Pays 50 less a draw's price in diamonds for each shopkeeper owned, for the draws' old price.
void CompensationForLeader();

}  // namespace doorstep
