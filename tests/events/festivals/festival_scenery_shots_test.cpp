// The Spring Festival's scenery for `./check --shots`: each zone of the four districts by day and
// by night, every zone open, and the first flight of sky lanterns as it rises, in both languages.

#include <fstream>

#include "platform/base/date_time.h"
#include "playtest/shots.h"
#include "support/shot_language.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

struct FestiveDistrict {
  int number;
  const char* scene;
  std::vector<std::pair<std::string, PrefValue>> prefs;
  std::vector<int> zones;
};

// Each district entered straight away, its guides done and every zone open.
std::vector<FestiveDistrict> Districts() {
  return {
      {1, "Scene1_new", {{"scene1open_zone_id", 3}}, {1, 2, 3}},
      {2,
       "Scene2_new",
       {{"Sleepless_CityPowerGuide", 1},
        {"CurrentSceneID", 2},
        {"GetMaxSceneIDKey", 2},
        {"scene2open_zone_id", 6}},
       {4, 5, 6}},
      {3,
       "Scene3_new",
       {{"Sunset_CityGuide", 1},
        {"CurrentSceneID", 3},
        {"GetMaxSceneIDKey", 3},
        {"scene3open_zone_id", 9}},
       {7, 8, 9}},
      {4,
       "Scene4_new",
       {{"WeatherDeliveryGuideInfo", 1},
        {"CurrentSceneID", 4},
        {"GetMaxSceneIDKey", 4},
        {"scene4open_zone_id", 12}},
       {10, 11, 12}},
  };
}

TEST_F(ShotsTest, EachDistrictOnAFestivalDayAndNight) {
  // 8 February 2027, the Spring Festival's third day on the server's calendar.
  options_.clock = DateTime(2027, 2, 8, 2).Ticks();
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    options_.language = language;
    for (const FestiveDistrict& district : Districts()) {
      const std::string prefix =
          fmt::format("{}-festival-district{}", ShotLanguage(language), district.number);
      options_.scene = district.scene;
      district_ = options_.profile = folder_ / ".profile" / prefix;
      fs::remove_all(options_.profile);
      // 10:00, and 19:59, a minute before the first flight of lanterns.
      for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1199", "night"}}) {
        options_.prefs = district.prefs;
        options_.prefs.emplace_back("bFirstEnterGame", 1);
        options_.prefs.emplace_back("GuideInfo", -1);
        options_.prefs.emplace_back(district.number == 1
                                        ? std::string("OfflineTotalSecond")
                                        : fmt::format("OfflineTotalSecondscene{}", district.number),
                                    time);
        Start();
        Play("wait 2 \n settle");
        const std::string scenery = fmt::format("SpringFestival{}", district.number);
        if (std::string(name) == "night") {
          Try(prefix + " lanterns", [&] {
            Play(
                fmt::format("wait-for {0}/SkyLanterns/Flights/*[15] 10 \n wait 1.5 \n"
                            "look {0}/SkyLanterns/Flights/*[3] \n wait 0.5 \n shot {1}",
                            scenery, (folder_ / (prefix + "-lanterns.png")).string()));
          });
        }
        for (const int zone : district.zones) {
          Try(fmt::format("{} zone {} by {}", prefix, zone, name), [&] {
            Play(fmt::format(
                "look {}/Zone{}/Banner{} \n zoom -20 \n wait 1 \n shot {}", scenery, zone,
                district.number,
                (folder_ / fmt::format("{}-{}-zone{}.png", prefix, name, zone)).string()));
          });
        }
      }
    }
  }
  std::ofstream(folder_ / "problems-festival.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-festival.txt";
}

}  // namespace
}  // namespace doorstep
