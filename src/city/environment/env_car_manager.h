#pragma once

#include <deque>

#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "ui/base/singleton.h"

namespace doorstep {

class EnvCarStateData;

// Sends cars along the district's streets, one down each route in turn, more often by day.
//
// Attributes: starts and ends, the marks of each route's two ends, paired by their order.
class EnvCarManager final : public SingletonNoNewScript<EnvCarManager> {
 public:
  static constexpr int kEnvCarPoolMaxCount = 20;
  static constexpr float kFirstInterval = 3;
  static constexpr float kDayInterval = 8;
  static constexpr float kNightInterval = 20;

  // At day break and nightfall, and when the district sets which it is.
  void ChangeDayAndNight();
  float IntervelSpwanTime() const { return intervel_spwan_time_; }

  // The oldest idle car, or none.
  Ref<EnvCarStateData> GetEnvCarFromPool();
  // A full pool leaves the car where it stopped.
  void AddEnvCarGoIntoPool(Ref<EnvCarStateData> car);
  size_t PoolCount() const { return env_car_pool_.size(); }

  Vec2 RouteStart(int route) const;
  Vec2 RouteEnd(int route) const;
  int RouteCount() const { return static_cast<int>(env_car_spwan_trans_.size()); }

 private:
  void OnStart() override;
  Routine SpawnCars();
  void SetUpCar(int route);

  Links<Object> env_car_spwan_trans_{this, "starts"};
  Links<Object> env_car_end_trans_{this, "ends"};
  std::deque<Ref<EnvCarStateData>> env_car_pool_;
  float intervel_spwan_time_ = kFirstInterval;
  Ref<EnvCarStateData> cur_env_car_;
};

}  // namespace doorstep
