#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// The coins, electricity and water that something costs to build.
struct BuildCost {
  float money = 0;
  int electric = 0;
  int water = 0;

  bool ShortOfMoney() const;
  bool ShortOfElectric() const;
  bool ShortOfWater() const;
  bool Affordable() const { return !ShortOfMoney() && !ShortOfElectric() && !ShortOfWater(); }
  // Takes all three, and redraws the top bar.
  void Pay(std::string_view reason) const;
};

// A button that shows a BuildCost and follows the balances: it is green while they cover it, and
// otherwise grey, with what is short in red. The template is the theme's BuildPrice.
class BuildPrice final : public Component {
 public:
  void Show(const BuildCost& cost);

 private:
  void OnUpdate() override { FollowBalances(); }
  void FollowBalances();

  Child<Button> button_{this, "."};
  Child<Text> need_money_{this, "Coins/Value"};
  Child<Text> need_electric_{this, "Power/Value"};
  Child<Text> need_water_{this, "Water/Value"};
  BuildCost cost_;
};

}  // namespace doorstep
