#include "platform/animation/canvas_tweens.h"

#include "platform/canvas/image.h"
#include "platform/canvas/rich_text.h"
#include "platform/canvas/text.h"

namespace doorstep::Tweens {
namespace {

Tween OfRect(TweenTarget target, Vec2 (RectTransform::*get)() const,
             void (RectTransform::*set)(Vec2), Vec2 to, float seconds) {
  const Ref<RectTransform> rect = target.object->Get<RectTransform>();
  return To(target.object, std::bind_front(get, rect), std::bind_front(set, rect), to, seconds)
      .OwnedBy(target.given);
}

Tween AnchoredAxis(TweenTarget target, Axis axis, float to, float seconds) {
  const Ref<RectTransform> rect = target.object->Get<RectTransform>();
  return ToAxis(target.object, std::bind_front(&RectTransform::AnchoredPosition, rect),
                std::bind_front(&RectTransform::SetAnchoredPosition, rect), axis, to, seconds)
      .OwnedBy(target.given);
}

}  // namespace

Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds) {
  return OfRect(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                seconds);
}

Tween AnchoredMoveX(TweenTarget target, float to, float seconds) {
  return AnchoredAxis(target, kHorizontal, to, seconds);
}

Tween AnchoredMoveY(TweenTarget target, float to, float seconds) {
  return AnchoredAxis(target, kVertical, to, seconds);
}

Tween SizeDelta(TweenTarget target, Vec2 to, float seconds) {
  return OfRect(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween Fill(Ref<Image> image, float to, float seconds) {
  return To(image, std::bind_front(&Image::FillAmount, image),
            std::bind_front(&Image::SetFillAmount, image), to, seconds);
}

Tween Type(Ref<Text> text, std::string content, float seconds) {
  const int length = VisibleLength(content);
  const auto show = [text, length, content = std::move(content)](float count) {
    text->SetContent(count >= length ? content : VisiblePrefix(content, static_cast<int>(count)));
  };
  return Value(text, 0, length, seconds, show).SetEase(Ease::kLinear);
}

}  // namespace doorstep::Tweens
