// A commission's map furnished to the full, held to the full house's frame and memory figures: a
// piece carried over it and the map HUD's panels opened, its first frames after the held load, and
// what fifty loads of it leave behind.
// The map is the loft, the largest, for a commission of twelve pieces: its floor and walls
// brushed, one of every figure (figures stand beside the piece limit) and pieces up to the limit.

#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "bench/characters/held_memory.h"
#include "bench/characters/timed_hands.h"
#include "bench/decoration/editor_hands.h"
#include "bench/decoration/full_house.h"
#include "bench/hud/activities_on_hud.h"
#include "bench/targets.h"
#include "core/lc_helper.h"
#include "core/session/time_data.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_folder.h"
#include "shell/boot/launch.h"
#include "shell/hud/main_ui.h"
#include "tables/building_mission.h"

namespace doorstep {
namespace {

constexpr int kMission = 228;  // the lounge night in the loft: twelve pieces and two friends
constexpr int kCarried = 19;   // the ginger cat, a figure, which the full map still takes

MissionGridBuildingSystem& Map() { return *MissionGridBuildingSystem::Instance(); }

bool MapReady() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  return map && map->InitFinished();
}

void StepUntil(Engine& engine, const auto& done, int seconds) {
  for (int i = 0; i < seconds * Clock::kStepsPerSecond && !done(); ++i) engine.Step();
}

std::unique_ptr<Engine> InTheDistrict(const std::filesystem::path& profile) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.profile = profile;
  options.scene = "Scene1_new";
  // The house's first visit, its figure guide, the commission lesson and the map's first notice
  // behind the landlord.
  options.prefs = {{"PrivacyStatementAndUserAgree", 1}, {"bFirstEnterGame", 1},
                   {"BuildingSystemCartoonInfo", 1},    {"PlaceRenterGuideInfo", 1},
                   {"BUildingMissionGuideInfo", 4},     {"BuildingMissionChangeRoomTip", 1}};
  std::unique_ptr<Engine> engine = Launch(options);
  StepUntil(
      *engine, [] { return bool(MainUI::Instance()); }, 10);
  return engine;
}

// The way onto the map that the commission's card takes, stepping without drawing until the
// editor has laid out every piece.
bool GoOntoTheMap(Engine& engine) {
  if (!BuildingMissionManager::Instance()->GoBuildingMissionMap(kMission)) return false;
  StepUntil(engine, MapReady, 30);
  return MapReady();
}

// Made once; each benchmark plays on a copy.
const std::filesystem::path& FullMapProfile() {
  static const TemporaryFolder folder;
  static const bool made = [] {
    const std::unique_ptr<Engine> engine = InTheDistrict(folder.Path());
    const Ref<BuildingMissionManager> manager = BuildingMissionManager::Instance();
    manager->ForceRefreshDailyBuildingMission(kMission);
    if (!manager->GetMissionInfo(kMission)) return false;
    manager->GetMissionInfo(kMission)->SetState(MissionState::Decoration);
    if (!GoOntoTheMap(*engine)) return false;
    // Figures stand beside the limit; the rest only while it has room.
    return FurnishTheRoom(*engine, [](const BuildingSystemFurnitureRow& piece) {
             return LC_Helper::CheckFurnitureIsFriendClassType(piece) ||
                    Map().CurPlacedLimitCount() < Map().CurMissionCfg().LimitCount();
           }) > 0;
  }();
  (void)made;
  return folder.Path();
}

std::unique_ptr<Engine> OnTheFullMap(const std::filesystem::path& profile) {
  std::unique_ptr<Engine> engine = InTheDistrict(profile);
  if (!GoOntoTheMap(*engine)) return nullptr;
  return engine;
}

void CountThePieces(benchmark::State& state) {
  state.counters["pieces"] = static_cast<double>(Map().GetAllPlacedObjectList().size());
  state.counters["limited"] = Map().CurPlacedLimitCount();
}

// The map HUD's panels, each opened, a tab of it where it has one, and closed.
bool OpenTheMapPanels(TimedHands& hands) {
  static constexpr PanelVisit kVisits[] = {
      {"BuildingSystemMissionMainUI/NormalPart/Backpack", "BackpackUI", "BackpackUI/FriendBtn"},
      {"BuildingSystemMissionMainUI/NormalPart/Shop", "FurnitureShopUI",
       "FurnitureShopUI/NormalTabBtn"},
      {"BuildingSystemMissionMainUI/LeftMenu/MissionList", "BuildingMissionListUI"},
      {"BuildingSystemMissionMainUI/LeftMenu/Statistics", "BuildingMissionTagStatisticsUI"},
      {"BuildingSystemMissionMainUI/Room", "ChangeBuildingSystemRoomUI",
       "ChangeBuildingSystemRoomUI/NextButton"}};
  return OpenPanels(hands, kVisits);
}

