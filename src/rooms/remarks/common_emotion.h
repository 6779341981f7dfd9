#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.h"
#include "rooms/remarks/overhead_widget.h"
#include "ui/base/pool.h"

namespace doorstep {

class Image;
class RectTransform;

// A picture over someone's head: what they want, or how they feel. It stays until it is released.
class CommonEmotion final : public OverheadWidget {
 public:
  // With the empty sprite it keeps the picture it had.
  void Show(Ref<Object> target, Sprite sprite, float scale);
  // Crosses the picture out: there is no such thing to be had.
  void SetNoObjState(bool show) { no_obj_->SetActive(show); }
  void Release() override;

 private:
  // Moves the body across, clear of the HUD's buttons, or hides it where none is.
  void OnFollowed() override;

  Child<RectTransform> body_{this, "Body"};
  Child<RectTransform> cloud_{this, "Cloud"};
  Child<Image> emotion_icon_img_{this, "Picture"};
  Child<Object> no_obj_{this, "NoObj"};
};

class CommonEmotionPool final : public AMonoPool<CommonEmotionPool, CommonEmotion> {
 public:
  // By the name of a picture in "Emotion/".
  Ref<CommonEmotion> ShowAtPos(Ref<Object> target, std::string_view name);
  Ref<CommonEmotion> ShowAtPos(Ref<Object> target, Sprite sprite, float scale);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/ComEmotionShow"; }
};

}  // namespace doorstep
