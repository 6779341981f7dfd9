/*
 * Moves a column of cloned items and settles it with one item in the middle. MakeItems builds the
 * clones, Measure then derives the geometry that turns a position into an index and back, and the
 * late update holds the wheel within its ends and passes on how far the items near the middle are
 * from it. The end of a drag starts Center, which finishes in Reset, where the stop is reported.
 * The text wheel sizes and fades its words by those distances.
 */
#include "ui/pickers/ui_element_scroll_center.h"

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/canvas/layout.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(UIElementScrollCenter_Text, ScrollView);

namespace {

// In canvas units a second.
constexpr float kSpeedMoveCenter = 200;
constexpr float kSpeedScrollMin = 50;

constexpr float kFullFontSize = 50;

struct Fade {
  float beyond_rate;
  float alpha;
};
// Ordered from the edge inward, because Restyle takes the first row whose bound the rate exceeds:
// 0.7 gives an alpha of 0.2, and 0.4 gives 0.5.
constexpr Fade kFades[] = {{2 / 3.f, 0.2f}, {1 / 3.f, 0.5f}, {0, 1}};

}  // namespace

const std::vector<Ref<Object>>& ScrollWheel::MakeItems(int count) {
  const Ref<Object> content = scroll_->Content().ObjectRef();
  if (!item_template_) {
    item_template_.Set(content->Find("Item"));
    item_template_->SetActive(false);
  }
  for (const Ref<Object>& item : std::exchange(items_, {})) {
    item->SetActive(false);
    item->Destroy();
  }
  for (count_ = 0; count_ < count; ++count_) {
    items_.emplace_back(Clone(item_template_, content))->SetActive(true);
  }
  return items_;
}

void ScrollWheel::Measure(int default_idx) {
  if (items_.empty()) return;
  const float gap = scroll_->Content().Get<Layout>()->Spacing().y;
  item_height_ = std::max(items_.back()->Get<RectTransform>()->Height() + gap, 1.f);
  viewport_height_ = scroll_->Viewport().Height();
  visible_count_ = static_cast<int>(std::ceil(viewport_height_ / item_height_));
  // The resting position of item 0. Items of 60 in a view of 300 make five visible and this -120,
  // so item 3 rests at 60.
  pos_min_ = -item_height_ * static_cast<float>(visible_count_ / 2);
  index_ = std::clamp(default_idx, 0, count_ - 1);
  SetPos(PosOf(index_));
}

float ScrollWheel::CurrentPos() const {
  const float y = scroll_->Content().AnchoredPosition().y;
  // On an empty wheel the max keeps the upper bound from falling below the lower, which std::clamp
  // forbids.
  return std::clamp(y, pos_min_, PosOf(std::max(count_ - 1, 0)));
}

int ScrollWheel::CurrentIndex() {
  return index_ = RoundToInt((CurrentPos() - pos_min_) / item_height_);
}

void ScrollWheel::Reset() {
  co_centering_.Stop();
  scroll_->StopMovement();
  SetPos(StopPos());
  if (count_ > 0) OnStopAt(CurrentIndex());
}

// Surplus items are only hidden, so a later call can bring them back. The next late update pulls
// in a wheel left past its new end.
void ScrollWheel::ResetItemCount(int count) {
  if (count < 1 || count > std::ssize(items_)) return;
  count_ = count;
  for (int i = 0; const Ref<Object>& item : items_) item->SetActive(i++ < count);
}

// Late, so that the scroll view has moved and the wheel is never drawn past an end.
void ScrollWheel::OnLateUpdate() {
  if (count_ == 0) return;
  if (CurrentPos() != scroll_->Content().AnchoredPosition().y) {
    SetPos(CurrentPos());
    scroll_->StopMovement();
  }
  if (!WatchesItems()) return;

  const int middle = CurrentIndex();
  const float past = CurrentPos() - StopPos();
  const int reach = (visible_count_ + 1) / 2;
  for (int i = std::max(middle - reach, 0); i <= std::min(middle + reach, count_ - 1); ++i) {
    // A positive past means the wheel has moved on toward the next item, which brings later items
    // nearer. With items of 60, a view of 300 and a past of 15, the next item is 45 away, a rate
    // of 0.3, and the previous one 75, a rate of 0.5.
    const float distance = item_height_ * std::abs(i - middle) + (i > middle ? -past : past);
    OnItemVisible(i, distance / (viewport_height_ / 2));
  }
  if (std::exchange(last_current_idx_, middle) != middle) OnCurrentItemChange(middle);
}

Routine ScrollWheel::Center() {
  while (glm::length(scroll_->Velocity()) >= kSpeedScrollMin) co_await NextFrame();
  scroll_->StopMovement();
  const float start = CurrentPos();
  // The nearest item is at most half an item away: 30 units take 0.15 seconds.
  const float duration = std::abs(start - StopPos()) / kSpeedMoveCenter;
  for (float elapsed = 0; elapsed < duration; elapsed += Clock::UnscaledDelta()) {
    SetPos(Lerp(start, StopPos(), elapsed / duration));
    co_await NextFrame();
  }
  Reset();
}

void UIElementScrollCenter_Text::Init(std::vector<std::string> data, Curve font_size_curve,
                                      OnStop on_stop) {
  font_size_curve_ = std::move(font_size_curve);
  UIElementScrollCenter::Init(
      std::move(data), [](Ref<Object> item) { return item->GetInChildren<Text>(); },
      [](Ref<Text>& text, const std::string& word) { text->SetContent(word); },
      [this](Ref<Text>& text, float rate) { Restyle(*text, rate); }, std::move(on_stop));
}

// An item that lands in the middle with no glide is as bright as one that glided there.
void UIElementScrollCenter_Text::Restyle(Text& text, float rate) const {
  text.SetBestFitRange(1, std::trunc(font_size_curve_.Evaluate(rate) * kFullFontSize));
  const auto fade =
      std::ranges::find_if(kFades, [&](Fade each) { return rate > each.beyond_rate; });
  text.SetAlpha(fade == std::end(kFades) ? 1 : fade->alpha);
}

}  // namespace doorstep
