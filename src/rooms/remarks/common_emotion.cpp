#include "rooms/remarks/common_emotion.h"

#include "platform/base/format.h"
#include "platform/canvas/image.h"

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

void CommonEmotion::Release() {
  SetNoObjState(false);
  OverheadWidget::Release();
}

Ref<CommonEmotion> CommonEmotionPool::ShowAtPos(Ref<Object> target, std::string_view name) {
  return ShowAtPos(target, Sprite::Find(Concat("Emotion/", name)), 1);
}

Ref<CommonEmotion> CommonEmotionPool::ShowAtPos(Ref<Object> target, Sprite sprite, float scale) {
  const Ref<CommonEmotion> icon = GetFromPool();
  if (icon) icon->Show(target, sprite, scale);
  return icon;
}

}  // namespace doorstep
