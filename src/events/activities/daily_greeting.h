// How a calendar activity greets the player among the start-up pop-ups: at most once a server day,
// past the first lessons, with no lesson on screen, the HUD up and the server in reach, once the
// calendar's schedule has come or a little while has passed.
#pragma once

#include <string_view>

#include "platform/scene/routine.h"
#include "platform/storage/saved.h"

namespace doorstep {

class DailyGreeting {
 public:
  // The key keeps the server day (DayStamp) on which the activity last greeted.
  constexpr explicit DailyGreeting(std::string_view key) : greeted_day_(key) {}

  bool GreetedToday() const;
  // Every condition above; the schedule aside.
  bool Due() const;
  // Written as the notice opens, so that a start whose schedule comes late greets at the next.
  void Mark() const;

 private:
  SavedInt greeted_day_;
};

// Until `waiting` says no more, for at most four seconds of real time. By default it waits for
// the calendar's schedule.
bool ScheduleMissing();
Routine AwaitSchedule(bool (*waiting)() = &ScheduleMissing);

}  // namespace doorstep
