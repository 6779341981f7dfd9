#include "core/session/day_and_night.h"

#include <iterator>

namespace doorstep {
namespace {

struct Mood {
  std::string_view change_sound;
  int music;
  int ambient;
};

struct Moods {
  Mood day;
  Mood night;
};

constexpr Moods kDistrictMoods[] = {
    {{"Ambient/Ambient_Noise/Ambience_change_morning", 0, 0},
     {"Ambient/Ambient_Noise/Ambience_change_night", 1, 1}},
    {{"Ambient/Ambient_Noise/Ambience_change_morning_city", 4, 2},
     {"Ambient/Ambient_Noise/Ambience_change_night_city", 5, 3}},
    {{"Ambient/Ambient_Noise/Ambience_change_morning_Bay", 6, 5},
     {"Ambient/Ambient_Noise/Ambience_change_night_Bay", 7, 6}},
    {{"Ambient/Ambient_Noise/Ambience_change_morning_WinterValley", 8, 0},
     {"Ambient/Ambient_Noise/Ambience_change_night_WinterValley", 9, 0}},
};

constexpr int kWinterDistrict = 4;
constexpr int kWinterAmbientByWeather[] = {-1, 7, 8};

const Mood& MoodOf(int scene_id, bool is_day) {
  if (scene_id < 1 || scene_id > std::ssize(kDistrictMoods)) return kDistrictMoods[0].day;
  const Moods& moods = kDistrictMoods[scene_id - 1];
  return is_day ? moods.day : moods.night;
}

}  // namespace

std::string_view GetDayChangeSound(int scene_id, bool is_day) {
  return MoodOf(scene_id, is_day).change_sound;
}

int GetBgMusicParam(int scene_id, bool is_day) { return MoodOf(scene_id, is_day).music; }

int GetAmbientNoiseSwitchParam(int scene_id, bool is_day, int weather) {
  const bool by_weather =
      scene_id == kWinterDistrict && weather >= 0 && weather < std::ssize(kWinterAmbientByWeather);
  return by_weather ? kWinterAmbientByWeather[weather] : MoodOf(scene_id, is_day).ambient;
}

}  // namespace doorstep
