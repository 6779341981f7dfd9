/*
 * Floats short messages from a pool, moving them down off one another and off marked areas as far
 * as the bottom of the screen allows. ShowAtPos releases older tips with the same words, places a
 * new one and settles it; OnLateUpdate settles them all again, oldest first. A tip releases itself
 * when its clip ends, and leaves shown_ at the next sweep.
 */
#include "ui/feedback/common_tips_ui.h"

#include <limits>

#include "platform/canvas/rect_transform.h"
#include "ui/feedback/tip_lanes.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(CommonTipsUI);

namespace {

// How far Animations/UI/TipRise moves the body: up from below its place, and on up as it fades.
constexpr float kRiseBelow = 30;
constexpr float kRiseAbove = 50;

bool Gone(const Ref<CommonTipsUI>& tip) { return !tip || !tip->Showing(); }

}  // namespace

void CommonTipsUI::OnCreate() {
  // Read before a showing can recolour the text; Release puts it back for the next user.
  usual_color_ = tip_content_text_->GetColor();
  rise_->on_end.Add(this, &CommonTipsUI::OnAlphaComplete);
}

void CommonTipsUI::ShowTips(std::string_view tips) {
  has_released_ = false;
  tip_content_text_->SetContent(tips);
  SetActive(true);
}

void CommonTipsUI::SetContentColor(Color color) { tip_content_text_->SetColor(color); }

void CommonTipsUI::Release() {
  if (std::exchange(has_released_, true)) return;
  SetContentColor(usual_color_);
  CommonPoolObj::Release();
}

Rect CommonTipsUI::Reach() const {
  Rect reach = Rect::Around({0, 0}, rise_->GetObject().Get<RectTransform>()->Size());
  // A body spanning -30 to 30 gets a reach of -60 to 80.
  reach.min.y -= kRiseBelow;
  reach.max.y += kRiseAbove;
  return reach;
}

Ref<CommonTipsUI> CommonTipsUIPool::ShowAtPos(Vec2 pos, std::string_view tips) {
  std::erase_if(shown_, Gone);
  for (const Ref<CommonTipsUI>& same : shown_) {
    if (same->Content() == tips) same->Release();
  }
  // Swept again before drawing from the pool, which may hand back a tip just released and so have
  // it listed twice.
  std::erase_if(shown_, Gone);
  const Ref<CommonTipsUI> tip = GetFromPool();
  if (!tip) return nullptr;
  ToppestUIRoot::Place(tip->GetObject(), pos);
  tip->ShowTips(tips);
  shown_.push_back(tip);
  KeepInLane(shown_.size() - 1);
  return tip;
}

void CommonTipsUIPool::OnLateUpdate() {
  std::erase_if(shown_, Gone);
  for (size_t i = 0; i < shown_.size(); ++i) KeepInLane(i);
}

void CommonTipsUIPool::KeepInLane(size_t index) {
  Object& object = shown_[index]->GetObject();
  const Ref<Object> layer = object.Parent();
  if (!layer) return;
  std::vector<Rect> clear = KeepsTipsClear::InLayer(*layer);
  // Only older tips count, so a newer one yields to them and not the reverse.
  for (size_t i = 0; i < index; ++i) {
    const Rect older = shown_[i]->Reach();
    const Vec2 at = shown_[i]->GetObject().LocalPosition();
    clear.push_back({older.min + at, older.max + at});
  }
  const Rect reach = shown_[index]->Reach();
  const Ref<RectTransform> screen = layer->Get<RectTransform>();
  // With the screen's bottom edge at -960 and reach.min.y at -60, the lowest stand is -900.
  const float lowest =
      screen ? screen->LocalRect().min.y - reach.min.y : std::numeric_limits<float>::lowest();
  const Vec2 at = object.LocalPosition();
  // The current height is the wish, so a tip once pushed down does not climb back when the way
  // clears.
  const float lane = TipLane(at.y, reach, clear, lowest);
  if (lane != at.y) object.SetLocalPosition({at.x, lane});
}

Ref<CommonTipsUI> ShowTip(std::string_view text, float height) {
  return CommonTipsUIPool::Instance()->ShowAtPos({0, height}, text);
}

}  // namespace doorstep
