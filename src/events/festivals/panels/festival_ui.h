#pragma once

#include <map>
#include <string>

#include "platform/canvas/pointer.h"
#include "ui/framework/panel.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class Button;
class Image;
class Text;

// One house piece of the festival's gift: its picture and count, and its name and words on a card
// for as long as a finger holds it.
class FestivalFurnitureItem final : public UIItemBase, public PressHandler {
 public:
  void InitItem(int itemId, int count);
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  int ItemId() const { return current_item_id_; }

 private:
  Child<Image> furniture_icon_{this, "FurnitureIcon"};
  Child<Text> furniture_count_{this, "FurnitureCount"};
  Child<Object> show_ui_tip_trans_{this, "ShowUITipTrans"};
  int current_item_id_ = 0;
  int cur_count_ = 0;
  bool b_pressed_item_ = false;
  std::string tip_title_;
  std::string tip_content_;
};

// The festival's greeting and its gift, opened by a tap on the landlord or the HUD's flag. The gift
// is taken once for each festival: coins, diamonds, decoration coins and house pieces are all paid
// with the mark in the frame of the tap, so a kill finds all of them or none.
class FestivalUI final : public ABaseSingletonFloatCanvas<FestivalUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FestivalUI"};

  void Init();
  void OnGetButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;

  Child<Text> festival_title_{this, "FestivalTitle"};
  Child<Text> festival_word_{this, "FestivalWord"};
  Child<Text> festival_time_{this, "FestivalTime"};
  Child<Text> festival_coin_{this, "FestivalCoin"};
  Child<Text> festival_diamond_{this, "FestivalDiamond"};
  Child<Text> festival_decoration_{this, "FestivalDecoration"};
  Child<Button> get_button_obj_{this, "GetButtonObj"};
  Child<Object> festival_got_{this, "FestivalGot"};
  Child<FestivalFurnitureItem> festival_item_prefab_{this, "FestivalItemPrefab"};
  Child<Object> festival_item_parent_{this, "FestivalItemParent"};
  float bonus_coin_ = 0;
  int bonus_diamond_ = 0;
  int bonus_decoration_coin_ = 0;
  std::map<int, int> bonus_furniture_dic_;
};

}  // namespace doorstep