// A figure carried to and fro over the full map, as a finger drags it, and the HUD's panels opened
// between.
void CarryAndOpenPanelsOnAFullMissionMap(benchmark::State& state) {
  const ProfileCopy profile(FullMapProfile());
  const std::unique_ptr<Engine> engine = OnTheFullMap(profile.folder.Path());
  if (!engine) return state.SkipWithError("the map did not open");
  CountThePieces(state);
  TimedHands hands(*engine);
  hands.Frames(Clock::kStepsPerSecond);
  hands.TakeFrames();

  for (auto _ : state) {
    for (int round = 0; round < 2; ++round) {
      CarryAPiece(hands, Map(), kCarried, {9, 9});
      if (!OpenTheMapPanels(hands)) state.SkipWithError("a panel did not open or close");
    }
  }
  state.counters["frames"] = hands.ReportFrames(
      "carrying a piece and opening panels on a full "
      "commission's map");
}
BENCHMARK(CarryAndOpenPanelsOnAFullMissionMap)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// From the district onto the full map as a commission's card goes there, through the held load,
// every frame drawn: the longest draw from the tap to half a second after the editor has laid
// out every piece.
void FirstFramesOfAFullMissionMap(benchmark::State& state) {
  const ProfileCopy profile(FullMapProfile());
  double scene_ms = 0;
  for (auto _ : state) {
    const std::unique_ptr<Engine> engine = InTheDistrict(profile.folder.Path());
    ShowTheActivitiesOnTheHud(*engine, state);
    TimedHands hands(*engine);
    hands.Frames(Clock::kStepsPerSecond);
    hands.TakeLongestDraw();
    if (!BuildingMissionManager::Instance()->GoBuildingMissionMap(kMission)) {
      return state.SkipWithError("the commission was not being furnished");
    }
    for (int i = 0; i < 30 * Clock::kStepsPerSecond && !MapReady(); ++i) hands.Frames(1);
    hands.Frames(Clock::kStepsPerSecond / 2);
    scene_ms = std::max(scene_ms, hands.TakeLongestDraw());
    if (!MapReady()) return state.SkipWithError("the map did not open");
    CountThePieces(state);
  }
  state.counters["scene_ms"] = scene_ms;
  ReportAtMost("the first frames of a full commission's map after its held load, drawn", scene_ms,
               350, "ms");
}
BENCHMARK(FirstFramesOfAFullMissionMap)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

std::string MapScene() {
  const BuildingMissionRow row = BuildingMissionReps().GetByPK(kMission);
  return BuildingMissionManager::GetBuildingMissionMapName(row ? row.MapID() : 0).second;
}

// The game alone, with no window, as doorstep-playtest runs it, straight onto the full map, which
// the saved game names as the last one gone to, for a game day.
void HoldAFullMissionMapInMemory(benchmark::State& state) {
  const ProfileCopy profile(FullMapProfile());
  double peak_mib = 0;
  for (auto _ : state) {
    const std::optional<double> peak = PeakResidentMiBAlone(
        profile.folder.Path(), MapScene(),
        fmt::format("wait-for BuildingSystemMissionMainUI 30\nwait {}\n", kSecondsForOneDay));
    if (!peak) return state.SkipWithError("doorstep-playtest did not live the day");
    peak_mib = std::max(peak_mib, *peak);
  }
  ReportAtMost("a full commission's map's peak resident memory with no window", peak_mib, 120,
               "MiB");
}
BENCHMARK(HoldAFullMissionMapInMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The map loaded afresh, as going back onto it does, its pieces laid out and a second lived on it.
void ReloadTheFullMissionMapFiftyTimes(benchmark::State& state) {
  const ProfileCopy profile(FullMapProfile());
  const std::unique_ptr<Engine> engine = OnTheFullMap(profile.folder.Path());
  if (!engine) return state.SkipWithError("the map did not open");
  const std::string scene = MapScene();
  if (scene != SceneManager::ActiveScene()) return state.SkipWithError("the map is not its scene");
  std::vector<Sample> samples;
  for (auto _ : state) {
    const Ref<MissionGridBuildingSystem> before = MissionGridBuildingSystem::Instance();
    SceneManager::LoadNow(scene);
    if (MissionGridBuildingSystem::Instance() == before) {
      return state.SkipWithError("the map was not made again");
    }
    StepUntil(*engine, MapReady, 30);
    if (!MapReady()) return state.SkipWithError("the map did not open again");
    for (int i = 0; i < Clock::kStepsPerSecond; ++i) engine->Step();
    samples.push_back(TakeSample());
  }
  CountThePieces(state);
  state.counters["objects"] = samples.back().objects;
  ReportFlat(samples, "50 loads of a full commission's map");
  ReportAtMost("faults in the map's loads", static_cast<double>(TakeFaults().size()), 0, "");
}
BENCHMARK(ReloadTheFullMissionMapFiftyTimes)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
