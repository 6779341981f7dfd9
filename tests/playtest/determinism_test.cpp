// The same seed, clock and script give the same saved game, ids and all.

#include "platform/base/assets.h"
#include "support/district_test.h"
#include "support/saved_profiles.h"

namespace doorstep {
namespace {

class DeterminismTest : public DistrictTest {
 protected:
  // Plays the script on a fresh profile, and gives what it saved.
  PrefTable SavedAfter(std::string_view script, const std::string& name) {
    options_.profile = folder_ / name;
    options_.seed = 11;
    options_.clock = LaunchOptions::Repeatable().clock;
    Start();
    Play(script);
    options_.profile = folder_ / "after";
    std::filesystem::remove_all(options_.profile);
    Start();  // Closes the run, so that its file can be read.
    return ReadSavedPrefs(folder_ / name);
  }

  const std::filesystem::path folder_ = options_.profile;
};

TEST_F(DeterminismTest, TheSameRunSavesTheSameGameTwice) {
  const char* script = R"(
    look Room10000
    tap Room10000
    tap RoomUpdateUI/TenantTab
    tap RoomUpdateUI/Recruit
    tap RoomRentUI/Recruit
    wait-for RoomRentUI/Sign 2
    tap RoomRentUI/Sign
    wait 40
    monkey 400
    away 3600
    monkey 300
    wait 30)";
  const PrefTable first = SavedAfter(script, "first");
  const PrefTable second = SavedAfter(script, "second");
  EXPECT_EQ(PrefsToText(first), PrefsToText(second));
  // A tenant was given an id.
  EXPECT_EQ(first.at("scene110000UniqueID"), PrefValue(1));
  EXPECT_GT(first.size(), 100u);
}

}  // namespace
}  // namespace doorstep
