#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "tables/enums.h"

namespace doorstep {

// The first district, Neon Heights past its power guide, Sunset Bay past its pets' guide or Winter
// Valley past its lesson of weather and depots, entered straight away.
struct BenchDistrict {
  int id = 1;
  std::string scene = "Scene1_new";
  // Said after a figure's name, so that each district's figures are told apart; "" for the first.
  std::string suffix;

  static BenchDistrict Numbered(int id);
};

// Launches into the district on this profile, repeatably, and steps until its clock runs.
std::unique_ptr<Engine> EnterDistrict(const std::filesystem::path& profile,
                                      const BenchDistrict& district = {});

// Enters the district, lets all its rooms to tenants of every career, puts up every shop and
// amenity and enters it again, so that everything a player can own is there; then staffs every shop
// fully, and hires every delivery depot's couriers and fills its stock.
std::unique_ptr<Engine> EnterFullDistrict(const std::filesystem::path& profile,
                                          const BenchDistrict& district = {});

// Fills each delivery depot's free stock with the goods that it sells, evenly, paid for at the
// day's price as its stock panel charges; the coins spent.
double RestockTheDepots();

// Turns the day to the next with this weather, at its hour, and lets it begin. Nothing where there
// is no weather.
void TurnTheWeatherTo(EWeatherType weather);

// The same for heavy snow: the frames of a district with weather are timed under its busiest sky.
void LetHeavySnowFall();

// A day's delivery news, if it opened, closed as its last tap closes it: the frames' benchmarks
// open the district's own panels.
void CloseTheNews();

// The bytes that this process's heap has in use, from every thread and library, in MiB.
double HeapInUse();

}  // namespace doorstep
