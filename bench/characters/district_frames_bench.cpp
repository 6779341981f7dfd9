#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/targets.h"
#include "platform/base/clock.h"
#include "platform/render/draw.h"
#include "platform/scene/input.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/target.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"

namespace doorstep {
namespace {

// Plays as a finger would, drawing every frame at the phone's size and timing each.
class TimedHands {
 public:
  explicit TimedHands(Engine& engine) : engine_(engine) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      const auto start = std::chrono::steady_clock::now();
      engine_.Step(DrawFrame);
      frames_.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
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

 private:
  Engine& engine_;
  std::vector<double> frames_;
};

// A room that is on the screen now, if any.
std::string RoomInView() {
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    const std::string& name = room->GetObject().Name();
    if (Target(name).Reach()) return name;
  }
  return {};
}

// Opens a room's panel, looks at its tenants, and closes it; then the manager's panel, and back.
bool OpenPanels(TimedHands& hands) {
  const std::string room = RoomInView();
  if (room.empty() || !hands.Tap(room) || !hands.Until("RoomUpdateUI", true)) return false;
  hands.Frames(30);
  if (!hands.Tap("RoomUpdateUI/TenantTab")) return false;
  hands.Frames(30);
  hands.Back();
  if (!hands.Until("RoomUpdateUI", false)) return false;

  if (!hands.Tap("MainUI/Management") || !hands.Until("ManagementUI", true)) return false;
  hands.Frames(30);
  if (!hands.Tap("ManagementUI/StatisticsTab")) return false;
  hands.Frames(30);
  hands.Back();
  return hands.Until("ManagementUI", false);
}

// The full district on software OpenGL, panned about and its panels opened, every frame drawn.
void PanAndOpenPanels(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path());
  TimedHands hands(*engine);
  hands.Frames(Clock::kStepsPerSecond);
  hands.TakeFrames();

  std::vector<double> frames;
  for (auto _ : state) {
    for (const Vec2 pan : {Vec2{-300, 0}, Vec2{0, 400}, Vec2{300, 0}, Vec2{0, -400}}) {
      hands.Pan(pan.x, pan.y);
      if (!OpenPanels(hands)) state.SkipWithError("a panel did not open or close");
    }
    std::ranges::copy(hands.TakeFrames(), std::back_inserter(frames));
  }
  std::ranges::sort(frames);
  ReportAtMost("the 99th percentile frame, panning and opening panels",
               frames[frames.size() * 99 / 100], 16.7, "ms");
  ReportAtMost("the longest frame, panning and opening panels", frames.back(), 50, "ms");
  state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(PanAndOpenPanels)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace doorstep
