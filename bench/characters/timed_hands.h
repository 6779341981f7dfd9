#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/targets.h"
#include "platform/base/clock.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "playtest/target.h"

namespace doorstep {

// Plays as a finger would, drawing every frame at the phone's size and timing each.
class TimedHands {
 public:
  explicit TimedHands(Engine& engine) : engine_(engine) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      engine_.Step([&] {
        const auto drawing = std::chrono::steady_clock::now();
        DrawFrame();
        longest_draw_ = std::max(longest_draw_, MillisecondsSince(drawing));
      });
      frames_.push_back(MillisecondsSince(start));
    }
  }

  // Across the middle of the screen, resting before the finger lifts so that nothing coasts.
  void Pan(float dx, float dy) {
    const Vec2 from{270 - dx / 2, 480 - dy / 2};
    const Vec2 to{270 + dx / 2, 480 + dy / 2};
    Input::FeedPress(from);
    Frames(1);
    for (int frame = 1; frame <= 15; ++frame) {
      Input::FeedMove(Lerp(from, to, frame / 15.0f));
      Frames(1);
    }
    Frames(6);
    Input::FeedRelease(to);
    Frames(10);
  }

  // Whether the target could be reached, and then was tapped.
  bool Tap(const std::string& target) {
    const std::optional<Vec2> point = Target(target).Reach();
    if (!point) return false;
    Input::FeedPress(*point);
    Frames(1);
    Input::FeedRelease(*point);
    Frames(1);
    return true;
  }

  // Waits for the panel to show, or to go, for at most two seconds.
  bool Until(const std::string& panel, bool shown) {
    for (int i = 0; i < 2 * Clock::kStepsPerSecond; ++i) {
      if (Target(panel).Matches().empty() != shown) return true;
      Frames(1);
    }
    return false;
  }

  void Back() {
    Input::FeedKey(Key::kEscape);
    Frames(1);
  }

  std::vector<double> TakeFrames() { return std::exchange(frames_, {}); }
  // Reports the 99th percentile and the longest of the frames since the last take, held to a
  // sixtieth of a second and to 50 ms; `doing` says what the frames did. Returns how many.
  double ReportFrames(const std::string& doing) {
    std::vector<double> frames = TakeFrames();
    if (frames.empty()) return 0;
    std::ranges::sort(frames);
    ReportAtMost("the 99th percentile frame, " + doing, frames[frames.size() * 99 / 100], 16.7,
                 "ms");
    ReportAtMost("the longest frame, " + doing, frames.back(), 50, "ms");
    return static_cast<double>(frames.size());
  }
  // The longest time a frame took to draw since the last call, whatever its step took.
  double TakeLongestDraw() { return std::exchange(longest_draw_, 0); }

 private:
  static double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  Engine& engine_;
  std::vector<double> frames_;
  double longest_draw_ = 0;
};

}  // namespace doorstep
