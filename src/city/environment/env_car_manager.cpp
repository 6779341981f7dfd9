/*
 * Runs an endless routine that puts cars on the district's routes. Each car is an idle one from
 * the pool or, failing that, a new one, and it is given a skin and a route before its delayed run
 * begins. The car hands itself back to the pool when its run ends, which closes the circle.
 */
#include "city/environment/env_car_manager.h"

#include "characters/grid/state_common_pathfinding_points.h"
#include "city/environment/env_car_state_data.h"
#include "core/session/district_answers.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(EnvCarManager);

namespace {

constexpr float kMostStagger = 3;
constexpr int kCar1Chance = 70;
constexpr int kSkinCount = 3;
// Until it is used, nobody sees it.
constexpr Vec2 kOffStage{-1000, -1000};

}  // namespace

void EnvCarManager::OnStart() { StartRoutine(SpawnCars()); }

Routine EnvCarManager::SpawnCars() {
  while (true) {
    for (int route = 0; route < RouteCount(); ++route) {
      // The wait comes before each car, so a round over three routes by day takes between 8 and 17
      // seconds: up to 3 for each car, then the interval of 8. The interval is read when its wait
      // begins, so a change at nightfall does not alter a wait under way.
      co_await Seconds(Random::Range(0.f, kMostStagger));
      SetUpCar(route);
    }
    co_await Seconds(intervel_spwan_time_);
  }
}

void EnvCarManager::SetUpCar(int route) {
  Ref<EnvCarStateData> car = GetEnvCarFromPool();
  if (!car) {
    const char* path =
        Random::Range(0, 100) < kCar1Chance ? "Prefabs/EnvCar/Car1" : "Prefabs/EnvCar/Car2";
    const Ref<StateCommonPathfindingPoints> points = StateCommonPathfindingPoints::Instance();
    if (!points) return;
    car = Instantiate<EnvCarStateData>(path, points->env_car_root);
    if (!car) return;
  }
  car->SetPosition(kOffStage);
  cur_env_car_ = car;
  car->InitEnvCar();
  if (const Ref<SkeletonAnimation> figure = car->SkeletonAnim()) {
    figure->SetSkin(ToString(Random::Range(1, kSkinCount + 1)));
  }
  // The route may be set after InitEnvCar only because the run starts a second later; CarRun reads
  // the route then.
  car->SetCarTrans(route);
}

void EnvCarManager::ChangeDayAndNight() {
  intervel_spwan_time_ = IsDaytime() ? kDayInterval : kNightInterval;
}

Ref<EnvCarStateData> EnvCarManager::GetEnvCarFromPool() {
  // References that no longer hold a car are thrown away until a live one turns up.
  while (!env_car_pool_.empty()) {
    const Ref<EnvCarStateData> car = env_car_pool_.front();
    env_car_pool_.pop_front();
    if (car) return car;
  }
  return nullptr;
}

void EnvCarManager::AddEnvCarGoIntoPool(Ref<EnvCarStateData> car) {
  if (env_car_pool_.size() < kEnvCarPoolMaxCount) env_car_pool_.push_back(car);
}

Vec2 EnvCarManager::RouteStart(int route) const {
  return env_car_spwan_trans_.at(route)->Position();
}

// RouteCount counts the starts alone, so every start needs an end at the same index.
Vec2 EnvCarManager::RouteEnd(int route) const { return env_car_end_trans_.at(route)->Position(); }

}  // namespace doorstep
