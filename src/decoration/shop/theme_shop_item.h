#pragma once

#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/framework/panel.h"

namespace doorstep {

class FurnitureShopUI;

// A theme set's card under the theme page's slots; a tap shows the set's pieces.
class ThemeShopItem final : public UIItemBase {
 public:
  void InitThemeItem(int theme_id, Ref<FurnitureShopUI> shop_ui);
  void OnClickCheckBtn();
  int ThemeId() const { return theme_id_; }

 private:
  void OnCreate() override;

  Child<Image> theme_image_{this, "ThemeImage"};
  Child<Text> theme_name_{this, "ThemeName"};
  int theme_id_ = 0;
  Ref<FurnitureShopUI> shop_;
};

// One piece of a theme set's view, with its price and how it is had: owned, in the slots now, or
// in a later renewal of them; a tap describes it.
class ThemeFurnitureCheckItem final : public UIItemBase {
 public:
  enum class Way { Owned, OnOffer, Later };
  static Way WayOf(int furniture_id, int held, const std::vector<int>& offered);

  void InitCheckItem(int furniture_id);
  void SetBgLine(bool b_show) { bg_line_->SetActive(b_show); }
  void OnClickItem();

 private:
  void OnCreate() override;

  Child<Object> bg_line_{this, "BgLine"};
  Child<Image> furniture_icon_{this, "FurnitureIcon"};
  Child<Text> price_{this, "Price"};
  Child<Text> way_{this, "Way"};
  int furniture_id_ = 0;
};

// A piece described, from a theme set's view.
class FurnitureDescriptionUI final : public ABaseSingletonFloatCanvas<FurnitureDescriptionUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureDescriptionUI"};

  void InitUI(int furniture_id);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
};

}  // namespace doorstep
