#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// A pack of renter experience in the shop, bought with diamonds after a question.
class ShopUI_RenterEXP final : public UIItemBase {
 public:
  void Init(int price, int exp_count);
  void RefreshColor();
  bool CanBuyEXP() const;
  void OnButButtonClick();

  int EXPCount() const { return exp_count_; }
  int Price() const { return price_; }

 private:
  void OnCreate() override;
  void SetText();
  void SetIcon();
  void Buy();

  Child<Image> icon_{this, "Icon"};
  Child<Text> count_{this, "Count"};
  Child<Text> price_text_{this, "Buy/Price"};
  Child<Graphic> price_icon_{this, "Buy/Icon"};
  Child<Button> buy_{this, "Buy"};
  int exp_count_ = 0;
  int price_ = 0;
};

}  // namespace doorstep
