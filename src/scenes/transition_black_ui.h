#pragma once

#include "platform/animation/skeleton_graphic.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Fades to black and back, and closes the board game's mini-game while the screen is dark.
class TransitionBlackUI final : public ABaseSingletonFloatCanvas<TransitionBlackUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/TransitionBlackUI"};

  void InitUI();
  void OpenUI() { InitUI(); }

 private:
  Child<SkeletonGraphic> black_bg_{this, "BlackBg"};
};

}  // namespace doorstep
