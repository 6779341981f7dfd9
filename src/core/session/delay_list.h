#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ref.h"
#include "platform/base/signal.h"

namespace doorstep {

using DelayId = uint64_t;

// The game clock's delayed calls. Those due together run latest first, and each is off the list
// before it runs, so a callback may add, remove or clear as it likes. What it adds starts counting
// with the next step.
class DelayList {
 public:
  DelayId Add(Owner owner, detail::MethodKey method, float delay, Action end_action);
  void Remove(DelayId id);
  // The earliest call of this method of this owner.
  void Remove(Owner owner, detail::MethodKey method);
  void Clear() { calls_.clear(); }

  void Advance(float seconds);

 private:
  struct DelayData {
    DelayId id;
    float remain_time;
    Owner owner;
    detail::MethodKey method;
    Action end_action;
  };

  std::vector<DelayData> calls_;  // By rising id.
  DelayId next_id_ = 1;
};

}  // namespace doorstep
