#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/panel.h"

namespace doorstep {

enum class BubbleTipUIArrowPos { left, middle, right };

// A speech bubble that points at a place in the world or on a canvas, shown while a finger is down.
class BubbleTipUI final : public ABaseSingletonFloatCanvas<BubbleTipUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BubbleTipUI"};

  // The arrow that keeps the bubble on the screen, for a point this far across it.
  static BubbleTipUIArrowPos ArrowFor(float screen_fraction);

  // `is_attention` mirrors the bubble, but not its text.
  void Init(Vec2 pos, std::string_view content, BubbleTipUIArrowPos type, Color color,
            bool is_attention = false);
  void Init(Vec2 pos, std::string_view content, Color color, bool is_attention = false);
  void Destroy() { Close(); }
  void OnPhysicsExitClick() override { Destroy(); }

 private:
  Child<RectTransform> bubble_{this, "Root"};
  Child<Image> background_{this, "Image_BG"};
  Child<Text> content_{this, "Content"};
  Children<Image> arrows_{this, "Arrows"};
  Value<std::vector<Vec2>> pivot_pos_{this, "pivots"};
};

}  // namespace doorstep
