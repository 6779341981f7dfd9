// What day and night sound like in each district.
#pragma once

#include <string_view>

namespace doorstep {

// Played once as day breaks or night falls.
std::string_view GetDayChangeSound(int scene_id, bool is_day);
// The music's parameter "night".
int GetBgMusicParam(int scene_id, bool is_day);
// Which ambient loop plays; 0 or less is none. Only the winter district heeds the weather.
int GetAmbientNoiseSwitchParam(int scene_id, bool is_day, int weather);

}  // namespace doorstep
