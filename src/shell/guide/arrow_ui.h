#pragma once

#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// Three arrows that rise one after another over a piece held in the decoration editor: hold on,
// and it lifts to be moved.
class ArrowUI final : public ABaseSingletonFloatCanvas<ArrowUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ArrowUI"};
  static constexpr float kArrowSeconds = 0.1f;

  // `tip` is the point above the held piece, in the world, that the editor's grid gives.
  void ShowArrowUI(Vec2 tip);
  // Gone, with the sound of the piece lifting.
  void DestroyArrowUI();

 private:
  Routine ShowArrows();

  Child<Object> move_part_trans_{this, "MovePart"};
  Child<Object> arrow1_{this, "MovePart/Arrow1"};
  Child<Object> arrow2_{this, "MovePart/Arrow2"};
  Child<Object> arrow3_{this, "MovePart/Arrow3"};
};

}  // namespace doorstep
