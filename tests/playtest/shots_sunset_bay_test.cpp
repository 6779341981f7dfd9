// Sunset Bay's pictures for `./check --shots`: its zones, canals, ship, yacht and venues.

#include <fstream>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/vehicle/car_state_data.h"
#include "core/language/language_manager.h"
#include "platform/base/strings.h"
#include "playtest/shots.h"
#include "support/shot_language.h"
#include "support/venues.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// Sunset Bay is entered straight away too, every zone open: each zone by day and by night at its
// terrace and along its canal, the beach, the first canal's quay with the ship moored at it and the
// rich man's yacht tied up while he visits, in both languages.
TEST_F(ShotsTest, ThirdDistrictEachZoneByDayAndNight) {
  options_.scene = "Scene3_new";
  const std::vector<std::pair<std::string, PrefValue>> third = {
      {"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 3},
      {"GetMaxSceneIDKey", 3}, {"scene3open_zone_id", 9}, {"Sunset_CityGuide", 1}};
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-third";
    options_.language = language;
    district_ = options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = third;
      options_.prefs.emplace_back("OfflineTotalSecondscene3", time);
      Start();
      if (std::string(name) == "night") Play("wait 60");
      for (const auto& [zone, terrace] :
           {std::pair{7, "TerraceA"}, {8, "TerraceB"}, {9, "TerraceC"}}) {
        Try(fmt::format("{} zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", terrace,
              (folder_ / fmt::format("{}-{}-zone{}.png", prefix, name, zone)).string()));
          // And its canal as far as the camera sees: the quays, the boats and the hillside.
          Play(fmt::format(
              "look VehiclePoints/Point{} \n zoom -80 \n wait 1 \n shot {}", zone - 7,
              (folder_ / fmt::format("{}-{}-zone{}-canal.png", prefix, name, zone)).string()));
        });
      }
      Try(fmt::format("{} ship by {}", prefix, name), [&] {
        const auto points = StateCommonPathfindingPoints::Instance();
        const Ref<CarStateData> ship =
            Instantiate<CarStateData>("Ship", points->renter_parent_trans);
        ship->SetPosition(points->take_renter_vehicle_trans.at(0)->Position());
        ship->Init(7);
        // Entering catches the clock up at speed: it moors at the quay within a second.
        Play(fmt::format("look VehiclePoints/Point0 \n zoom -6 \n wait 0.9 \n shot {}",
                         (folder_ / fmt::format("{}-{}-ship.png", prefix, name)).string()));
        Play(fmt::format(
            "look Landlord \n zoom -40 \n drag Landlord MainUI/TopMenu \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-beach.png", prefix, name)).string()));
      });
      Try(fmt::format("{} rich man's yacht by {}", prefix, name), [&] {
        Play(fmt::format(
            "wait-for MainUI/RichMan 150 \n look RichManHome \n zoom -8 \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-rich-man-yacht.png", prefix, name)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-third.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-third.txt";
}

// Sunset Bay's venues, each built and staffed, by day and by night, in both languages.
TEST_F(ShotsTest, ThirdDistrictVenues) {
  options_.scene = "Scene3_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-third-venue";
    options_.language = language;
    options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    const std::vector<std::pair<std::string, PrefValue>> third = {
        {"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 3},
        {"GetMaxSceneIDKey", 3}, {"scene3open_zone_id", 9}, {"Sunset_CityGuide", 1}};
    options_.prefs = third;
    Start();
    SaveEveryVenue();
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      StartDistrictAt(3, third, time);
      // The time away is paid on the way in, if there was any.
      FailureOf("wait-for OfflineUI 3 \n tap OfflineUI/Collect \n wait-gone OfflineUI 5");
      StaffEveryVenue();
      if (std::string(name) == "night") Play("wait 60");
      for (const std::string slot :
           {"MediumSlot_2", "MediumSlot_3", "MediumSlot_4", "MediumSlot_5", "MediumSlot_6",
            "MediumSlot_7", "FishingWharfSlot", "OutdoorCafeSlot", "SeagullParkSlot"}) {
        Try(fmt::format("{} {} by {}", prefix, slot, name), [&] {
          Play(fmt::format("look {}/Countdown \n zoom -20 \n wait 1 \n shot {}", slot,
                           (folder_ / fmt::format("{}-{}-{}.png", prefix, name, slot)).string()));
        });
      }
    }
  }
  std::ofstream(folder_ / "problems-third-venues.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-third-venues.txt";
}

}  // namespace
}  // namespace doorstep
