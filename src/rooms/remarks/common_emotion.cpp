/*
 * Shows a picture above a target, in a bubble taken from a pool. Bubbles are reused, so the cross
 * is cleared both on showing and on release. Each frame the body is centred again, measured, and
 * then moved clear of the HUD.
 */
#include "rooms/remarks/common_emotion.h"

#include <algorithm>

#include "core/framework/hud_clearance.h"
#include "platform/base/format.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"

namespace doorstep {

REGISTER_COMPONENT(CommonEmotion);

constexpr float kAboveFeet = 2.5f;

void CommonEmotion::Show(Ref<Object> target, Sprite sprite, float scale) {
  Open(target, kAboveFeet);
  SetNoObjState(false);
  if (!sprite) return;
  emotion_icon_img_->SetSprite(sprite);
  emotion_icon_img_->SetNativeSize();
  emotion_icon_img_->GetObject().SetLocalScale(scale);
}

void CommonEmotion::OnFollowed() {
  // Measuring starts from the centre; otherwise the last frame's shift would distort this one.
  body_->SetAnchoredX(0);
  const Rect cloud = cloud_->WorldRect();
  // World units per local unit. At 1.5, a world shift of 30 moves the body by 20 of its own units.
  const float scale = cloud.Width() / std::max(cloud_->Width(), 1.f);
  if (scale <= 0) return;  // Still opening from nothing.
  // Half its width at most: the bubble's tail still points at its owner.
  const HudClearance clear = ClearOfTheHud(cloud, cloud.Width() / 2);
  if (clear.shift != 0) body_->SetAnchoredX(clear.shift / scale);
  if (const Ref<CanvasGroup> group = GetObject().Get<CanvasGroup>())
    group->SetAlpha(clear.covered ? 0 : 1);
}

void CommonEmotion::Release() {
  SetNoObjState(false);
  OverheadWidget::Release();
}

Ref<CommonEmotion> CommonEmotionPool::ShowAtPos(Ref<Object> target, std::string_view name) {
  return ShowAtPos(target, Sprite::Find(Concat("Emotion/", name)), 1);
}

Ref<CommonEmotion> CommonEmotionPool::ShowAtPos(Ref<Object> target, Sprite sprite, float scale) {
  const Ref<CommonEmotion> icon = GetFromPool();
  // With nothing from the pool, the caller gets the null reference back.
  if (icon) icon->Show(target, sprite, scale);
  return icon;
}

}  // namespace doorstep
