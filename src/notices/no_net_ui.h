#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// Says that the server could not be reached, and what the player goes without. The start-up
// pop-ups follow it.
class NoNetUI final : public ABaseSingletonFloatCanvas<NoNetUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NoNetUI"};

  void InitUI();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
};

}  // namespace doorstep
