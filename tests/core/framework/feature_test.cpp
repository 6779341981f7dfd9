// Features register their steps, and the hubs walk them in the declared order.

#include "core/framework/feature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

// What the test features were asked to do, in order.
struct Calls {
  std::vector<std::string> made;
  bool archiving = false;  // Else the late one keeps nothing in the archive.
};
void Note(const char* what) { PerRun<Calls>().made.emplace_back(what); }

// Two features whose steps only take notes; they are registered for every test of the run, so
// they must leave the game alone.
DOORSTEP_FEATURE(TestLate,
                 {.restore = {900, [] { Note("late restore"); }},
                  .hour = {-5, [] { Note("late hour"); }},
                  .archive = {1,
                              [](int scene) {
                                if (!PerRun<Calls>().archiving) return Json();
                                return Json::Object({{"TestLate", scene * 10}});
                              },
                              [](int scene, const Json& section) {
                                Note(section.IsNull() ? "late read nothing" : "late read");
                                (void)scene;
                              },
                              [](int, const Json& district) {
                                if (!PerRun<Calls>().archiving) return Json();
                                const Json* mine = district.Find("TestLate");
                                if (mine && !mine->IsInteger()) throw JsonError("not a number");
                                return Json::Object({{"TestLate", mine ? *mine : Json(0)}});
                              }}});
DOORSTEP_FEATURE(TestEarly, {.restore = {-900, [] { Note("early restore"); }},
                             .hour = {-5, [] { Note("early hour"); }},
                             .day = {0, [] { Note("early day"); }}});

std::vector<std::string> Named(const std::vector<const Feature*>& features) {
  std::vector<std::string> names;
  for (const Feature* each : features) {
    if (each->name.starts_with("Test")) names.emplace_back(each->name);
  }
  return names;
}

TEST(FeatureTest, StepsGoByPriorityAndThenByName) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Named(FeaturesWith(&FeatureSteps::restore)), (Names{"TestEarly", "TestLate"}));
  // An equal priority: by name, whatever the order of registration.
  EXPECT_EQ(Named(FeaturesWith(&FeatureSteps::hour)), (Names{"TestEarly", "TestLate"}));
  EXPECT_EQ(Named(FeaturesWith(&FeatureSteps::day)), (Names{"TestEarly"}));
  EXPECT_TRUE(Named(FeaturesWith(&FeatureSteps::leave)).empty());
}

TEST(FeatureTest, RunningAStepGoesThroughTheCallersGuardInOrder) {
  PerRun<Calls>().made.clear();
  std::vector<std::string> ran;
  RunFeatureSteps(&FeatureSteps::restore, [&](std::string_view name, void (*run)()) {
    if (!name.starts_with("Test")) return;
    ran.emplace_back(name);
    run();
  });
  EXPECT_EQ(ran, (std::vector<std::string>{"TestEarly", "TestLate"}));
  EXPECT_EQ(PerRun<Calls>().made, (std::vector<std::string>{"early restore", "late restore"}));
  EndRun();
}

TEST(FeatureTest, TheArchiveHasASectionForEachFeatureThatKeepsOne) {
  PerRun<Calls>().made.clear();
  PerRun<Calls>().archiving = true;
  const Json archive = WriteFeatureArchive(3);
  ASSERT_TRUE(archive.Find("TestLate"));
  EXPECT_EQ(archive.Find("TestLate")->Dump(), R"({"TestLate":30})");
  EXPECT_FALSE(archive.Find("TestEarly"));

  ReadFeatureArchive(3, archive);
  ReadFeatureArchive(3, Json::Object());
  EXPECT_EQ(PerRun<Calls>().made, (std::vector<std::string>{"late read", "late read nothing"}));

  // A download is parsed feature by feature, each picking its own out of the district's members,
  // and one that a feature cannot read stops the parse.
  // The game's own features are asked too: the rooms' list is one that must be there.
  const auto district = [](Json late) {
    return Json::Object({{"Coin", 5}, {"TestLate", std::move(late)}, {"RoomFurniture", "[]"}});
  };
  const Json parsed = ParseFeatureArchive(3, district(40));
  EXPECT_EQ(parsed["TestLate"].Dump(), R"({"TestLate":40})");
  EXPECT_FALSE(parsed.Find("TestEarly"));
  EXPECT_THROW(ParseFeatureArchive(3, district("forty")), JsonError);
  EndRun();
}

}  // namespace
}  // namespace doorstep
