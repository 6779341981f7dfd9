#pragma once

#include <functional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"

namespace doorstep {

// Shows a remaining time as 26:05:07, afresh each second while it is active. The label is the one
// that `textTime` names, or else the first on or under the object.
class CountDownText : public Component {
 public:
  void SetFunc(std::function<TimeSpan()> func) { func_ = std::move(func); }
  virtual void RefreshCountdown();

 protected:
  void OnEnable() override;
  void OnDisable() override { refreshing_.Stop(); }
  void Write(std::string (*spell)(TimeSpan));

 private:
  Routine RefreshCountdowns();

  Link<Text> text_time_{this, "textTime"};
  std::function<TimeSpan()> func_;
  RoutineHandle refreshing_;
};

// "26:05:07": the hours run on past a day.
std::string TimeSpanToString(TimeSpan span);
// "1d5h", "2h0min" or "0min59s", in every language; a span below zero is zero.
std::string TwoUnitsOfTime(TimeSpan left);

// The same in the two largest units: 1d2h.
class CountDownText_Day : public CountDownText {
 public:
  void RefreshCountdown() override;
};

}  // namespace doorstep
