/*
 * Picks the change sound, music and ambient loop for a district by day or night from its table
 * row. The three getters share MoodOf, which chooses the row and its day or night columns; the
 * ambient getter first looks for a value for the weather.
 */
#include "core/session/day_and_night.h"

#include "config/districts.h"

namespace doorstep {
namespace {

struct Mood {
  std::string change_sound;
  int music;
  int ambient;
};

Mood DayOf(const BigSceneRow& district) {
  return {district.DayChangeSound(), district.DayMusic(), district.DayAmbient()};
}

// A district that does not exist sounds like the first by day.
Mood MoodOf(int scene_id, bool is_day) {
  const BigSceneRow district = FindDistrict(scene_id);
  if (!district) return DayOf(FindDistrict(FirstDistrictId()));
  if (is_day) return DayOf(district);
  return {district.NightChangeSound(), district.NightMusic(), district.NightAmbient()};
}

}  // namespace

std::string GetDayChangeSound(int scene_id, bool is_day) {
  return MoodOf(scene_id, is_day).change_sound;
}

int GetBgMusicParam(int scene_id, bool is_day) { return MoodOf(scene_id, is_day).music; }

int GetAmbientNoiseSwitchParam(int scene_id, bool is_day, int weather) {
  const BigSceneRow district = FindDistrict(scene_id);
  const FieldList<int> by_weather = district ? district.AmbientByWeather() : FieldList<int>();
  // With three entries, weathers 0 to 2 use the list, while -1 or 3 falls back to the day or night
  // value.
  if (weather >= 0 && weather < by_weather.size()) return by_weather[weather];
  return MoodOf(scene_id, is_day).ambient;
}

}  // namespace doorstep
