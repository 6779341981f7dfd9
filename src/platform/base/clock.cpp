/*
 * Keeps the frame count, the scaled game time and a wall clock that can be real or simulated.
 * Advance moves all of them on by one frame, and the getters read what it left in the PerRun
 * state. The wall clock sits behind a shared pointer with atomic members, so that other threads
 * can read it.
 */
#include "platform/base/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, Clock::kTicksPerSecond>>;

struct WallClock {
  int64_t Read() const {
    if (simulated) return ticks;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Clock::kUnixEpochTicks + std::chrono::duration_cast<Ticks>(now).count() + ticks;
  }

  std::atomic<bool> simulated = false;
  std::atomic<int64_t> ticks = 0;  // The time when simulated, otherwise an offset.
};

struct State {
  int64_t frame = 0;
  // A sixtieth has no exact binary form, so Now divides once instead of summing rounded seconds.
  double scaled_steps = 0;  // Counted in steps, which add up exactly.
  float scale = 1;
  float delta = Clock::kStep;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::shared_ptr<WallClock> wall = std::make_shared<WallClock>();
};

// Multiplies before dividing, so the remainder is not lost: frames 1, 2 and 3 fall at 166666,
// 333333 and 500000 ticks, and frame 60 at exactly one second.
int64_t TicksAtFrame(int64_t frame) {
  return frame * Clock::kTicksPerSecond / Clock::kStepsPerSecond;
}

}  // namespace

float Clock::Delta() { return PerRun<State>().delta; }
double Clock::Now() { return PerRun<State>().scaled_steps / kStepsPerSecond; }
double Clock::UnscaledNow() { return static_cast<double>(Frame()) / kStepsPerSecond; }
int64_t Clock::Frame() { return PerRun<State>().frame; }
float Clock::TimeScale() { return PerRun<State>().scale; }
void Clock::SetTimeScale(float scale) { PerRun<State>().scale = scale; }
int64_t Clock::UtcTicks() { return PerRun<State>().wall->Read(); }
bool Clock::IsSimulated() { return PerRun<State>().wall->simulated; }

double Clock::RealNow() {
  // The extra step keeps the result above 0 on frame 0.
  if (IsSimulated()) return UnscaledNow() + kStep;
  const auto start = PerRun<State>().start;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() + kStep;
}

int64_t Clock::LocalOffsetTicks() {
  if (IsSimulated()) return 8 * 3600 * kTicksPerSecond;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff * kTicksPerSecond;
}

std::function<int64_t()> Clock::SharedUtcTicks() {
  // Captures the shared pointer, not the state, so the function keeps the wall clock alive by
  // itself.
  return [wall = PerRun<State>().wall] { return wall->Read(); };
}

void Clock::Simulate(int64_t utc_ticks) {
  WallClock& wall = *PerRun<State>().wall;
  // Set before the flag, so a thread that sees the flag also sees the simulated time.
  wall.ticks = utc_ticks;
  wall.simulated = true;
}

void Clock::SkipWallClock(double seconds) {
  // Works in both modes, since ticks is either the time itself or an offset added to it.
  PerRun<State>().wall->ticks += std::llround(seconds * kTicksPerSecond);
}

void Clock::Advance() {
  State& state = PerRun<State>();
  ++state.frame;
  // The scale is read here once a frame, so Delta stays constant within the frame.
  state.delta = kStep * state.scale;
  state.scaled_steps += state.scale;
  if (state.wall->simulated) {
    // Adding the difference between two frame times, not a fixed step, keeps the rounding from
    // building up and preserves earlier skips.
    state.wall->ticks += TicksAtFrame(state.frame) - TicksAtFrame(state.frame - 1);
  }
}

}  // namespace doorstep
