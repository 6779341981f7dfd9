#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// The board's rules: its days, the dice a day and to buy, and the squares.
class ChessInfoUI final : public ABaseSingletonFloatCanvas<ChessInfoUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ChessInfoUI"};

  void OpenUI() { InitUI(); }
  void InitUI();
  void OnCloseButtonClick() override;

 private:
  void OnCreate() override;

  Child<Text> des_text_{this, "DesText"};
  Child<Button> get_bonus_{this, "GetBonus"};
};

}  // namespace doorstep
