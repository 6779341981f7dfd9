#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/panel.h"

namespace doorstep {

// Which of a slot button's backgrounds and fronts shows: chosen or not, holding a piece or not,
// and open at the present prosperity level or not.
struct SlotLook {
  int background = 0;
  int front = 0;
};
SlotLook CalculateIdx(bool chosen, bool has, bool cant_build);

// A slot's button in the pet-furniture tab. Attributes: bgSprites (3) and frontSprites (4).
class PetFurnitureItem final : public UIItemBase {
 public:
  void RefreshItem(int slot_id, int need_prosperity_level, int choose_slot_id,
                   int pet_furniture_id);
  void OnFurnitureItemClick() { Call(SelectedCallBack, Ref<PetFurnitureItem>(this)); }
  int CurSlotID() const { return slot_id_; }
  int NeedProsperityLevel() const { return need_prosperity_level_; }
  int PetFurnitureID() const { return pet_furniture_id_; }
  SlotLook Look() const { return look_; }
  std::function<void(Ref<PetFurnitureItem>)> SelectedCallBack;

 private:
  void OnCreate() override { button_->OnClick(this, &PetFurnitureItem::OnFurnitureItemClick); }

  Child<Button> button_{this, "."};
  Child<Image> bg_img_{this, "."};
  Child<Image> front_img_{this, "Front"};
  Child<Object> cant_build_tip_img_{this, "Lock"};
  Child<Text> item_slot_id_{this, "Number"};
  Child<Image> pet_furniture_icon_{this, "Piece"};
  Value<std::vector<std::string>> bg_sprites_{this, "bgSprites"};
  Value<std::vector<std::string>> front_sprites_{this, "frontSprites"};
  int slot_id_ = 0;
  int need_prosperity_level_ = 0;
  int pet_furniture_id_ = 0;
  SlotLook look_;
};

}  // namespace doorstep
