#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/parts.h"

namespace doorstep {

// The developer panel's row of the cards: packs of a star opened at once, and points added.
class CardDebugRow final : public Component {
 private:
  void OnCreate() override;
  void OpenPacks();
  void AddPoints();

  Child<InputField> star_{this, "CardPackStar"};
  Child<Button> open_{this, "OpenCardPack"};
  Child<Button> points_{this, "AddCardPoints"};
};

}  // namespace doorstep
