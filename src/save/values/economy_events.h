// The analytics events that follow the economy.
#pragma once

#include <string>
#include <string_view>

namespace doorstep::GameDataManager {

// An amount other than 0 adds its bracket to the event.
void GAPoint_DiamondPoint(bool is_get, std::string_view event, int diamond);
// Only the main sources of diamonds are reported.
void GAPoint_DiamondPointFromReason(std::string_view reason);
void GAPoint_RenterExp(bool is_get, std::string_view reason);
void GAPoint_LeaderDB(bool is_get, std::string_view reason, int count);
// How rich the player is on reaching a prosperity level.
void GAPoint_GoldGrade(int prosperity_level);
void GAPoint_DiamondGrade(int prosperity_level);

// The region that the autumn sale's events name.
std::string GetCountry();

}  // namespace doorstep::GameDataManager
