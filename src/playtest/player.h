#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/base/math.h"

namespace doorstep {

class Engine;

// The hands of a play script: runs frames and makes gestures, through the same Input that the
// window feeds. Points are screen pixels from the bottom left. A fault during any frame throws
// ScriptError.
class Player {
 public:
  struct StepTimes {
    int64_t count = 0;
    std::chrono::duration<double, std::milli> total{0};
    std::chrono::duration<double, std::milli> longest{0};
  };

  explicit Player(Engine& engine) : engine_(engine) {}

  void Step(int frames = 1);
  void Wait(double seconds);
  // Returns whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  void Tap(Vec2 point, double held_seconds = 0);
  // The finger rests before it lifts, so that nothing coasts on, unless it `flicks`.
  void Drag(Vec2 from, Vec2 to, bool flicks = false);
  void Zoom(int notches);
  void Back();
  // Pauses the game, moves the wall clock and resumes.
  void StayAway(double seconds);

  // While set, the game is not let quit.
  void RefuseQuitting(bool refuse) { refuses_quitting_ = refuse; }
  // The times of the frames since the last call.
  StepTimes TakeStepTimes();

 private:
  Engine& engine_;
  StepTimes times_;
  bool refuses_quitting_ = false;
};

// Throws ScriptError if there have been faults, and takes them.
void ThrowOnFaults();

}  // namespace doorstep
