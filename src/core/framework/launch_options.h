#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/language/language_type.h"
#include "platform/base/math.h"
#include "platform/storage/prefs.h"

namespace doorstep {

// How a run of the game is set up.
struct LaunchOptions {
  // Those of a run that must come out the same every time: a fixed seed and a simulated clock.
  static LaunchOptions Repeatable();

  // Empty for a temporary profile.
  std::filesystem::path profile;
  // Empty for the embedded server; else "none" or a URL.
  std::string server;
  LanguageType language = LanguageType::Chinese_CHS;
  bool debug = false;
  Vec2i size{540, 960};
  bool windowed = false;

  std::optional<uint64_t> seed;
  // The wall clock at the start, in ticks. Giving it makes all time simulated.
  std::optional<int64_t> clock;
  // Stored before the boot.
  std::vector<std::pair<std::string, PrefValue>> prefs;
  // For tests: every key that the run looks up in the saved game, from the boot on, is added here.
  PrefKeys* record_reads = nullptr;
  // Folders searched before the game's own content.
  std::vector<std::filesystem::path> content;
  // The first scene. One of the game proper, named "Scene...", is reached by a boot that shows
  // and asks nothing. Without one the run starts empty.
  std::string scene = "Login";
};

// What this run was launched with; the launch (shell/boot/launch.h) sets it.
const LaunchOptions& LaunchedWith();
void SetLaunchedWith(const LaunchOptions& options);

}  // namespace doorstep
