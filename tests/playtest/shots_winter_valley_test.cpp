// Winter Valley's pictures for `./check --shots`: its zones, bus, slopes, snow and venues.

#include <fstream>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/vehicle/car_state_data.h"
#include "core/language/language_manager.h"
#include "platform/base/strings.h"
#include "playtest/shots.h"
#include "support/full_district.h"
#include "support/shot_language.h"
#include "support/venues.h"
#include "support/weather_days.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// Winter Valley: each zone, the post bus at the first stop, the frozen lake, the chapel up the
// slopes, and the rich man, who walks in, by day and by night, in both languages.
TEST_F(ShotsTest, FourthDistrictEachZoneByDayAndNight) {
  options_.scene = "Scene4_new";
  const std::vector<std::pair<std::string, PrefValue>> fourth = {
      {"bFirstEnterGame", 1},  {"GuideInfo", -1},          {"CurrentSceneID", 4},
      {"GetMaxSceneIDKey", 4}, {"scene4open_zone_id", 12}, {"WeatherDeliveryGuideInfo", 1}};
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-fourth";
    options_.language = language;
    options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1198", "night"}}) {
      options_.prefs = fourth;
      options_.prefs.emplace_back("OfflineTotalSecondscene4", time);
      Start();
      TapThroughTheNews();
      if (std::string(name) == "night") Play("wait 60");
      TapThroughTheNews();
      for (const auto& [zone, chalet] :
           {std::pair{10, "ChaletA"}, {11, "ChaletB"}, {12, "ChaletC"}}) {
        Try(fmt::format("{} zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", chalet,
              (folder_ / fmt::format("{}-{}-zone{}.png", prefix, name, zone)).string()));
        });
      }
      Try(fmt::format("{} bus by {}", prefix, name), [&] {
        const auto points = StateCommonPathfindingPoints::Instance();
        const Ref<CarStateData> bus =
            Instantiate<CarStateData>("Bus2", points->renter_parent_trans);
        bus->SetPosition(points->take_renter_vehicle_trans.at(0)->Position());
        bus->Init(10);
        Play(fmt::format("look VehiclePoints/Point0 \n zoom -6 \n wait 0.9 \n shot {}",
                         (folder_ / fmt::format("{}-{}-bus.png", prefix, name)).string()));
        Play(fmt::format(
            "look Landlord \n zoom -40 \n drag Landlord MainUI/TopMenu \n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-lake.png", prefix, name)).string()));
      });
      Try(fmt::format("{} slopes by {}", prefix, name), [&] {
        Play(fmt::format("look Scenery/HouseChapel \n zoom -20 \n wait 1 \n shot {}",
                         (folder_ / fmt::format("{}-{}-slopes.png", prefix, name)).string()));
      });
      if (std::string(name) == "day") continue;  // He comes by in the evening.
      Try(fmt::format("{} rich man on foot by {}", prefix, name), [&] {
        // Waiting for him may see in a new day, and its news.
        Play("wait-for MainUI/RichMan 150");
        TapThroughTheNews();
        Play(fmt::format("look RichManPoints/Point0 \n zoom -8 \n wait 1 \n shot {}",
                         (folder_ / fmt::format("{}-{}-rich-man.png", prefix, name)).string()));
      });
    }
  }
  // Each zone under heavy snow, by day: the first day of the cycle that has it.
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-fourth";
    options_.language = language;
    options_.profile = folder_ / ".profile" / (prefix + "-snow");
    fs::remove_all(options_.profile);
    options_.prefs = fourth;
    options_.prefs.emplace_back("OfflineTotalSecondscene4", "600");
    Start();
    TapThroughTheNews();
    Try(fmt::format("{} heavy snow", prefix), [&] {
      TurnTheWeatherTo(EWeatherType::BigSnow, 0);
      if (HasFatalFailure()) return;
      TapThroughTheNews();
      for (const auto& [zone, chalet] :
           {std::pair{10, "ChaletA"}, {11, "ChaletB"}, {12, "ChaletC"}}) {
        Play(fmt::format("look {}/Floors/Floor1/Enter \n zoom -20 \n wait 2 \n shot {}", chalet,
                         (folder_ / fmt::format("{}-snow-zone{}.png", prefix, zone)).string()));
      }
    });
  }
  std::ofstream(folder_ / "problems-fourth.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-fourth.txt";
}

