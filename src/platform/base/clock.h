#pragma once

#include <cstdint>
#include <functional>

namespace doorstep {

// The one source of time. Logic runs in fixed steps; real time and the wall clock are the
// machine's, unless they are simulated, in which case they too move a step a frame.
class Clock {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kStep = 1.f / kStepsPerSecond;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // Seconds of this frame and since the start, under the time scale.
  static float Delta();
  static double Now();
  static float UnscaledDelta() { return kStep; }
  static double UnscaledNow();
  // Seconds since the start, pauses included. Never 0.
  static double RealNow();
  static int64_t Frame();

  static float TimeScale();
  // Takes effect from the next frame.
  static void SetTimeScale(float scale);

  // The wall clock, in 100 ns ticks from the year 1.
  static int64_t UtcTicks();
  // How far local time is ahead of UTC. A simulated clock is at UTC+8 on every machine.
  static int64_t LocalOffsetTicks();
  // The wall clock for other threads; it stays valid after the run.
  static std::function<int64_t()> SharedUtcTicks();

  static void Simulate(int64_t utc_ticks);
  static bool IsSimulated();
  // Moves the wall clock alone, as when the player has been away.
  static void SkipWallClock(double seconds);

  // Begins a frame.
  static void Advance();
};

}  // namespace doorstep
