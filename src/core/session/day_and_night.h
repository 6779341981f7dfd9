// What day and night sound like in each district, as its row says.
#pragma once

#include <string>

namespace doorstep {

// Played once as day breaks or night falls.
std::string GetDayChangeSound(int scene_id, bool is_day);
// The music's parameter "night".
int GetBgMusicParam(int scene_id, bool is_day);
// Which ambient loop plays; 0 or less is none. A district may have one for each weather.
int GetAmbientNoiseSwitchParam(int scene_id, bool is_day, int weather);

}  // namespace doorstep
