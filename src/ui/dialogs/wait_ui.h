#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// Blocks the screen, and the back key, while the game waits for the network.
class WaitUI final : public ABaseSingletonFloatCanvas<WaitUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/WaitUI"};

  void InitUI(bool show_tips);
  void CloseWaitUI() { Close(); }

 private:
  Child<Text> wait_tips_{this, "WaitTips"};
};

}  // namespace doorstep
