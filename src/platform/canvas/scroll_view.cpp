/*
 * Scrolls by changing the content's anchored position. Drags, the wheel and calls from code move
 * it at once, while OnLateUpdate measures the speed of a drag, or lets Coast carry on a flick and
 * bring content back from past an end. ContentBounds and Correction define where the ends are for
 * all of these. OnLateUpdate finds movement by comparing with last_position_, and then places the
 * thumb and tells the listeners.
 */
#include "platform/canvas/scroll_view.h"

#include <cmath>

#include "platform/base/clock.h"

namespace doorstep {

REGISTER_COMPONENT(ScrollView, RectTransform);

namespace {

constexpr Axis kAxes[] = {kHorizontal, kVertical};
constexpr float kWheelStep = 160;
constexpr float kSpringRate = 20;  // Per second.
constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.05f;
constexpr float kShortestThumb = 0.1f;

// How far content gives when pulled `pull` past its end: ever less, and never a whole view.
float Stretch(float pull, float view) {
  return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / view + 1)) * view, pull);
}

}  // namespace

void ScrollView::Load(const Attributes& attributes) {
  const auto axes = attributes.Choice<Vec2i>(
      "scroll", {0, 1}, {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}});
  for (Axis axis : kAxes) scrolls_[axis] = axes[axis] != 0;
  ends_ = attributes.Choice(
      "ends", Ends::kElastic,
      {{"elastic", Ends::kElastic}, {"clamped", Ends::kClamped}, {"none", Ends::kNone}});
}

void ScrollView::OnCreate() {
  last_position_ = content_->AnchoredPosition();
  for (RectTransform* rect : {viewport_.Get(), content_.Get()}) {
    // A new size can leave the content short of an end without moving it, so resized_ makes the
    // next OnLateUpdate check the ends. The layout is invalidated because this view's preferred
    // size comes from its content.
    rect->SizeChanged().Add(this, [this] {
      resized_ = true;
      GetRectTransform().InvalidateLayout();
      PlaceThumb();
    });
  }
}

void ScrollView::OnEnable() {
  RectTransform& rect = GetRectTransform();
  rect.roles.content = rect.roles.control = this;
  rect.InvalidateLayout();
}

// Switched off, it stops scrolling but keeps its size.
void ScrollView::OnDisable() {
  GetRectTransform().roles.control = nullptr;
  dragging_ = false;
  StopMovement();
}

float ScrollView::PreferredWidth() const {
  // Taking off the size delta adds the viewport's margins back: one stretched across this
  // rectangle with 10 on either side has a delta of -20, so content 200 wide asks for 220.
  return scrolls_[kHorizontal] ? content_->PreferredWidth() - viewport_->SizeDelta().x : 0;
}

float ScrollView::PreferredHeight(float) const {
  return content_->PreferredHeight(content_->Width()) - viewport_->SizeDelta().y;
}

// In the viewport's coordinates. Content smaller than the view counts as filling it, and its pivot
// says which side it keeps to.
Rect ScrollView::ContentBounds() const {
  const Rect local = content_->LocalRect();
  const Rect bounds = content_->GetObject().ToParent().Bounds(local);
  const Vec2 lack = glm::max(viewport_->Size() - bounds.Size(), 0.f);
  return {bounds.min - lack * content_->Pivot(), bounds.max + lack * (1.f - content_->Pivot())};
}

// What must be added to a move for the content to cover the view after it.
Vec2 ScrollView::Correction(Vec2 move) const {
  Vec2 correction{0};
  if (ends_ == Ends::kNone) return correction;
  const Rect content = ContentBounds();
  const Rect view = viewport_->LocalRect();
  for (Axis axis : kAxes) {
    if (!scrolls_[axis]) continue;
    const float low_gap = content.min[axis] + move[axis] - view.min[axis];
    const float high_gap = view.max[axis] - content.max[axis] - move[axis];
    if (low_gap > 0.001f) correction[axis] = -low_gap;
    if (high_gap > 0.001f) correction[axis] = high_gap;
  }
  return correction;
}

void ScrollView::MoveBy(Vec2 move) {
  for (Axis axis : kAxes) {
    if (!scrolls_[axis]) move[axis] = 0;
  }
  content_->SetAnchoredPosition(content_->AnchoredPosition() + move);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect content = ContentBounds();
  const Rect view = viewport_->LocalRect();
  Vec2 position;
  for (Axis axis : kAxes) {
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float before = view.min[axis] - content.min[axis];
    // With nothing hidden there is no range to divide by, so the result is just 0 or 1.
    position[axis] = hidden > kRestDistance ? before / hidden : before > kRestDistance ? 1 : 0;
  }
  return position;
}

// The inverse of NormalizedPosition. It bypasses MoveBy, so it also works on an axis that users
// cannot scroll, and it does not hold the position to the ends.
void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  const Rect content = ContentBounds();
  const Rect view = viewport_->LocalRect();
  Vec2 move{0};
  move[axis] = (view.min - position * (content.Size() - view.Size()) - content.min)[axis];
  content_->SetAnchoredPosition(content_->AnchoredPosition() + move);
  velocity_[axis] = 0;
}

void ScrollView::ScrollToStart() {
  if (scrolls_[kHorizontal]) SetNormalizedPosition(kHorizontal, 0);
  // The y axis points up, so the top is 1.
  if (scrolls_[kVertical]) SetNormalizedPosition(kVertical, 1);
}

