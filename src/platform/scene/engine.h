#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

struct EngineOptions {
  // Where the player's files live. With none, nothing is written to disk.
  std::filesystem::path profile_dir;
  // Folders searched before the game's own content.
  std::vector<std::filesystem::path> content_overlays;
  std::optional<uint64_t> seed;
  // Simulates all time, starting the wall clock at these UTC ticks.
  std::optional<int64_t> simulated_clock;
  Vec2i screen_size{540, 960};
  // Without a window there is no sound device, clipboard or browser either.
  bool windowed = false;
};

// One run of the game, from the first object to the last commit; there is one at a time. It knows
// the order of a frame, and leaves the pace to whoever calls Step: the window, or a play script.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  ~Engine();

  static const EngineOptions& Options();

  // One frame of logic. `draw`, if given, is called at the point where the frame is drawn.
  void Step(const Action& draw = {});

  // Each acts only on a change.
  void Pause();
  void Resume();
  static bool Paused();

  // Asks whoever steps the engine to stop after this frame.
  static void RequestQuit();
  static void CancelQuit();
  static bool QuitRequested();
  // Sends pause, quit, disable and destruction, once. The destructor does so if nobody has.
  void Quit();

 private:
  bool quit_ = false;
};

}  // namespace doorstep
