// Neon Heights' pictures for `./check --shots`: its zones, power plant, vehicles and street life.

#include <fstream>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/vehicle/car_state_data.h"
#include "city/power/power_system_manager.h"
#include "core/language/language_manager.h"
#include "platform/base/strings.h"
#include "playtest/shots.h"
#include "support/shot_language.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// The second district is not sold yet, so it is entered straight away, every zone open, to be
// looked at: each zone by day and by night, at its tower, and its power guide, in both languages.
TEST_F(ShotsTest, SecondDistrictEachZoneByDayAndNight) {
  options_.scene = "Scene2_new";
  const std::vector<std::pair<std::string, PrefValue>> second = {
      {"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 2},
      {"GetMaxSceneIDKey", 2}, {"scene2open_zone_id", 6}, {"Sleepless_CityPowerGuide", 1}};
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-second";
    options_.language = language;
    district_ = options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = second;
      options_.prefs.emplace_back("OfflineTotalSecondscene2", time);
      Start();
      if (std::string(name) == "night") Play("wait 40");
      for (const auto& [zone, tower] : {std::pair{4, "TowerA"}, {5, "TowerB"}, {6, "TowerC"}}) {
        Try(fmt::format("{} zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", tower,
              (folder_ / fmt::format("{}-{}-zone{}.png", prefix, name, zone)).string()));
        });
      }
    }
    // The landlady's chain at the power plant, on a first entry: each step before its tap.
    options_.prefs = second;
    options_.prefs.pop_back();
    district_ = options_.profile = folder_ / ".profile" / (prefix + "-guide");
    fs::remove_all(options_.profile);
    Start();
    Try(prefix + " power guide", [&] {
      Play(fmt::format("wait-for GuideUI 2 \n follow-guide {}",
                       (folder_ / (prefix + "-guide")).string()));
    });
  }
  std::ofstream(folder_ / "problems-second.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second.txt";
}

// Neon Heights' power plant with each slot's first, second and top model, by night, the top
// models with one broken down: in both languages.
TEST_F(ShotsTest, SecondDistrictPowerPlantModels) {
  options_.scene = "Scene2_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-second";
    options_.language = language;
    for (const int tier : {0, 1, 2}) {
      options_.profile = folder_ / ".profile" / fmt::format("{}-plant-{}", prefix, tier);
      fs::remove_all(options_.profile);
      options_.prefs = {{"bFirstEnterGame", 1},
                        {"GuideInfo", -1},
                        {"CurrentSceneID", 2},
                        {"GetMaxSceneIDKey", 2},
                        {"scene2open_zone_id", 4},
                        {"Sleepless_CityPowerGuide", 1},
                        {"OfflineTotalSecondscene2", "1140"}};
      for (const int slot : {1, 2, 3}) {
        const int machine = 1001 + 3 * (slot - 1) + tier;
        options_.prefs.push_back({fmt::format("scene2{}PowerMachineId", slot), machine});
        if (tier == 2 && slot == 1) {
          options_.prefs.push_back(
              {fmt::format("scene2{}PowerMachineRemainLifeCount", machine), 0});
        }
      }
      Start();
      Try(fmt::format("{} plant, models {}", prefix, tier + 1), [&] {
        Play(fmt::format(
            "look WaterAndElectricRoom/PowerSystem \n zoom -6 \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-plant-models-{}.png", prefix, tier + 1)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-second-plant.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second-plant.txt";
}

// Neon Heights' taxi at the first zone's kerb, and the rich man's car waiting there while he
// visits: by day and by night, in both languages.
TEST_F(ShotsTest, SecondDistrictTaxiAndRichManCar) {
  options_.scene = "Scene2_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-second";
    options_.language = language;
    options_.profile = folder_ / ".profile" / (prefix + "-vehicles");
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = {{"bFirstEnterGame", 1},          {"GuideInfo", -1},
                        {"CurrentSceneID", 2},           {"GetMaxSceneIDKey", 2},
                        {"scene2open_zone_id", 4},       {"RichManDailyHandselDiamon", 100},
                        {"Sleepless_CityPowerGuide", 1}, {"OfflineTotalSecondscene2", time}};
      Start();
      if (std::string(name) == "night") Play("wait 40");
      Try(fmt::format("{} taxi by {}", prefix, name), [&] {
        const auto points = StateCommonPathfindingPoints::Instance();
        const Ref<CarStateData> taxi =
            Instantiate<CarStateData>("Taxi", points->renter_parent_trans);
        taxi->SetPosition(points->take_renter_vehicle_trans.at(0)->Position());
        taxi->Init(4);
        Play(fmt::format("look Taxi \n zoom -8 \n wait 4.6 \n shot {}",
                         (folder_ / fmt::format("{}-{}-taxi.png", prefix, name)).string()));
      });
      Try(fmt::format("{} rich man's car by {}", prefix, name), [&] {
        Play(
            fmt::format("wait-for MainUI/RichMan 150 \n look RichManHome \n zoom -8 \n wait 1 \n "
                        "shot {}",
                        (folder_ / fmt::format("{}-{}-rich-man-car.png", prefix, name)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-second-vehicles.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second-vehicles.txt";
}

// The second district's street life: the tram by day, the zone beyond a hoarding, the tower and
// the beat signs by night, and a power cut.
TEST_F(ShotsTest, SecondDistrictStreetLife) {
  options_.scene = "Scene2_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-second-life";
    options_.language = language;
    const auto shot = [&](std::string_view name) {
      return (folder_ / fmt::format("{}-{}.png", prefix, name)).string();
    };
    for (const auto& [zone, time] : {std::pair{4, "425"}, std::pair{6, "1150"}}) {
      options_.profile = folder_ / ".profile" / fmt::format("{}-{}", prefix, zone);
      fs::remove_all(options_.profile);
      options_.prefs = {{"bFirstEnterGame", 1},         {"GuideInfo", -1},
                        {"CurrentSceneID", 2},          {"GetMaxSceneIDKey", 2},
                        {"scene2open_zone_id", zone},   {"OfflineTotalSecondscene2", time},
                        {"Sleepless_CityPowerGuide", 1}};
      Start();
      Try(fmt::format("{} zone {}", prefix, zone), [&] {
        if (zone == 4) {
          Play(
              fmt::format("zoom -4 \n look Tram \n wait 6 \n shot {} \n look Env2/Zone5Hoarding "
                          "\n wait 1 \n shot {}",
                          shot("tram"), shot("zone5-shut")));
          return;
        }
        Play(fmt::format("zoom -8 \n look Env2/Zone6Landmark/Tower \n wait 2 \n shot {}",
                         shot("tower-and-beats")));
        PowerSystemManager::Instance()->SetPowerState(false);
        Play(fmt::format("look WaterAndElectricRoom/PowerSystem \n wait 1.2 \n shot {}",
                         shot("blackout")));
      });
    }
  }
  std::ofstream(folder_ / "problems-second-life.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-second-life.txt";
}

}  // namespace
}  // namespace doorstep
