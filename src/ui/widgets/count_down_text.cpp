/*
 * Spells a remaining time into a label, once on enabling and then every second from a routine that
 * disabling stops.
 */
#include "ui/widgets/count_down_text.h"

#include <algorithm>

#include "platform/base/format.h"

namespace doorstep {

REGISTER_COMPONENT(CountDownText);
REGISTER_COMPONENT(CountDownText_Day);

std::string TimeSpanToString(TimeSpan span) {
  // The total hours are used so that days are not lost: one day and two hours start with 26.
  return Format("{0:D2}:{1:D2}:{2:D2}", TruncateToInt(span.TotalHours()), span.Minutes(),
                span.Seconds());
}

std::string TwoUnitsOfTime(TimeSpan left) {
  left = std::max(left, TimeSpan());
  if (left.Days() > 0) return Format("{0}d{1}h", left.Days(), left.Hours());
  if (left.Hours() > 0) return Format("{0}h{1}min", left.Hours(), left.Minutes());
  return Format("{0}min{1}s", left.Minutes(), left.Seconds());
}

void CountDownText::RefreshCountdown() { Write(TimeSpanToString); }

void CountDownText_Day::RefreshCountdown() { Write(TwoUnitsOfTime); }

void CountDownText::Write(std::string (*spell)(TimeSpan)) {
  // Without a function the label keeps its text; one set later shows at the next tick.
  if (!func_) return;
  if (!text_time_) text_time_.Set(GetObject().GetInChildren<Text>(true));
  text_time_->SetContent(spell(func_()));
}

void CountDownText::OnEnable() {
  RefreshCountdown();
  // The refresh above runs the caller's function, which may have switched the object off, so this
  // is checked before the routine starts.
  if (!refreshing_ && GetObject().Active()) refreshing_ = StartRoutine(RefreshCountdowns());
}

Routine CountDownText::RefreshCountdowns() {
  for (;;) {
    co_await Seconds(1);
    RefreshCountdown();
  }
}

}  // namespace doorstep
