// The full house, each room furnished to the full (`FurnishTheFullHouse`), held to the full
// district's figures: its speed with no window, its frames while a piece is carried over the room
// and the HUD's panels are opened, its first frames after the held load, its memory alone, and its
// objects and heap over thirty days and fifty loads.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "bench/characters/held_memory.h"
#include "bench/characters/timed_hands.h"
#include "bench/decoration/editor_hands.h"
#include "bench/decoration/full_house.h"
#include "bench/hud/activities_on_hud.h"
#include "bench/targets.h"
#include "core/session/time_data.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_ghost.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_folder.h"
#include "shell/hud/main_ui.h"

namespace doorstep {
namespace {

constexpr int kStepsInADay = kSecondsForOneDay * Clock::kStepsPerSecond;

// One full house for every benchmark of this file, made once: furnishing both rooms puts down
// about a thousand pieces one by one. Each benchmark plays on a copy, so that none sees another's
// changes.
const std::filesystem::path& FullHouseProfile() {
  static const TemporaryFolder folder;
  static const FullHouse house = FurnishTheFullHouse(folder.Path());
  (void)house;
  return folder.Path();
}

int RoomOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// In the room, its editor ready, from the district's HUD.
std::unique_ptr<Engine> EnterTheFullHouse(const std::filesystem::path& profile, int room) {
  std::unique_ptr<Engine> engine = EnterTheDistrictBeforeTheHouse(profile, room);
  if (!GoIntoTheHouse(*engine)) return nullptr;
  return engine;
}

void CountThePieces(benchmark::State& state) {
  state.counters["pieces"] =
      static_cast<double>(GridBuildingSystem::Instance()->GetAllPlacedObjectList().size());
}

// Every case runs in both of the house's rooms.
void InEachRoom(benchmark::internal::Benchmark* b) { b->ArgName("room")->Arg(1)->Arg(2); }

// The house stepped with no drawing, its figures playing: game seconds over wall seconds.
void LiveInTheFullHouse(benchmark::State& state) {
  const int room = RoomOf(state);
  const ProfileCopy profile(FullHouseProfile());
  const std::unique_ptr<Engine> engine = EnterTheFullHouse(profile.folder.Path(), room);
  if (!engine) return state.SkipWithError("the house did not open");
  CountThePieces(state);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int i = 0; i < kStepsInADay; ++i) engine->Step();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  ReportAtLeast("the full house's speed with no window" + HouseSuffix(room),
                static_cast<double>(state.iterations() * kSecondsForOneDay) / took.count(), 400,
                "x");
  ReportAtMost("faults in its days" + HouseSuffix(room), static_cast<double>(TakeFaults().size()),
               0, "");
}
BENCHMARK(LiveInTheFullHouse)->Apply(InEachRoom)->Iterations(2)->Unit(benchmark::kSecond);

// Opens the backpack and its figures' tab, the shop and its schemes, and the rooms; each closed.
bool OpenTheHousePanels(TimedHands& hands) {
  static constexpr PanelVisit kVisits[] = {
      {"BuildingSystemMainUI/Backpack", "BackpackUI", "BackpackUI/FriendBtn"},
      {"BuildingSystemMainUI/Shop", "FurnitureShopUI", "FurnitureShopUI/SchemeTabBtn"},
      {"BuildingSystemMainUI/Room", "ChangeBuildingSystemRoomUI",
       "ChangeBuildingSystemRoomUI/NextButton"}};
  return OpenPanels(hands, kVisits);
}

// A piece carried to and fro over the full room, as a finger drags it, and the HUD's panels opened
// between: the house's pans, for its camera stands still.
void CarryAndOpenPanelsInTheFullHouse(benchmark::State& state) {
  const int room = RoomOf(state);
  const ProfileCopy profile(FullHouseProfile());
  const std::unique_ptr<Engine> engine = EnterTheFullHouse(profile.folder.Path(), room);
  if (!engine) return state.SkipWithError("the house did not open");
  CountThePieces(state);
  GridBuildingSystem& editor = *GridBuildingSystem::Instance();
  TimedHands hands(*engine);
  hands.Frames(Clock::kStepsPerSecond);
  hands.TakeFrames();

  for (auto _ : state) {
    for (int round = 0; round < 2; ++round) {
      CarryAPiece(hands, editor, 4, {8, 8});
      if (!OpenTheHousePanels(hands)) state.SkipWithError("a panel did not open or close");
    }
  }
  state.counters["frames"] =
      hands.ReportFrames("carrying a piece and opening panels" + HouseSuffix(room));
}
BENCHMARK(CarryAndOpenPanelsInTheFullHouse)
    ->Apply(InEachRoom)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// From the district's HUD into the full room as the game goes there, through the held load, every
// frame drawn: the longest draw from the tap to half a second after the editor has laid out every
// piece, then the longest of the panels' first frames.
void FirstFramesOfTheFullHouse(benchmark::State& state) {
  const int room = RoomOf(state);
  const ProfileCopy profile(FullHouseProfile());
  double scene_ms = 0;
  double panels_ms = 0;
  double scene_made = 0;
  double panels_made = 0;
  for (auto _ : state) {
    std::unique_ptr<Engine> engine = EnterTheDistrictBeforeTheHouse(profile.folder.Path(), room);
    ShowTheActivitiesOnTheHud(*engine, state);
    TimedHands hands(*engine);
    hands.Frames(Clock::kStepsPerSecond);
    hands.TakeLongestDraw();
    const size_t before_scene = DrawingsMadeAtOnce();
    MainUI::Instance()->OnEnterGridBuildingSystemScene();
    for (int i = 0;
         i < 30 * Clock::kStepsPerSecond &&
         !(GridBuildingSystem::Instance() && GridBuildingSystem::Instance()->InitFinished());
         ++i) {
      hands.Frames(1);
    }
    hands.Frames(Clock::kStepsPerSecond / 2);
    scene_ms = std::max(scene_ms, hands.TakeLongestDraw());
    scene_made += static_cast<double>(DrawingsMadeAtOnce() - before_scene);
    hands.Frames(Clock::kStepsPerSecond / 2);
    hands.TakeLongestDraw();
    const size_t before_panels = DrawingsMadeAtOnce();
    if (!OpenTheHousePanels(hands)) state.SkipWithError("a panel did not open or close");
    panels_ms = std::max(panels_ms, hands.TakeLongestDraw());
    panels_made += static_cast<double>(DrawingsMadeAtOnce() - before_panels);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["scene_ms"] = scene_ms;
  state.counters["scene_made_at_once"] = scene_made / runs;
  state.counters["panels_ms"] = panels_ms;
  state.counters["panels_made_at_once"] = panels_made / runs;
  ReportAtMost("the first frames of the full house after its held load, drawn" + HouseSuffix(room),
               scene_ms, 350, "ms");
  ReportAtMost("the longest first frame of a house panel or tab, drawn" + HouseSuffix(room),
               panels_ms, 50, "ms");
}
BENCHMARK(FirstFramesOfTheFullHouse)
    ->Apply(InEachRoom)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The game alone, with no window, as doorstep-playtest runs it, straight into the full room for a
// game day.
void HoldTheFullHouseInMemory(benchmark::State& state) {
  const int room = RoomOf(state);
  const ProfileCopy profile(FullHouseProfile());
  double peak_mib = 0;
  for (auto _ : state) {
    const std::optional<double> peak =
        PeakResidentMiBAlone(profile.folder.Path(), HouseScene(room),
                             fmt::format("wait-for Editor 30\nwait {}\n", kSecondsForOneDay));
    if (!peak) return state.SkipWithError("doorstep-playtest did not live the day");
    peak_mib = std::max(peak_mib, *peak);
  }
  ReportAtMost("the full house's peak resident memory with no window" + HouseSuffix(room), peak_mib,
               120, "MiB");
}
BENCHMARK(HoldTheFullHouseInMemory)
    ->Apply(InEachRoom)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A sample at each dawn in the house, after a first day in which caches fill.
void LiveThirtyDaysInTheFullHouse(benchmark::State& state) {
  const int room = RoomOf(state);
  const ProfileCopy profile(FullHouseProfile());
  const std::unique_ptr<Engine> engine = EnterTheFullHouse(profile.folder.Path(), room);
  if (!engine) return state.SkipWithError("the house did not open");
  for (int i = 0; i < kStepsInADay; ++i) engine->Step();
  std::vector<Sample> samples;
  for (auto _ : state) {
    for (int i = 0; i < kStepsInADay; ++i) engine->Step();
    samples.push_back(TakeSample());
  }
  ReportFlat(samples, "30 days of the full house" + HouseSuffix(room));
  ReportAtMost("faults in its thirty days" + HouseSuffix(room),
               static_cast<double>(TakeFaults().size()), 0, "");
}
BENCHMARK(LiveThirtyDaysInTheFullHouse)
    ->Apply(InEachRoom)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// The room loaded afresh, as going back in does, its pieces laid out and a second lived in it.
void ReloadTheFullHouseFiftyTimes(benchmark::State& state) {
  const int room = RoomOf(state);
  const ProfileCopy profile(FullHouseProfile());
  const std::unique_ptr<Engine> engine = EnterTheFullHouse(profile.folder.Path(), room);
  if (!engine) return state.SkipWithError("the house did not open");
  std::vector<Sample> samples;
  for (auto _ : state) {
    SceneManager::LoadNow(HouseScene(room));
    for (int i = 0;
         i < 30 * Clock::kStepsPerSecond &&
         !(GridBuildingSystem::Instance() && GridBuildingSystem::Instance()->InitFinished());
         ++i) {
      engine->Step();
    }
    for (int i = 0; i < Clock::kStepsPerSecond; ++i) engine->Step();
    samples.push_back(TakeSample());
  }
  ReportFlat(samples, "50 loads of the full house" + HouseSuffix(room));
  ReportAtMost("faults in its loads" + HouseSuffix(room), static_cast<double>(TakeFaults().size()),
               0, "");
}
BENCHMARK(ReloadTheFullHouseFiftyTimes)
    ->Apply(InEachRoom)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
