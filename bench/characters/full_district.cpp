#include "bench/characters/full_district.h"

#include <malloc.h>

#include "core/session/time_manager.h"
#include "platform/base/clock.h"
#include "shell/boot/launch.h"
#include "support/full_district.h"
#include "support/venues.h"

namespace doorstep {

std::unique_ptr<Engine> EnterDistrict(const std::filesystem::path& profile) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.scene = "Scene1_new";
  options.profile = profile;
  std::unique_ptr<Engine> engine = Launch(options);
  for (int i = 0; i < 10 * Clock::kStepsPerSecond && !TimeManager::Instance().HasInitTime(); ++i) {
    engine->Step();
  }
  return engine;
}

std::unique_ptr<Engine> EnterFullDistrict(const std::filesystem::path& profile) {
  std::unique_ptr<Engine> engine = EnterDistrict(profile);
  SaveFullDistrict();
  SaveEveryVenue();
  engine.reset();
  engine = EnterDistrict(profile);
  StaffEveryVenue();
  return engine;
}

double HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace doorstep
