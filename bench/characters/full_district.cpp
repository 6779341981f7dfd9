#include "bench/characters/full_district.h"

#include <fmt/format.h>
#include <malloc.h>

#include "core/session/time_manager.h"
#include "platform/base/clock.h"
#include "shell/boot/launch.h"
#include "support/full_district.h"
#include "support/venues.h"

namespace doorstep {

BenchDistrict BenchDistrict::Numbered(int id) {
  if (id == 1) return {};
  return {id, fmt::format("Scene{}_new", id), id == 2 ? " in Neon Heights" : " in Sunset Bay"};
}

std::unique_ptr<Engine> EnterDistrict(const std::filesystem::path& profile,
                                      const BenchDistrict& district) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.scene = district.scene;
  options.profile = profile;
  if (district.id != 1) {
    // Bought and entered before, its power guide seen; the rent cap was told of in the first.
    options.prefs = {{"bFirstEnterGame", 1},          {"GuideInfo", -1},
                     {"CurrentSceneID", district.id}, {"GetMaxSceneIDKey", district.id},
                     {"Sleepless_CityPowerGuide", 1}, {"RenterCannotAffordTips", 1},
                     {"Sunset_CityGuide", 1}};
  }
  std::unique_ptr<Engine> engine = Launch(options);
  for (int i = 0; i < 10 * Clock::kStepsPerSecond && !TimeManager::Instance().HasInitTime(); ++i) {
    engine->Step();
  }
  return engine;
}

std::unique_ptr<Engine> EnterFullDistrict(const std::filesystem::path& profile,
                                          const BenchDistrict& district) {
  std::unique_ptr<Engine> engine = EnterDistrict(profile, district);
  SaveFullDistrict();
  SaveEveryVenue();
  engine.reset();
  engine = EnterDistrict(profile, district);
  StaffEveryVenue();
  return engine;
}

double HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace doorstep
