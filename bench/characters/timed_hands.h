#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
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

// Plays as a finger would, drawing every frame at the phone's size and timing each. With
// DOORSTEP_SLOWEST_FRAMES=N in the environment, each report also lists its N slowest frames, each
// with the tap or pan it followed, its place after it, and how much of it was drawing.
class TimedHands {
 public:
  explicit TimedHands(Engine& engine) : engine_(engine) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      double drawn = 0;
      engine_.Step([&] {
        const auto drawing = std::chrono::steady_clock::now();
        DrawFrame();
        drawn = MillisecondsSince(drawing);
        longest_draw_ = std::max(longest_draw_, drawn);
      });
      frames_.push_back(MillisecondsSince(start));
      notes_.push_back({followed_.size() - 1, frames_since_, drawn});
      ++frames_since_;
    }
  }

  // Across the middle of the screen, resting before the finger lifts so that nothing coasts.
  void Pan(float dx, float dy) {
    const Vec2 from{270 - dx / 2, 480 - dy / 2};
    const Vec2 to{270 + dx / 2, 480 + dy / 2};
    Follow("pan");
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
    Follow(target);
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
    Follow("back");
    Input::FeedKey(Key::kEscape);
    Frames(1);
  }

  std::vector<double> TakeFrames() {
    notes_.clear();
    return std::exchange(frames_, {});
  }
  // Reports the 99th percentile and the longest of the frames since the last take, held to a
  // sixtieth of a second and to 50 ms; `doing` says what the frames did. Returns how many.
  double ReportFrames(const std::string& doing) {
    ListSlowest(doing);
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
  // What a frame followed: the tap's target, "pan" or "back", and how many frames after it.
  struct Note {
    size_t after = 0;
    int frame = 0;
    double drawn = 0;
  };

  void Follow(std::string what) {
    followed_.push_back(std::move(what));
    frames_since_ = 0;
  }

  void ListSlowest(const std::string& doing) const {
    const char* asked = std::getenv("DOORSTEP_SLOWEST_FRAMES");
    const size_t count =
        asked ? std::min<size_t>(std::strtoul(asked, nullptr, 10), frames_.size()) : 0;
    if (count == 0) return;
    std::vector<size_t> order(frames_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::partial_sort(order, order.begin() + static_cast<std::ptrdiff_t>(count),
                              [&](size_t a, size_t b) { return frames_[a] > frames_[b]; });
    std::fprintf(stderr, "The %zu slowest frames, %s:\n", count, doing.c_str());
    for (size_t i = 0; i < count; ++i) {
      const Note& note = notes_[order[i]];
      std::fprintf(stderr, "  %6.2f ms (drawing %6.2f)  %s #%d\n", frames_[order[i]], note.drawn,
                   followed_[note.after].c_str(), note.frame);
    }
  }

  static double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  Engine& engine_;
  std::vector<double> frames_;
  std::vector<Note> notes_;
  // Each tap, pan or back key in turn; the frames before the first follow the start.
  std::vector<std::string> followed_{"start"};
  int frames_since_ = 0;
  double longest_draw_ = 0;
};

}  // namespace doorstep
