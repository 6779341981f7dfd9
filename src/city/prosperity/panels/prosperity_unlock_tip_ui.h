#pragma once

#include <string>
#include <string_view>

#include "ui/framework/panel.h"

namespace doorstep {

// A small card that says what an unlock is, shown for as long as a finger holds it down.
class ProsperityUnlockTipUI final : public ABaseSingletonFloatCanvas<ProsperityUnlockTipUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ProsperityUnlockTipUI"};

  // `attention` mirrors the card, for a point near the right edge, while its texts read normally.
  void Init(Vec2 pos, std::string_view title, std::string_view content, bool attention = false);
  void Destroy() { Close(); }
  void OnPhysicsExitClick() override { Destroy(); }

 private:
  Child<RectTransform> root_{this, "Root"};
  Child<Text> title_{this, "Root/Title"};
  Child<Text> content_{this, "Root/Content"};
};

// Explains its object with the card, mirrored, for as long as it is pressed. `title` and
// `description` are text keys.
class Bubble_Tips final : public UIItemBase, public PressHandler {
 public:
  void Init();
  void OnPointerDown(const PointerEvent&) override { Init(); }
  void OnPointerUp(const PointerEvent&) override;

 private:
  Value<std::string> str_title_{this, "title"};
  Value<std::string> str_des_{this, "description"};
  Link<Object> pos_{this, "tipAt"};
};

}  // namespace doorstep
