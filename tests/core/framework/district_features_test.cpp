// A feature that the game does not have, registered here and nowhere else, is asked for its steps
// in a real district, each in its declared place among the game's own features.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/feature.h"
#include "core/session/time_manager.h"
#include "facilities/staff/daily_costs.h"
#include "platform/base/per_run.h"
#include "rooms/hourly_rent.h"
#include "save/scene/rooms.h"
#include "shell/app/game_app.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

using Names = std::vector<std::string>;

constexpr int kFirstRoom = 10000;

// What the visitor and the real features around it did, in order.
struct Visits {
  Names notes;
  bool archiving = false;  // Else the visitor keeps nothing in the archive.
};
void Note(std::string what) { PerRun<Visits>().notes.push_back(std::move(what)); }
Names& Notes() { return PerRun<Visits>().notes; }

// Each step notes what the real features before it have left, which those after it would change.
DOORSTEP_FEATURE(Visitor,
                 {.restore = {350,
                              [] {
                                const TimeManager& clock = TimeManager::Instance();
                                Note(clock.HasInitTime() || clock.GetTotalTimeOfGame() != 0
                                         ? "restore, the clock running"
                                         : "restore, the clock zeroed");
                              }},
                  .hour = {150,
                           [] {
                             const Ref<GameApp> app = GameApp::Instance();
                             Note(app && app->IsDay() ? "hour by day" : "hour by night");
                           }},
                  .day = {150, [] { Note("day"); }},
                  .archive = {150,
                              [](int scene) {
                                if (!PerRun<Visits>().archiving) return Json();
                                return Json::Object({{"Visited", scene * 10}});
                              },
                              [](int scene, const Json& section) {
                                Note(Concat("read ", section.Dump(), " of ", scene, " after ",
                                            CommonSceneData::GetRoomFurnitureInfo(kFirstRoom)));
                              }}});

// The features on either side of the visitor, leaving out the other tests' own.
Names Around(const std::vector<const Feature*>& features) {
  Names game;
  for (const Feature* each : features) {
    if (!each->name.starts_with("Test")) game.emplace_back(each->name);
  }
  const auto at = std::ranges::find(game, "Visitor");
  if (at == game.end()) return {};
  const Names before = at == game.begin() ? Names{} : Names{*(at - 1)};
  Names around = before;
  around.insert(around.end(), at, std::min(at + 2, game.end()));
  return around;
}

using DistrictFeaturesTest = DistrictTest;

TEST_F(DistrictFeaturesTest, ATestFeatureTakesItsDeclaredPlaceAmongTheGamesOwn) {
  EXPECT_EQ(Around(FeaturesWith(&FeatureSteps::restore)), (Names{"Rooms", "Visitor", "Missions"}));
  EXPECT_EQ(Around(FeaturesWith(&FeatureSteps::hour)), (Names{"Rooms", "Visitor", "DayAndNight"}));
  EXPECT_EQ(Around(FeaturesWith(&FeatureSteps::day)), (Names{"Staff", "Visitor", "Troubles"}));
  EXPECT_EQ(Around(FeaturesWith(&FeatureSteps::archive)),
            (Names{"Rooms", "Visitor", "PowerPlant"}));
}

TEST_F(DistrictFeaturesTest, ADistrictAsksATestFeatureForEachStepInItsPlace) {
  Start();
  EXPECT_EQ(Notes(), (Names{"restore, the clock zeroed"}));
  Notes().clear();
  RentPaid().Add(Owner::Run(), [](const HourlyRent&) { Note("rent"); });
  DailyCostsPaid().Add(Owner::Run(), [](const DailyCosts&) { Note("wages"); });

  // Nightfall comes after the visitor has had the hour; midnight brings the day before the hour.
  TimeManager& clock = TimeManager::Instance();
  clock.SetTime({.hour = clock.DayToNight() - 1, .minute = 59});
  Play("wait 1");
  clock.SetTime({.hour = 23, .minute = 59});
  Play("wait 1");
  EXPECT_EQ(Notes(), (Names{"rent", "hour by day", "wages", "day", "rent", "hour by night"}));

  // The rooms' section is read back before the visitor's.
  PerRun<Visits>().archiving = true;
  Json archive = WriteFeatureArchive(1);
  ASSERT_TRUE(archive.Find("Rooms") && archive.Find("Visitor")) << archive.Dump();
  EXPECT_EQ(archive["Visitor"].Dump(), R"({"Visited":10})");
  Json rooms = Json::Array();
  const Json written = Json::Parse(archive["Rooms"]["RoomFurniture"].AsString());
  for (Json record : written.Items()) {
    if (record["RoomId"].AsInt() == kFirstRoom) record.Set("Furniture", "from the archive");
    rooms.Add(std::move(record));
  }
  archive.Set("Rooms", Json::Object({{"RoomFurniture", rooms.Dump()}}));
  Notes().clear();
  ReadFeatureArchive(1, archive);
  EXPECT_EQ(Notes(), (Names{R"(read {"Visited":10} of 1 after from the archive)"}));
}

}  // namespace
}  // namespace doorstep
