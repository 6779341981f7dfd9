// `./check --shots`: a picture of every panel, and of each zone by day and by night, in both
// languages, into the folder that DOORSTEP_SHOTS names. Any template in Prefabs/UI whose root is a
// panel is opened bare, as it stands before anyone fills it in. Without DOORSTEP_SHOTS it is
// skipped.

#include <cstdlib>
#include <fstream>

#include "core/language/language_manager.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// Of each zone, the room first listed, for the camera to look at.
std::vector<std::pair<int, int>> ARoomOfEachZone() {
  std::vector<std::pair<int, int>> rooms;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (std::ranges::find(rooms, room->belong_zone_id, &std::pair<int, int>::first) ==
        rooms.end()) {
      rooms.emplace_back(room->belong_zone_id, room->RoomID());
    }
  }
  return rooms;
}

class ShotsTest : public DistrictTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("DOORSTEP_SHOTS");
    if (!folder) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
    folder_ = fs::absolute(folder);
    fs::create_directories(folder_);
  }

  // Starts again on the same profile, at this many seconds past midnight of the district's day.
  void StartAt(const char* time_of_day) {
    options_.prefs = {{"OfflineTotalSecond", time_of_day}};
    options_.clock = *options_.clock + 60 * Clock::kTicksPerSecond;
    options_.seed = *options_.seed + 1;
    Start();
  }

  // Goes on after a picture that cannot be taken, and says why at the end.
  void Try(const std::string& what, const std::function<void()>& take) {
    try {
      take();
    } catch (const std::exception& error) {
      problems_ += what + ": " + error.what() + "\n";
    }
  }

  void ShootZones(const std::string& prefix) {
    for (const auto& [zone, room] : ARoomOfEachZone()) {
      Try(fmt::format("zone {}", zone), [&] {
        Play(fmt::format("look Room{} \n wait 1 \n shot {}", room,
                         (folder_ / fmt::format("{}-zone{}.png", prefix, zone)).string()));
      });
    }
  }

  void ShootPanels(const std::string& language) {
    for (const std::string& file : Assets::List("Prefabs/UI")) {
      if (!file.ends_with(".xml")) continue;
      const std::string path = file.substr(0, file.size() - 4);
      const std::string name = fs::path(path).filename().string();
      Try(name, [&] {
        const Ref<Object> panel = Template::Load(path).InstantiateInactive();
        if (!panel || !panel->Get<AFloatCanvas>()) {
          // A cell, whose component the code adds: made bare it may complain of what only that
          // component reads.
          if (panel) panel->Destroy();
          TakeFaults();
          return;
        }
        panel->SetActive(true);
        try {
          Play(fmt::format("wait 1 \n shot {}",
                           (folder_ / fmt::format("{}-{}.png", language, name)).string()));
        } catch (...) {
          if (panel) panel->Destroy();
          Play("wait 0.5");
          throw;
        }
        panel->Destroy();
        Play("wait 0.5");
      });
    }
  }

  fs::path folder_;
  std::string problems_;
};

TEST_F(ShotsTest, EveryPanelAndEachZoneByDayAndNight) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = Replace(EnumName(language), "_CHS", "");
    options_.language = language;
    options_.profile = folder_ / ".profile" / name;
    fs::remove_all(options_.profile);
    options_.prefs = {{"bFirstEnterGame", 1}};
    Start();
    SaveFullDistrict();
    StartAt("600");
    ShootZones(name + "-day");
    ShootPanels(name);

    // At 19:58, and a little later night has fallen.
    StartAt("1198");
    Play("wait 40");
    ShootZones(name + "-night");
  }
  std::ofstream(folder_ / "problems.txt") << problems_;
  EXPECT_EQ(problems_, "") << "also in problems.txt";
}

}  // namespace
}  // namespace doorstep
