// What a landmark gives, where it stands and how it is won, with the buttons that place it and
// take it down.
#pragma once

#include <vector>

#include "tables/land_mark.h"
#include "ui/framework/panel.h"

namespace doorstep {

class LandMarkInfoUI final : public ABaseSingletonFloatCanvas<LandMarkInfoUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LandMarkInfoUI"};

  // From the book's cell: its zone's landmarks are what the arrows go round.
  void Init(int land_mark_id, std::vector<int> zone_land_marks);
  // Alone, it shows the landmark with no arrows.
  void RefreshUI(int land_mark_id);
  void OnPlaceButtonClick();
  void ConfirmPlaceLandMark();
  void OnCancelPlaceButtonClick();
  void RefreshCoinText();
  void OnPreBtnClick() { Browse(-1); }
  void OnNextBtnClick() { Browse(1); }
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  int LandMarkId() const { return land_mark_id_; }

 private:
  void OnCreate() override;
  void Browse(int step);
  bool Owned() const;

  Child<Object> un_lock_go_{this, "UnLockGo"};
  Child<Text> land_mark_name_{this, "LandMarkName"};
  Child<Text> land_mark_condition_text_{this, "LandMarkConditionText"};
  Child<Text> location_text_{this, "LocationText"};
  Child<Button> place_btn_{this, "UnLockGo/PlaceBtn"};
  Child<Button> cancel_place_btn_{this, "UnLockGo/CancelPlaceBtn"};
  Child<Image> un_lock_land_mark_image_{this, "UnLockLandMarkImage"};
  Child<Object> lock_go_{this, "LockGo"};
  Child<Image> lock_land_mark_image_{this, "LockGo/LockLandMarkImage"};
  Child<Text> addition_info1_{this, "AdditionInfo1"};
  Child<Text> addition_info2_{this, "AdditionInfo2"};
  Child<Button> pre_btn_{this, "PreBtn"};
  Child<Button> next_btn_{this, "NextBtn"};
  Child<Object> coin_part_obj_{this, "CoinPartObj"};
  OptionalChild<Text> coin_num_text_{this, "CoinPartObj/Coins/Value"};

  int land_mark_id_ = 0;
  LandMarkRow land_mark_cfg_;
  std::vector<int> area_land_mark_item_list_;
};

}  // namespace doorstep
