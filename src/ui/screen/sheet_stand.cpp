#include "ui/screen/sheet_stand.h"

#include <algorithm>

#include "platform/canvas/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"

namespace doorstep {
namespace {

constexpr float kAboveTheEdge = 24;
// What the screen must show at each side of a sheet before it no longer reads as its bottom.
constexpr float kSides = 60;

}  // namespace

REGISTER_COMPONENT(SheetStand, RectTransform);

void SheetStand::OnCreate() {
  const Ref<RectTransform> rect = Get<RectTransform>();
  rest_y_ = rect->AnchoredPosition().y;
  if (!rect->FitsContent(kVertical)) rest_height_ = rect->Height();
  rest_most_ = rect->MaxLength(kVertical);
  if (const Ref<Layout> layout = Get<Layout>()) rest_padding_ = layout->Padding();
}

void SheetStand::OnEnable() {
  Fit();
  Screen::Resized().Add(this, &SheetStand::Fit);
}

void SheetStand::OnDisable() { Screen::Resized().RemoveAll(this); }

void SheetStand::Fit() {
  const Ref<RectTransform> rect = Get<RectTransform>();
  const float screen_width = static_cast<float>(Screen::Width()) / Screen::CanvasScale();
  const bool hangs = screen_width >= rect->Width() + 2 * kSides;
  const float lift = hangs ? std::max(kAboveTheEdge - rest_y_, 0.f) : 0;
  rect->SetAnchoredY(rest_y_ + lift);
  // The padding kept the content clear of the border out of sight; in sight, less will do.
  if (const Ref<Layout> layout = Get<Layout>()) {
    Edges padding = rest_padding_;
    if (hangs) padding.bottom = std::max(padding.bottom + std::min(rest_y_, 0.f), 0.f);
    layout->SetPadding(padding);
  }
  if (rest_height_) {
    rect->SetHeight(*rest_height_ - lift);
  } else {
    rect->SetMaxLength(kVertical, rest_most_ - lift);
  }
}

}  // namespace doorstep