// Winter Valley's venues, every one built and staffed, and the first zone's lot for its delivery
// centre: by day and by night, in both languages.
TEST_F(ShotsTest, FourthDistrictVenues) {
  options_.scene = "Scene4_new";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string prefix = ShotLanguage(language) + "-fourth-venue";
    options_.language = language;
    options_.profile = folder_ / ".profile" / prefix;
    fs::remove_all(options_.profile);
    const std::vector<std::pair<std::string, PrefValue>> fourth = {
        {"bFirstEnterGame", 1},  {"GuideInfo", -1},          {"CurrentSceneID", 4},
        {"GetMaxSceneIDKey", 4}, {"scene4open_zone_id", 12}, {"WeatherDeliveryGuideInfo", 1}};
    options_.prefs = fourth;
    Start();
    SaveFullDistrict();
    SaveEveryVenue();
    // Staffing a full district takes a while: the night pass sets out at 18:30, so that its
    // pictures are taken before midnight brings the next day's banner.
    for (const auto& [time, name] : {std::pair{"600", "day"}, std::pair{"1110", "night"}}) {
      StartDistrictAt(4, fourth, time);
      FailureOf("wait-for OfflineUI 3 \n tap OfflineUI/Collect \n wait-gone OfflineUI 5");
      StaffEveryVenue();
      TapThroughTheNews();
      if (std::string(name) == "night") Play("wait 60");
      TapThroughTheNews();
      for (const std::string slot :
           {"MediumSlot_2", "MediumSlot_3", "MediumSlot_4", "MediumSlot_5", "MediumSlot_6",
            "SeagullParkSlot", "ParkSlot", "SquareDanceSlot"}) {
        Try(fmt::format("{} {} by {}", prefix, slot, name), [&] {
          Play(fmt::format("look {}/Countdown \n zoom -20 \n wait 1 \n shot {}", slot,
                           (folder_ / fmt::format("{}-{}-{}.png", prefix, name, slot)).string()));
        });
      }
      for (const auto& [zone, chalet] :
           {std::pair{10, "ChaletA"}, {11, "ChaletB"}, {12, "ChaletC"}}) {
        Try(fmt::format("{} furnished zone {} by {}", prefix, zone, name), [&] {
          Play(fmt::format(
              "look {}/Floors/Floor1/Enter \n zoom -20 \n wait 1 \n shot {}", chalet,
              (folder_ / fmt::format("{}-{}-furnished-zone{}.png", prefix, name, zone)).string()));
        });
      }
      // A room's panel, with the valley's own pieces named in it.
      Try(fmt::format("{} room panel by {}", prefix, name), [&] {
        Play(fmt::format(
            "look Room100003 \n tap Room100003 \n wait-for RoomUpdateUI/Piece \n wait 0.5 \n "
            "shot {} \n back \n wait-gone RoomUpdateUI 2",
            (folder_ / fmt::format("{}-{}-RoomUpdateUI.png", prefix, name)).string()));
      });
      Try(fmt::format("{} delivery lot by {}", prefix, name), [&] {
        Play(fmt::format(
            "look DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center \n zoom -20 "
            "\n wait 1 \n shot {}",
            (folder_ / fmt::format("{}-{}-delivery-lot.png", prefix, name)).string()));
      });
    }
  }
  std::ofstream(folder_ / "problems-fourth-venues.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems-fourth-venues.txt";
}

}  // namespace
}  // namespace doorstep