void ScrollView::ScrollTo(const RectTransform& item) {
  const Rect world = item.WorldRect();
  const Rect box = viewport_->GetObject().ToWorld().Inverse().Bounds(world);
  const Rect view = viewport_->LocalRect();
  // An item reaching 30 below the view gives a move of +30; one already inside gives 0.
  const Vec2 move = glm::max(view.min - box.min, 0.f) + glm::min(view.max - box.max, 0.f);
  MoveBy(move + Correction(move));
  StopMovement();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  return scrolls_[std::abs(direction.x) > std::abs(direction.y) ? kHorizontal : kVertical];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // Measured in the viewport, which stays put while the content moves under the pointer.
  drag_pointer_ = viewport_->ScreenToLocal(event.position);
  // Resetting last_position_ keeps a jump made by code out of the drag's speed.
  drag_content_ = last_position_ = content_->AnchoredPosition();
  resized_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // Worked out from where the drag began, not from the last event, so damping at an end does not
  // build up and the content meets the pointer again on the way back.
  const Vec2 goal = drag_content_ + viewport_->ScreenToLocal(event.position) - drag_pointer_;
  Vec2 move = goal - content_->AnchoredPosition();
  const Vec2 correction = Correction(move);
  move += correction;
  for (Axis axis : kAxes) {
    if (ends_ == Ends::kElastic && correction[axis] != 0) {
      // The correction has already put the content at its end; this lets it past by the damped
      // part of the pull. With a view of 100, a correction of -10 leaves it about 5 beyond.
      move[axis] -= Stretch(correction[axis], viewport_->Size()[axis]);
    }
  }
  MoveBy(move);
}

void ScrollView::OnWheel(float notches) {
  if (!wheel_ || dragging_) return;
  const float step = notches * kWheelStep;
  // With both axes scrolling, the wheel moves the vertical one.
  const Vec2 move = scrolls_[kVertical] ? Vec2{0, -step} : Vec2{step, 0};
  MoveBy(move + Correction(move));
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const auto moved = [this] { return content_->AnchoredPosition() != last_position_; };
  if (dragging_) {
    const Vec2 speed = (content_->AnchoredPosition() - last_position_) / Clock::kStep;
    // Blends in each frame's speed gradually, so one uneven frame before release does not decide
    // the flick.
    if (inertia_) velocity_ = Lerp(velocity_, speed, Clock::kStep * 10);
  } else if (resized_ || moved() || velocity_ != Vec2{0}) {
    Coast();
  }
  if (!moved() && !resized_) return;
  // A finger that holds the content past an end leaves it to be sprung back later.
  resized_ = dragging_;
  // Stored before the listeners run, so a move made by one of them is noticed in the next frame.
  last_position_ = content_->AnchoredPosition();
  PlaceThumb();
  scrolled_.Emit(NormalizedPosition());
}

void ScrollView::Coast() {
  // The content lies at minus this distance from its resting place, which is the displacement that
  // the spring works on.
  const Vec2 correction = Correction({0, 0});
  Vec2 move{0};
  for (Axis axis : kAxes) {
    float& speed = velocity_[axis];
    if (ends_ == Ends::kElastic && correction[axis] != 0) {
      // A critically damped spring, solved exactly over the step.
      const float decay = std::exp(-kSpringRate * Clock::kStep);
      const float push = (speed - kSpringRate * correction[axis]) * Clock::kStep;
      float left = (push - correction[axis]) * decay;
      speed = (speed - kSpringRate * push) * decay;
      if (std::abs(left) < kRestDistance) left = speed = 0;
      // To the end, then back out by what the spring has left. Once that is tiny it is zero, and
      // the content lands exactly on the end.
      move[axis] = correction[axis] + left;
    } else {
      // Raising to the step makes the loss per second independent of the step's length: at 0.135,
      // a speed of 1000 is 135 a second later.
      speed *= inertia_ && scrolls_[axis] ? std::pow(*deceleration_, Clock::kStep) : 0;
      if (std::abs(speed) < kRestSpeed) speed = 0;
      move[axis] = speed * Clock::kStep;
    }
  }
  if (ends_ == Ends::kClamped) {
    // Taken with the move included, so a coast stops at the end in the same frame.
    const Vec2 stop = Correction(move);
    move += stop;
    for (Axis axis : kAxes) {
      if (stop[axis] != 0) velocity_[axis] = 0;
    }
  }
  MoveBy(move);
}

void ScrollView::PlaceThumb() {
  if (!thumb_) return;
  const Axis axis = scrolls_[kVertical] ? kVertical : kHorizontal;
  // The floor of 1 avoids dividing by zero when the content is empty.
  const float shown = viewport_->Size()[axis] / std::max(ContentBounds().Size()[axis], 1.f);
  thumb_->SetActive(shown < 0.999f);
  const float length = std::max(shown, kShortestThumb);
  Vec2 min = thumb_->AnchorMin(), max = thumb_->AnchorMax();
  // The thumb travels over what its length leaves free. A view of 100 on content of 400 gives a
  // length of 0.25, so position 1 spans 0.75 to 1. Clamping keeps it on its track while the
  // content is past an end.
  min[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
  max[axis] = min[axis] + length;
  thumb_->SetAnchors(min, max);
}

}  // namespace doorstep
