#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string_view>

#include "platform/base/ref.h"
#include "playtest/player.h"
#include "playtest/script_line.h"
#include "shell/boot/launch.h"

namespace doorstep {

class AFloatCanvas;

// Plays script lines on a running engine, with no window. docs/testing.md lists the lines.
class Runner {
 public:
  // `out` takes what the script prints.
  Runner(Engine& engine, std::ostream& out);

  // Throws ScriptError at the first line that does not hold or meets a fault, naming the line.
  void Play(std::string_view script, std::string_view script_name = "script");

 private:
  void PlayLine(const ScriptLine& line);
  Vec2 PointOn(const std::string& target);

  void Wait(const ScriptLine& line);
  void WaitFor(const ScriptLine& line);
  void Tap(const ScriptLine& line);
  void Drag(const ScriptLine& line);
  void Zoom(const ScriptLine& line);
  void Type(const ScriptLine& line);
  void Remember(const ScriptLine& line);
  void Back(const ScriptLine& line);
  void LookAt(const ScriptLine& line);
  void FollowGuide(const ScriptLine& line);
  void Settle(const ScriptLine& line);
  // Closes, or steps on, one thing that covers the HUD; says whether anything does.
  bool CloseWhatCovers();
  void Away(const ScriptLine& line);
  void Monkey(const ScriptLine& line);
  void RunErrand(std::string_view errand);
  void KeepLedger(const ScriptLine& line);
  void Expect(const ScriptLine& line);
  void Print(const ScriptLine& line);
  void Shot(const ScriptLine& line);
  // Writes a picture of this frame; a visible label that overflows is a fault.
  void DrawScreen(const std::string& file);

  Player player_;
  std::ostream& out_;
  // The monkey's own, so that it does not change what the game rolls.
  std::mt19937 dice_;
  // When `settle` last pressed the back key, and on which panel.
  double last_back_ = -1e9;
  Ref<AFloatCanvas> backed_;
};

// A script's text; the path "-" is standard input. Says so if it cannot be read.
std::optional<std::string> ReadScript(const std::string& path);

// Launches the game, plays the script and quits. Returns whether all went well, having printed the
// reason if not. `end_clock` receives the wall clock at the end.
bool PlayWholeRun(const LaunchOptions& options, std::string_view script,
                  std::string_view script_name, int64_t* end_clock = nullptr);

// Turns a run's options into those of the next run on the same profile.
void PrepareRestart(LaunchOptions& options, int64_t end_clock, double seconds_later);

}  // namespace doorstep
