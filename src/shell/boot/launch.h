#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/language/language_type.h"
#include "platform/base/math.h"
#include "platform/storage/prefs.h"

namespace doorstep {

class Engine;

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
  // Folders searched before the game's own content.
  std::vector<std::filesystem::path> content;
  // The first scene. One of the game proper, named "Scene...", is reached by a boot that shows
  // and asks nothing. Without one the run starts empty.
  std::string scene = "Login";
};

// Starts a run: time and chance, content, profile, server and language, with the first scene due at
// the end of the first frame. The game, the play-script runner and the game's tests all start here.
// Throws if the profile or an option cannot be used; the message is for the player.
std::unique_ptr<Engine> Launch(const LaunchOptions& options);

// What this run was launched with.
const LaunchOptions& LaunchedWith();

}  // namespace doorstep
