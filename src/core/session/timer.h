#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/ref.h"

namespace doorstep {

struct TimerEvent {
  static constexpr int kForever = -1;

  Owner owner;
  Action call_back;
  float timer_space = 0;  // Seconds before each call.
  int repeat_count = 0;   // Calls in all; 0 is also one.
  bool is_ignore_time_scale = false;
  std::string timer_name;

  float current_timer = 0;
  int current_repeat = 0;
  bool is_done = false;
  bool is_stop = false;  // Holds the timer where it is.
};

// The board game's timers. They run only while it calls Update, since the game clock and its
// delayed calls stand still outside a district.
namespace Timer {

using Handle = std::shared_ptr<TimerEvent>;

// Once, in scaled time.
Handle DelayCallBack(Owner owner, float delay_time, Action call_back);
// Any other kind: Timer::Add({.owner = this, .call_back = ..., .timer_space = 1, ...}).
Handle Add(TimerEvent timer);

Handle Find(std::string_view timer_name);
// Both accept an empty handle.
void Destroy(const Handle& timer);
void Reset(const Handle& timer);

void Update();

}  // namespace Timer
}  // namespace doorstep
