/*
 * Writes a balance into a label, either at once or counting up; each entry point kills the running
 * count first, or its next step would overwrite the new number.
 */
#include "ui/widgets/balance_label.h"

#include "platform/base/format.h"

namespace doorstep {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(BalanceLabel);

void BalanceLabel::Refresh() {
  count_.Kill();
  Show(balance_());
}

void BalanceLabel::CountUpFrom(double from) {
  count_.Kill();
  Show(from);
  // The balance is read afresh at each step, so the count ends on its latest value.
  count_ = Tweens::Value(this, 0, 1, kCountSeconds,
                         [this, from](float t) { Show(std::lerp(from, balance_(), double{t})); });
}

void BalanceLabel::Hold(double value) {
  count_.Kill();
  Show(value);
}

void BalanceLabel::Show(double value) {
  shown_ = value;
  label_->SetContent(ToString(value, *style_));
}

}  // namespace doorstep
