#pragma once

#include "ui/framework/ui_item_base.h"

namespace doorstep {

class Button;
class Image;
class Text;

// One page of ChangeBuildingSystemRoomUI: a commission's map being furnished or partied in, a room
// of the landlord's house, with the way to buy it or to go there, or the empty card that ends the
// list.
class BuildingSystemRoomInfoItem final : public UIItemBase {
 public:
  void InitItem(int param_id);
  void RefreshInfoItem();
  void RefreshBuildingMissionInfoItem();

  // Buys the room: coins taken, room owned and made current, then the deed to sign.
  void OnBuyButtonClick();
  void OnChangeSceneClick();

 private:
  void OnCreate() override;
  void InitLandlordItem();
  void InitBuildingMissionItem();
  // The card, or the empty one when its row is gone; then beside its name the room's details, or
  // on a commission's card none. Whether the row was found.
  bool ShowCard(bool found, bool show);

  Child<Text> landlord_name_{this, "LandlordName"};
  Child<Text> landlord_des_{this, "LandlordDes"};
  Child<Text> landlord_square_meters_{this, "LandlordSquareMeters"};
  Child<Text> landlord_layout_{this, "LandlordLayout"};
  Child<Text> landlord_bright_spot_{this, "LandlordBrightSpot"};
  Child<Image> landlord_icon_{this, "LandlordIcon"};
  Child<Text> buy_condition1_{this, "BuyCondition1"};
  Child<Text> buy_condition2_{this, "BuyCondition2"};
  Child<Text> buy_need_decoration_{this, "BuyNeedDecoration"};
  Child<Button> buy_landlord_btn_{this, "BuyLandlordBtn"};
  Child<Button> change_scene_btn_{this, "ChangeSceneBtn"};
  Child<Object> cant_buy_go_{this, "CantBuyGo"};
  Child<Object> can_buy_go_{this, "CanBuyGo"};
  Child<Object> stay_scene_go_{this, "StaySceneGo"};
  Child<Object> leave_scene_go_{this, "LeaveSceneGo"};
  Child<Object> normal_part_{this, "NormalPart"};
  Child<Object> null_part_{this, "NullPart"};
  Child<Object> building_mission_obj_{this, "BuildingMissionObj"};
  Child<Object> festival_building_mission_obj_{this, "FestivalBuildingMissionObj"};
  Child<Text> stay_scene_text_{this, "StaySceneText"};
  Child<Text> level_scene_text_{this, "LevelSceneText"};

  int landlord_id_ = 0;
  int mission_id_ = 0;
  bool b_mission_item_ = false;
};

}  // namespace doorstep
