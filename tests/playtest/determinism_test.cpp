// The same seed, clock and script give the same saved game, ids and all, and the same game that
// they gave when the stored copies in tests/fixtures were written. A change that should leave play
// alone (moving code, renaming, reordering hubs) must leave those copies as they are; a change of
// rules writes them again with DOORSTEP_WRITE_FIXTURES=1, and the diff shows what it changed.

#include <cstdlib>
#include <fstream>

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

  // Compares the saved game with the stored copy of that name, or writes it anew when asked.
  void ExpectStored(const PrefTable& saved, const std::string& name) {
    const std::filesystem::path stored = FixturePath(name);
    if (std::getenv("DOORSTEP_WRITE_FIXTURES")) std::ofstream(stored) << PrefsToText(saved);
    const std::optional<std::string> before = ReadFile(stored);
    ASSERT_TRUE(before) << stored;
    EXPECT_EQ(*before, PrefsToText(saved)) << "the saved game differs from " << stored;
  }

  const std::filesystem::path folder_ = options_.profile;
};

// A first room let, a few hours of random play, an absence and more play.
constexpr const char* kFirstHours = R"(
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

TEST_F(DeterminismTest, TheSameRunSavesTheSameGameTwice) {
  const PrefTable first = SavedAfter(kFirstHours, "first");
  const PrefTable second = SavedAfter(kFirstHours, "second");
  EXPECT_EQ(PrefsToText(first), PrefsToText(second));
  // A tenant was given an id.
  EXPECT_EQ(first.at("scene110000UniqueID"), PrefValue(1));
  EXPECT_GT(first.size(), 100u);
}

// Rent by the hour, wages and upkeep by the day, the troubles' daily draw, shops' guests and the
// clock's absence, from a new game and from a middle one.
TEST_F(DeterminismTest, TheSameRunSavesTheGameThatItAlwaysHas) {
  ExpectStored(SavedAfter(kFirstHours, "new"), "after_first_hours.prefs");
  options_.prefs = PrefsFromText(*ReadFile(MidGameSavePath()));
  ExpectStored(SavedAfter(R"(
    wait 60
    monkey 600
    away 7200
    wait 900
    monkey 300
    wait 30)",
                          "middle"),
               "after_a_middle_day.prefs");
}

}  // namespace
}  // namespace doorstep
