#include "bench/window/in_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "playtest/target.h"
#include "shell/boot/launch.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

using Timer = std::chrono::steady_clock;

// How far a pan goes each way from the middle of the screen, in pixels, and how long a way takes.
constexpr float kPanReach = 200;
constexpr double kPanSeconds = 2;
constexpr uint64_t kSeed = 20261231;
// Between two closings of what covers the district, long enough for a panel to go.
constexpr double kSettleSeconds = 0.5;

double SecondsSince(Timer::time_point start) {
  return std::chrono::duration<double>(Timer::now() - start).count();
}

// A finger that waits until the game is up, then does what its play asks, a frame at a time.
class Finger {
 public:
  Finger(std::string play, double warm_up) : play_(std::move(play)), warm_up_(warm_up) {}

  void AfterFrame() {
    const double seconds = SecondsSince(start_);
    if (play_ == "panel") return OpenPanel(seconds);
    if (play_ == "pan") return Pan(seconds);
    if (play_ == "settled") return Settle(seconds);
  }

 private:
  void OpenPanel(double seconds) {
    if (pressed_at_) {
      if (!released_) Input::FeedRelease(*pressed_at_);
      released_ = true;
      return;
    }
    if (seconds < warm_up_ / 2) return;
    pressed_at_ = Target("MainUI/Management").Reach();
    if (pressed_at_) Input::FeedPress(*pressed_at_);
  }

  // What the start put up over the district, a notice or the day's news, closed as a player closes
  // it, within the warm-up; then nothing.
  void Settle(double seconds) {
    if (seconds >= warm_up_ * 0.8 || seconds - closed_at_ < kSettleSeconds) return;
    if (const std::optional<Vec2> news = Target("DeliveryEventUI/Background").Reach()) {
      Input::FeedPress(*news);
      Input::FeedRelease(*news);
    } else if (FloatCanvasEvent::TopCanvas()) {
      Input::FeedKey(Key::kEscape);
    } else {
      return;
    }
    closed_at_ = seconds;
  }

  // Up and down across the middle, at an even speed, never letting go; once what the start put up
  // over the district is closed, so that the finger pans the district and not a notice.
  void Pan(double seconds) {
    const Vec2 middle = Screen::Size() / 2.f;
    if (seconds < warm_up_ * 0.8) return Settle(seconds);
    if (!pressed_at_) {
      pressed_at_ = middle;
      return Input::FeedPress(middle);
    }
    const double phase = std::fmod(seconds / kPanSeconds, 2.0);
    const float along = static_cast<float>(phase < 1 ? phase : 2 - phase) * 2 - 1;
    Input::FeedMove(middle + Vec2(0, along * kPanReach));
  }

  std::string play_;
  double warm_up_;
  Timer::time_point start_ = Timer::now();
  std::optional<Vec2> pressed_at_;
  bool released_ = false;
  double closed_at_ = -kSettleSeconds;
};

}  // namespace

// SCENE WIDTHxHEIGHT PROFILE RESULTS WARM_UP_SECONDS PLAY
int PlayInWindow(std::span<char*> arguments) {
  if (arguments.size() != 6) {
    fmt::print(stderr, "expected SCENE SIZE PROFILE RESULTS WARM_UP PLAY\n");
    return 2;
  }
  const std::vector<int> size = SplitValidInts(arguments[1], 'x');
  const std::optional<double> warm_up = TryParseDouble(arguments[4]);
  if (size.size() != 2 || !warm_up) return 2;
  LaunchOptions options{
      .profile = arguments[2], .size = {size[0], size[1]}, .windowed = true, .scene = arguments[0]};
  // The same seed every run, so that two builds measured side by side play the same district.
  options.seed = kSeed;
  const Timer::time_point start = Timer::now();
  std::vector<double> frames;
  try {
    const std::unique_ptr<Engine> engine = Launch(options);
    Window window(*engine, "Doorstep");
    Finger finger(arguments[5], *warm_up);
    window.Run([&](double milliseconds) {
      if (SecondsSince(start) >= *warm_up) frames.push_back(milliseconds);
      finger.AfterFrame();
    });
    engine->Quit();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  std::ranges::sort(frames);
  FILE* results = std::fopen(arguments[3], "w");
  if (!results) return 1;
  const double p99 = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
  fmt::print(results, "{} {} {}\n", frames.size(), p99, frames.empty() ? 0 : frames.back());
  std::fclose(results);
  return 0;
}

}  // namespace doorstep
