#pragma once

#include "platform/scene/template.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The pet furniture shop, a frame of its own over the room panel, which opens it from an empty
// slot and fills it with a row for each piece that the room's zone sells. It closes itself, rows
// and all.
class PetFurnitureShopUI final : public ABaseSingletonFloatCanvas<PetFurnitureShopUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/PetFurnitureShopUI"};

  // Open, and not closing.
  static bool IsOpen() { return InstanceIsActive() && !Instance()->GetObject().Doomed(); }

  void InitUI() {}
  void OnClosePetFurnitureShopUIClick();
  void OnCloseButtonClick() override { OnClosePetFurnitureShopUIClick(); }
  void OnPhysicsExitClick() override { OnClosePetFurnitureShopUIClick(); }

  // Where the rows go, and what each is made from.
  Ref<Object> PetFurnitureRectTrans() const { return pet_furniture_rect_trans_; }
  const Template& PetFurnitureShopItem() const { return *pet_furniture_shop_item_; }

 private:
  Child<Object> pet_furniture_rect_trans_{this, "Rows/Content"};
  Value<Template> pet_furniture_shop_item_{this, "petFurnitureShopItem"};
};

}  // namespace doorstep
