// Where the step's finger, its line and the hole in its mask stand, around what it shows.

#include <array>

#include "platform/canvas/rect_transform.h"
#include "platform/render/collider.h"
#include "platform/render/view.h"
#include "shell/guide/guide_ui.h"

namespace doorstep {
namespace {

// Where the line stands, from the bottom or the top edge, in canvas units.
constexpr float kBottomMargin = 24;
constexpr float kTopMargin = 300;
// How much of the dark the hole over the finger's object leaves around it, in canvas units.
constexpr float kHoleMargin = 16;
// The solid outer part of the hole's rounded edge, in canvas units, as its picture draws it.
constexpr float kHoleEdge = 20;

}  // namespace

// What shows an object or takes its taps, in the world: its rectangle, or else its collider.
std::optional<Rect> GuideUI::BoxOf(Object& object) {
  if (const auto rect = object.Get<RectTransform>()) return rect->WorldRect();
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    if (collider->Enabled()) return collider->WorldBounds();
  }
  return std::nullopt;
}

// Where the finger belongs on an object: the middle of that.
Vec2 GuideUI::PointOf(Object& object) {
  const std::optional<Rect> box = BoxOf(object);
  return box ? box->Center() : object.Position();
}

// What the step shows: the finger's object, or what a step without one speaks of.
std::optional<Rect> GuideUI::ShownBox() const {
  const bool pointed = finger_obj_ && finger_obj_->Active() && finger_->ActiveSelf();
  const Ref<Object> shown = pointed ? finger_obj_ : spoken_of_;
  if (!shown || !shown->Active() || (!pointed && finger_->ActiveSelf())) return std::nullopt;
  const std::optional<Rect> box = BoxOf(*shown);
  if (!box) return std::nullopt;
  const Affine to_local = mask_rect_->GetObject().ToWorld().Inverse();
  const Vec2 a = to_local.Point(box->min), b = to_local.Point(box->max);
  return Rect{glm::min(a, b), glm::max(a, b)};
}

// The line stands at the bottom, unless it would cover what the step shows, or the finger points
// at the lower half: then it moves to the top. Where both places cover it, the one that covers
// less.
void GuideUI::PlaceDialogue() {
  const Ref<RectTransform> rect = guide_down_ui_->Get<RectTransform>();
  const Rect all = mask_rect_->LocalRect();
  const Affine to_local = mask_rect_->GetObject().ToWorld().Inverse();
  const auto local = [&](Object& object) {
    const Rect box = BoxOf(object).value_or(Rect{});
    const Vec2 a = to_local.Point(box.min), b = to_local.Point(box.max);
    return Rect{glm::min(a, b), glm::max(a, b)};
  };
  // The landlady's picture rises above the box: what the line hides is both, measured from the
  // foot of the dialogue's own rectangle, wherever it stands now.
  const Rect frame = local(*guide_down_ui_);
  const Rect hides = frame.Union(local(role_image_->GetObject()));
  const float below = frame.min.y - hides.min.y, above = hides.max.y - frame.min.y;
  const std::optional<Rect> shown = ShownBox();
  const auto covered = [&](float foot) {
    if (!shown) return 0.f;
    return std::max(0.f,
                    std::min(foot + above, shown->max.y) - std::max(foot - below, shown->min.y));
  };
  const float at_bottom = covered(all.min.y + kBottomMargin);
  const float at_top = covered(all.max.y - kTopMargin - frame.Height());
  const bool finger_low = finger_->ActiveSelf() && finger_->Position().y < GetObject().Position().y;
  const bool top = at_bottom > 0 ? at_top < at_bottom : finger_low && at_top == 0;
  if (top == dialogue_at_top_) return;
  dialogue_at_top_ = top;
  const float edge = top ? 1.f : 0.f;
  rect->SetAnchors({0.5f, edge}, {0.5f, edge});
  rect->SetPivot({0.5f, edge});
  rect->SetAnchoredPosition({0, top ? -kTopMargin : kBottomMargin});
}

// What the step shows stands out of the dark, in a clear hole a little larger than it with
// rounded corners: the edge's picture holds them, and four plain pieces the rest of the screen.
void GuideUI::PlaceMaskHole() {
  const Rect all = mask_rect_->LocalRect();
  // With no hole, in the top right corner, the piece below it covers all.
  Rect hole{all.max, all.max};
  if (const std::optional<Rect> box = ShownBox()) {
    const Affine& to_world = mask_rect_->GetObject().ToWorld();
    const Affine to_local = to_world.Inverse();
    // On whole pixels, as the edge's picture is drawn, so that no seam shows beside it.
    const View view = View::Current();
    const auto snap = [&](Vec2 local) {
      const Vec2 pixel = glm::round(view.WorldToScreen(to_world.Point(local)));
      return to_local.Point(view.ScreenToWorld(pixel));
    };
    const float margin = kHoleMargin + kHoleEdge;
    const Vec2 low = snap(glm::clamp(box->min - margin, all.min, all.max));
    const Vec2 high = snap(glm::clamp(box->max + margin, all.min, all.max));
    hole = {glm::min(low, high), glm::max(low, high)};
  }
  const std::array<Rect, 5> pieces = {
      Rect{all.min, {all.max.x, hole.min.y}},                   // below
      Rect{{all.min.x, hole.max.y}, all.max},                   // above
      Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},  // left
      Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}},  // right
      hole,                                                     // the rounded edge
  };
  for (size_t i = 0; i < pieces.size() && i < mask_pieces_.size(); ++i) {
    const Ref<RectTransform> rect = mask_pieces_[i]->GetObject().Get<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetOffsets(pieces[i].min - all.min, pieces[i].max - all.min);
  }
}

}  // namespace doorstep
