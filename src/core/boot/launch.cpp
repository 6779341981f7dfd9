/*
 * Starts a run from its options: engine first, then preferences, language, server link and finally
 * the first scene. The caller owns the returned engine.
 */
#include "core/boot/launch.h"

#include "core/language/language_manager.h"
#include "platform/base/date_time.h"
#include "platform/base/per_run.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/profile.h"
#include "save/client/server_link.h"

namespace doorstep {

LaunchOptions LaunchOptions::Repeatable() {
  return {.seed = 1, .clock = DateTime(2027, 1, 4, 1).Ticks()};
}

std::unique_ptr<Engine> Launch(const LaunchOptions& options) {
  auto engine = std::make_unique<Engine>(EngineOptions{
      .profile_dir = options.profile,
      .content_overlays = options.content,
      .seed = options.seed,
      .simulated_clock = options.clock,
      .screen_size = options.size,
      .windowed = options.windowed,
  });
  // Stores a copy before the scene loads, so LaunchedWith() already gives these options to code
  // that the scene runs.
  PerRun<LaunchOptions>() = options;
  for (const auto& [key, value] : options.prefs) Prefs::Set(key, value);
  LanguageManager::Instance().InitLanguageType();
  ConnectToServer(options.server, Profile::Dir());

  // TODO(GameApp): once the scene "Login" exists, load the first scene unconditionally.
  const bool absent = options.scene == "Login" && !SceneManager::Exists(options.scene);
  // An empty name loads no scene. Only "Login" is skipped when it doesn't exist; any other name
  // goes to Load() unchecked.
  if (!options.scene.empty() && !absent) SceneManager::Load(options.scene);
  return engine;
}

const LaunchOptions& LaunchedWith() { return PerRun<LaunchOptions>(); }

}  // namespace doorstep
