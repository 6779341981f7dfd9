#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <random>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/hud/activities_on_hud.h"
#include "bench/targets.h"
#include "characters/grid/a_star.h"
#include "characters/grid/game_map.h"
#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "city/power/power_system_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "core/session/time_data.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "support/venues.h"

namespace doorstep {
namespace {

// From the first room of the first zone to the last of the third, and never from the cache.
void FindAPathAcrossTheDistrict(benchmark::State& state) {
  const std::unique_ptr<Engine> engine = EnterDistrict({});
  MapGrid& grid = GameMapManager::Instance()->GetGameMap(GameMapType::eRole)->Grid();
  const auto& rooms = RoomManager::Instance()->Rooms();
  GridNode* from = grid.GetNodeByWorldPos(rooms.front()->RoomCenter()->Position());
  GridNode* to = grid.GetNodeByWorldPos(rooms.back()->RoomCenter()->Position());
  TimeTarget(state, "a path across the district", 0.5);
  for (auto _ : state) {
    grid.ForgetPaths();
    if (!AStar::Instance().Search(grid, from, to)) state.SkipWithError("no path");
  }
}
BENCHMARK(FindAPathAcrossTheDistrict);

// Ten game days at the given speed, while every game hour something changes in a random shop, as
// the player would change it from its panel. Each coin is set against the logged changes. Every
// district is held to the same speed.
void LiveTenDaysWithEveryShopBusy(benchmark::State& state) {
  const int speed = static_cast<int>(state.range(0));
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(1)));
  const TemporaryFolder profile;
  std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path(), district);
  ShowTheActivitiesOnTheHud(*engine, state);
  GameManager::Instance()->SetCoin(200000);
  state.counters["spare_power"] = GameManager::Instance()->GetElectric();
  // In the pet district nearly every tenant has a pet, which walks and plays as a tenant does.
  state.counters["tenants"] = static_cast<double>(FindAllOfType<RenterStateData>().size());
  state.counters["pets"] = static_cast<double>(FindAllOfType<PetStateData>().size());
  std::mt19937 random(8);
  CoinLedger ledger;
  VisitWatch visits;
  int changes = 0;
  int mended = 0;
  double restocked = 0;
  int hours_unpowered = 0;
  // How many dance together on the square each time a dance begins.
  std::vector<int> troupes;
  const Ref<PublicServiceBuild> square =
      PublicServiceManager::Instance()->GetPublicServiceBuildByType(
          EPublicServiceType::SquareDance);
  if (square) {
    EventDispatchers::AddEventListener<TeamQueueStateChangedEvent>(
        NewQueueMessageCenter::Instance(), square.Get(),
        [&](const TeamQueueStateChangedEvent& event) {
          if (event.ChangedTeamState == ServiceTeamState::Busy && square->NewPointsQueue()) {
            troupes.push_back(square->NewPointsQueue()->GetCurServingRoleCount());
          }
        });
  }

  const int steps_a_day = kSecondsForOneDay * Clock::kStepsPerSecond / speed;
  const int steps_an_hour = steps_a_day / GAME_HOURS_OF_DAY;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    GameManager::Instance()->SetClickTime();
    Clock::SetTimeScale(static_cast<float>(speed));
    for (int i = 0; i < steps_a_day; ++i) {
      engine->Step();
      ledger.Read();
      if (i % (steps_an_hour / 6) == 0) visits.Look();
      if (i % steps_an_hour != 0) continue;
      if (!ChangeARandomShop(random).empty()) ++changes;
      // The plant is looked after as the shops are, hour by hour.
      mended += MendThePlant();
      // And the delivery depots' stock, as the HUD's flag would have the player do.
      restocked += RestockTheDepots();
      if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
        hours_unpowered += plant->BHasPower() ? 0 : 1;
      }
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  Clock::SetTimeScale(1);
  const std::string at = district.suffix + (speed == 1 ? "" : fmt::format(" at {}x", speed));
  ReportAtLeast("the full district's speed with no window, every shop busy" + at,
                static_cast<double>(state.iterations() * kSecondsForOneDay) / took.count(), 400,
                "x");
  ReportAtMost("faults in its ten days" + at, static_cast<double>(TakeFaults().size()), 0, "");
  // A long walk from the far zones and a full line take hours; a stuck visit lasts for days.
  ReportAtMost("its longest visit to a venue" + at, static_cast<double>(visits.Longest()) / 60, 16,
               "h");
  ReportAtMost("its coins that no logged change explains" + at,
               std::abs(GameManager::Instance()->GetCoin() - ledger.Balance()), 0, "");
  fmt::print("the longest visit{}: {}\n", at, visits.LongestWhere());
  state.counters["changes"] = changes;
  state.counters["machines_mended"] = mended;
  state.counters["stock_bought"] = restocked;
  state.counters["hours_unpowered"] = hours_unpowered;
  // Arrivals spread out, so a dance that began at the first would mostly be danced alone. Not
  // every district has a square.
  if (square) {
    ReportAtMost("its dances begun by one dancer alone" + at,
                 troupes.empty() ? 100
                                 : 100.0 * static_cast<double>(std::ranges::count(troupes, 1)) /
                                       static_cast<double>(troupes.size()),
                 25, "%");
  }
  state.counters["dances"] = static_cast<double>(troupes.size());
  state.counters["dancers"] =
      troupes.empty() ? 0 : std::accumulate(troupes.begin(), troupes.end(), 0.0) / troupes.size();
  for (const auto& [reason, coins] : ledger.ByReason()) state.counters[reason] = coins;
}
BENCHMARK(LiveTenDaysWithEveryShopBusy)
    ->ArgNames({"speed", "district"})
    ->ArgsProduct({{1, 5}, {1, 2, 3, 4}})
    ->Iterations(10)
    ->Unit(benchmark::kSecond);

// Frames of the full district, its shops busy, at the phone's size, zoomed fully out, as software
// OpenGL draws them. The profile stays in the build folder, to be played by hand:
//   build/doorstep-playtest --profile build/profiles/district1 --scene Scene1_new -
void DrawTheFullDistrictZoomedOut(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const std::filesystem::path profile =
      Assets::ProgramDir() / "profiles" / fmt::format("district{}", district.id);
  std::filesystem::remove_all(profile);
  std::filesystem::create_directories(profile);
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile, district);
  // Under the busiest sky where there is weather; then through a morning, for the shops to fill.
  LetHeavySnowFall();
  for (int i = 0; i < 4 * REAL_MINUTES_OF_ONE_HOUR * Clock::kStepsPerSecond; ++i) engine->Step();
  CloseTheNews();

  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  camera->SetCameraOrthographicSize(camera->LargestSize());
  camera->SetCameraPos(camera->Position());
  ShowTheActivitiesOnTheHud(*engine, state);
  for (int i = 0; i < Clock::kStepsPerSecond; ++i) engine->Step(DrawFrame);

  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine->Step(DrawFrame);
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::ranges::sort(frames);
  ReportAtMost("the 99th percentile frame of the full district, zoomed out" + district.suffix,
               frames[frames.size() * 99 / 100], 16.7, "ms");
}
BENCHMARK(DrawTheFullDistrictZoomedOut)
    ->ArgName("district")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(20 * Clock::kStepsPerSecond)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
