#include "ui/widgets/count_down_text.h"

#include "core/util/engine_helper.h"
#include "platform/base/format.h"

namespace doorstep {

REGISTER_COMPONENT(CountDownText);
REGISTER_COMPONENT(CountDownText_Day);

std::string TimeSpanToString(TimeSpan span) {
  return Format("{0:D2}:{1:D2}:{2:D2}", TruncateToInt(span.TotalHours()), span.Minutes(),
                span.Seconds());
}

void CountDownText::RefreshCountdown() { Write(TimeSpanToString); }

void CountDownText_Day::RefreshCountdown() { Write(Engine_Helper::GetRemainTimeString); }

void CountDownText::Write(std::string (*spell)(TimeSpan)) {
  if (!func_) return;
  if (!text_time_) text_time_.Set(GetObject().GetInChildren<Text>(true));
  text_time_->SetContent(spell(func_()));
}

void CountDownText::OnEnable() {
  RefreshCountdown();
  if (!refreshing_ && GetObject().Active()) refreshing_ = StartRoutine(RefreshCountdowns());
}

Routine CountDownText::RefreshCountdowns() {
  for (;;) {
    co_await Seconds(1);
    RefreshCountdown();
  }
}

}  // namespace doorstep
