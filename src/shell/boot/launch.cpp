#include "shell/boot/launch.h"

#include "config/global_config.h"
#include "core/language/language_manager.h"
#include "core/session/time_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/prefs.h"
#include "platform/storage/profile.h"
#include "save/client/server_link.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "shell/boot/boot_steps.h"
#include "ui/framework/float_canvas.h"
#include "ui/pickers/ui_pickers.h"

namespace doorstep {
namespace {

constexpr int kMostBootSteps = 600;

// What the panel kit asks of the game, which stands above it.
void AnswerKit() {
  AnswerSecondPanels(&GameDataManager::UsesSecondPanels);
  AnswerPickers({.today =
                     [] {
                       // Until the server has answered, its clock is in the year 1.
                       const TimeManager& time = TimeManager::Instance();
                       return time.IsGetServerTime() ? time.GetServerDateTime() : DateTime::Now();
                     },
                 .regions = [] { return GlobalConfig::Instance().GetAllRegion(); }});
}

}  // namespace

std::unique_ptr<Engine> Launch(const LaunchOptions& options) {
  auto engine = std::make_unique<Engine>(EngineOptions{
      .profile_dir = options.profile,
      .content_overlays = options.content,
      .seed = options.seed,
      .simulated_clock = options.clock,
      .screen_size = options.size,
      .windowed = options.windowed,
  });
  SetLaunchedWith(options);
  AnswerKit();
  for (const auto& [key, value] : options.prefs) Prefs::Set(key, value);
  Prefs::RecordReadsInto(options.record_reads);
  LanguageManager::Instance().InitLanguageType();
  ConnectToServer(options.server, Profile::Dir());

  if (options.scene.starts_with("Scene")) {
    // Straight into a district: the opening comic and the side chains count as seen, unless a
    // --pref asks for them. The main chain waits where it is (GameApp does not start it).
    for (const auto& [done, value] : {std::pair{GameDataManager::WatchCartoon, 1},
                                      std::pair{GameDataManager::SatisfyGuideInfo, 1},
                                      std::pair{GameDataManager::WaterAndElectricGuideInfo, 1},
                                      std::pair{GameDataManager::ZoneUnLockGuideInfo, 1}}) {
      if (!Prefs::HasKey(done.Key())) done.Set(value);
    }
    const RoutineHandle boot = BootStraightInto(options.scene);
    // On simulated time there is nobody to watch, so the run begins where the boot ends.
    for (int i = 0; options.clock && boot && i < kMostBootSteps; ++i) engine->Step();
  } else if (!options.scene.empty()) {
    SceneManager::Load(options.scene);
  }
  return engine;
}

}  // namespace doorstep
