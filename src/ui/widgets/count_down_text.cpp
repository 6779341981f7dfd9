#include "ui/widgets/count_down_text.h"

#include "core/util/engine_helper.h"
#include "save/values/codecs.h"

namespace doorstep {

REGISTER_COMPONENT(CountDownText);
REGISTER_COMPONENT(CountDownText_Day);

void CountDownText::RefreshCountdown() { Write(GameDataManager::TimeSpanToString); }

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
