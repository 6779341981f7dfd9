/*
 * Turns gestures and waits into engine frames: input is fed first, then frames are stepped so that
 * the game meets it. Except for the pause and resume in an absence, the engine is driven only
 * through `Step`, which also times frames, settles quit requests and throws on faults. A gesture
 * can therefore throw halfway, with its release never fed.
 */
#include "playtest/player.h"

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "playtest/script_line.h"

namespace doorstep {
namespace {

constexpr int kDragFrames = 12;
constexpr int kRestFrames = 24;

// Rounds to the nearest frame, so less than half a step gives none.
int64_t FramesIn(double seconds) { return std::llround(seconds * Clock::kStepsPerSecond); }

}  // namespace

void ThrowOnFaults() {
  if (HasFaults()) throw ScriptError("fault: " + Join(TakeFaults(), "\nfault: "));
}

void Player::Step(int frames) {
  // Once the game has quit there are no more frames, but what it saved can still be looked at.
  for (int i = 0; i < frames && !Engine::QuitRequested(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine_.Step();
    const decltype(times_.total) taken = std::chrono::steady_clock::now() - start;
    times_ = {times_.count + 1, times_.total + taken, std::max(times_.longest, taken)};
    // Must come before the test below, or a refused quit would still reach the engine.
    if (refuses_quitting_) Engine::CancelQuit();
    if (Engine::QuitRequested()) engine_.Quit();
    ThrowOnFaults();
  }
}

void Player::Wait(double seconds) {
  for (int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // Tested before the first frame and again after the last, so zero seconds still tests once.
  // Frames that the condition steps itself are not counted.
  for (int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Player::Tap(Vec2 point, double held_seconds) {
  Input::FeedPress(point);
  Step();
  Wait(held_seconds);
  Input::FeedRelease(point);
  Step(2);  // One more, so that what the tap opened has started.
}

void Player::Drag(Vec2 from, Vec2 to, bool flicks) {
  Input::FeedPress(from);
  Step();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // From x 100 to 220 this moves 10 a frame, from 110 to exactly 220.
    Input::FeedMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Step();
  }
  if (!flicks) Step(kRestFrames);
  Input::FeedRelease(to);
  Step(2);
}

void Player::Zoom(int notches) {
  for (int i = 0; i < std::abs(notches); ++i) {
    Input::FeedWheel(notches > 0 ? 1 : -1);
    Step(2);
  }
}

void Player::Back() {
  Input::FeedKey(Key::kEscape);
  Step(2);
}

void Player::StayAway(double seconds) {
  engine_.Pause();
  Clock::SkipWallClock(seconds);
  engine_.Resume();
  Step();
}

// Resets the tally, longest frame included.
Player::StepTimes Player::TakeStepTimes() { return std::exchange(times_, {}); }

}  // namespace doorstep
