#pragma once

#include "decoration/panels/furniture_retrieval.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Writes a piece's name, theme, size, count, icon and chips into a description's parts.
void ShowFurnitureDescription(Object& panel, const BuildingSystemFurnitureRow& row, int held);

// A backpack piece described, from a tap on its cell, with a stepper to throw some of it away (or
// all of a piece held without limit), after a question.
class FurnitureDescriptionBackpackUI final
    : public ABaseSingletonFloatCanvas<FurnitureDescriptionBackpackUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureDescriptionBackpackUI"};

  void OpenUI(int furniture_id);
  void OnAddBuyCount();
  void OnReduceBuyCount();
  void OnBuyNumChange(std::string_view input_str);
  void DeleteFurniture();
  void FlushBtns();
  void ClosePanel(bool is_play_sound);
  void OnCloseButtonClick() override { ClosePanel(true); }
  void OnPhysicsExitClick() override { ClosePanel(true); }

  int ChosenCount() const { return chosen_count_; }

 private:
  void OnCreate() override;
  void SetCount(int count);

  Object& Delete() const { return *GetObject().Search("Delete"); }
  Child<InputField> buy_num_{this, "BuyNum"};
  Child<Button> add_num_btn_{this, "AddNumBtn"};
  Child<Button> reduce_num_btn_{this, "ReduceNumBtn"};
  Child<Object> delete_btn_{this, "DeleteBtn"};
  Child<Object> delete_grey_btn_{this, "DeleteGreyBtn"};
  Child<Object> delete_infinite_btn_{this, "DeleteInfiniteBtn"};
  Child<Object> num_{this, "Num"};
  int chosen_count_ = 0;
  int held_count_ = 0;
  bool unlimited_ = false;
  bool lent_ = false;  // a friend's figure on a mission's map: not the player's to count or throw
  int furniture_id_ = 0;
};

}  // namespace doorstep
