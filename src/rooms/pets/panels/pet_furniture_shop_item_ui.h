#pragma once

#include <vector>

#include "tables/pet_furniture.h"
#include "ui/framework/panel.h"

namespace doorstep {

class PetAttributeTagItem;
class RoomInfo;

// One row of the pet-furniture shop: the piece, its traits and price, and whether the room has it
// or the district is not yet prosperous enough for it. Template Prefabs/UI/PetFurnitureShopItem.
class PetFurnitureShopItemUI final : public UIItemBase {
 public:
  void Init(PetFurnitureRow row, Ref<RoomInfo> room);
  void RefreshUI(bool force_refresh);
  void RefreshBuyButtonState();
  // Pays only for a piece that goes into the room: the room panel must be open on an empty slot.
  void OnBuyPetFurnitureBtnClick();
  PetFurnitureRow Row() const { return cur_pet_furniture_cfg_; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Child<Image> bg_{this, "."};
  Child<Image> icon_{this, "Portrait/Icon"};
  Child<Text> name_{this, "About/Name"};
  Child<Text> describe_{this, "About/Describe"};
  Child<Object> pet_attribute_trans_{this, "About/Traits"};
  Child<Object> buy_state_{this, "Buy"};
  Child<Button> buy_btn_{this, "Buy"};
  Child<Text> pet_furniture_price_{this, "Buy/Price"};
  Child<Object> lock_state_{this, "Locked"};
  Child<Text> pet_furniture_prosperity_level_{this, "Locked/Level"};
  Child<Object> have_state_{this, "Have"};
  Value<Template> pet_attribute_tag_{this, "tag"};

  PetFurnitureRow cur_pet_furniture_cfg_;
  Ref<RoomInfo> own_room_info_;
  std::vector<Ref<PetAttributeTagItem>> attribute_item_list_;
  int cur_have_state_ = -1;
  ListenerId coins_listener_{};
};

}  // namespace doorstep
