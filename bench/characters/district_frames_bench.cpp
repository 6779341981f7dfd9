#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/characters/timed_hands.h"
#include "bench/hud/activities_on_hud.h"
#include "bench/targets.h"
#include "platform/base/clock.h"
#include "platform/render/draw.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/target.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "shell/boot/launch.h"

namespace doorstep {
namespace {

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
  // The pet district's has the pets' pages.
  const std::string panel(RoomUpdateUI::GetAssetPathAtt().Name());
  if (room.empty() || !hands.Tap(room) || !hands.Until(panel, true)) return false;
  hands.Frames(30);
  if (!hands.Tap(panel + "/TenantTab")) return false;
  hands.Frames(30);
  hands.Back();
  if (!hands.Until(panel, false)) return false;

  if (!hands.Tap("MainUI/Management") || !hands.Until("ManagementUI", true)) return false;
  hands.Frames(30);
  if (!hands.Tap("ManagementUI/StatisticsTab")) return false;
  hands.Frames(30);
  hands.Back();
  return hands.Until("ManagementUI", false);
}

// The full district on software OpenGL, panned about and its panels opened, every frame drawn.
void PanAndOpenPanels(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path(), district);
  LetHeavySnowFall();
  TimedHands hands(*engine);
  hands.Frames(Clock::kStepsPerSecond);
  CloseTheNews();
  ShowTheActivitiesOnTheHud(*engine, state);
  hands.Frames(Clock::kStepsPerSecond);
  hands.TakeFrames();

  for (auto _ : state) {
    for (const Vec2 pan : {Vec2{-300, 0}, Vec2{0, 400}, Vec2{300, 0}, Vec2{0, -400}}) {
      hands.Pan(pan.x, pan.y);
      if (!OpenPanels(hands)) state.SkipWithError("a panel did not open or close");
    }
  }
  state.counters["frames"] = hands.ReportFrames("panning and opening panels" + district.suffix);
}
BENCHMARK(PanAndOpenPanels)
    ->ArgName("district")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The full district entered as the game enters it, through a held load, drawing every frame: its
// first frames, and those of the panels and tabs then opened for the first time. Each figure is the
// longest draw of its frames, and how many drawings those frames had to make themselves.
void FirstFramesOfTheFullDistrict(benchmark::State& state) {
  const BenchDistrict bench_district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const TemporaryFolder profile;
  {
    // Under heavy snow where there is weather, which the clock's save keeps for the next launch.
    std::unique_ptr<Engine> full = EnterFullDistrict(profile.Path(), bench_district);
    LetHeavySnowFall();
  }
  // From the title screen, as a returning player comes, to the highest district: the load is held
  // while the bar fills. The player of a full district is past the tutorial, which would hide the
  // HUD's lower menu with the entrance.
  LaunchOptions options = LaunchOptions::Repeatable();
  options.prefs = {{"PrivacyStatementAndUserAgree", 1}, {"bFirstEnterGame", 1}, {"GuideInfo", -1}};
  options.profile = profile.Path();
  const std::string& district = bench_district.scene;
  double scene_ms = 0;
  double panels_ms = 0;
  double scene_made = 0;
  double panels_made = 0;
  for (auto _ : state) {
    std::unique_ptr<Engine> engine = Launch(options);
    TimedHands title(*engine);
    size_t before_scene = 0;
    for (int i = 0; i < 10 * Clock::kStepsPerSecond && SceneManager::ActiveScene() != district;
         ++i) {
      title.TakeLongestDraw();
      before_scene = DrawingsMadeAtOnce();
      title.Frames(1);
    }
    // The frame that built the district drew it too; then half a second more.
    title.Frames(Clock::kStepsPerSecond / 2);
    scene_ms = std::max(scene_ms, title.TakeLongestDraw());
    scene_made += static_cast<double>(DrawingsMadeAtOnce() - before_scene);

    // Straight in, where the tutorial does not cover the rooms.
    engine.reset();
    engine = EnterDistrict(profile.Path(), bench_district);
    TimedHands hands(*engine);
    hands.Frames(Clock::kStepsPerSecond);
    CloseTheNews();
    ShowTheActivitiesOnTheHud(*engine, state);
    hands.Frames(Clock::kStepsPerSecond / 2);
    hands.TakeLongestDraw();
    const size_t before_panels = DrawingsMadeAtOnce();
    if (!OpenPanels(hands)) state.SkipWithError("a panel did not open or close");
    panels_ms = std::max(panels_ms, hands.TakeLongestDraw());
    panels_made += static_cast<double>(DrawingsMadeAtOnce() - before_panels);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["scene_ms"] = scene_ms;
  state.counters["scene_made_at_once"] = scene_made / runs;
  state.counters["panels_ms"] = panels_ms;
  state.counters["panels_made_at_once"] = panels_made / runs;
  ReportAtMost(
      "the first frames of the full district after its held load, drawn" + bench_district.suffix,
      scene_ms, 350, "ms");
  ReportAtMost("the longest first frame of a panel or tab, drawn" + bench_district.suffix,
               panels_ms, 50, "ms");
}
BENCHMARK(FirstFramesOfTheFullDistrict)
    ->ArgName("district")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace doorstep
