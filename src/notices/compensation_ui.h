#pragma once

#include <string_view>

#include "ui/framework/panel.h"

namespace doorstep {

// Tells the player of a refund that has already been paid, in tenant experience or in diamonds.
class CompensationUI final : public ABaseSingletonFloatCanvas<CompensationUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CompensationUI"};

  // With no content it gives the usual reason.
  void InitUI(int count, std::string_view content, bool is_diamond);

 private:
  Child<Text> compensation_des1_{this, "Reason"};
  Child<Text> compensation_des2_{this, "Amount"};
  Child<Image> img_icon_{this, "Icon"};
  Value<Sprite> diamond_icon_{this, "diamondIcon"};
};

}  // namespace doorstep
