// The fixture of `./check --shots`: a picture of every panel, and of each zone by day and by night,
// in both languages, into the folder that DOORSTEP_SHOTS names. The first district's panels are in
// shots_test.cpp, each later district's pictures in its own file. Without DOORSTEP_SHOTS they are
// skipped.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "city/delivery/events/panels/delivery_event_ui.h"
#include "platform/base/clock.h"
#include "support/district_test.h"
#include "support/shots_folder.h"

namespace doorstep {

// After each picture, so many frames drawn as the window draws them, kept picture and all, are
// each compared with the same frame drawn whole.
inline constexpr int kFramesCompared = 8;

class ShotsTest : public DistrictTest {
 protected:
  void SetUp() override {
    folder_ = ShotsFolder();
    if (folder_.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  }

  // Starts again on the same profile, at this many seconds past midnight of the district's day.
  void StartAt(const char* time_of_day) {
    options_.prefs = {
        {"OfflineTotalSecond", time_of_day}, {"scene1Diamond", 200}, {"TotalRenterExp", 1}};
    options_.clock = *options_.clock + 60 * Clock::kTicksPerSecond;
    options_.seed = *options_.seed + 1;
    Start();
  }

  // Starts again on the same profile with these prefs, at this many minutes past midnight of
  // the district's day, a minute later by the wall clock so that nothing is paid for time away.
  void StartDistrictAt(int district, std::vector<std::pair<std::string, PrefValue>> prefs,
                       const char* time_of_day) {
    prefs.emplace_back(fmt::format("OfflineTotalSecondscene{}", district), time_of_day);
    options_.prefs = std::move(prefs);
    if (options_.clock) options_.clock = *options_.clock + 60 * Clock::kTicksPerSecond;
    Start();
  }

  // A new district beside the full one, which the next StartAt goes back to. Each has its own
  // profile, since the game that is running saves into its own as it stops.
  void StartFresh(const std::string& name,
                  const std::vector<std::pair<std::string, PrefValue>>& prefs,
                  const char* scene = nullptr) {
    options_.profile = district_.string() + "-" + name;
    std::filesystem::remove_all(options_.profile);
    options_.prefs = prefs;
    options_.seed = 5;
    const std::string first_district = options_.scene;
    if (scene) options_.scene = scene;
    Start();
    options_.scene = first_district;
  }

  // Winter Valley's news opens on a day that brings an event and covers the world: the shots tap
  // through its five lines, as a player does, and wait for the set to switch off.
  void TapThroughTheNews() {
    Play("wait 0.5");
    for (int line = 0; line < 8 && DeliveryEventUI::InstanceIsActive() &&
                       DeliveryEventUI::Instance()->CurStep() != DeliveryEventUI::PlayStep::TC;
         ++line) {
      Play("wait-for DeliveryEventUI/ArrowObj 8 \n tap DeliveryEventUI/Background");
    }
    if (DeliveryEventUI::InstanceIsActive()) Play("wait-gone DeliveryEventUI 4");
  }

  // Goes on after a picture that cannot be taken, and says why at the end.
  void Try(const std::string& what, const std::function<void()>& take) {
    try {
      take();
    } catch (const std::exception& error) {
      problems_ += what + ": " + error.what() + "\n";
    }
  }

  // With the first district's panels, in shots_test.cpp.
  void ShootZones(const std::string& prefix);
  void ShootFilledPanels(const std::string& language);
  void ShootBarePanels(const std::string& language);

  std::filesystem::path folder_;
  std::filesystem::path district_;  // The full district's profile.
  std::string problems_;
};

}  // namespace doorstep
