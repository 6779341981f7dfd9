#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// Whether the district can be bought now: its level reached, and its scene built.
bool IsDistrictForSale(int scene_id);

// One district's page in ChangeSceneUI: its picture, and a way to buy it or to go there.
class SceneInfoItem final : public UIItemBase {
 public:
  void InitItem(int scene_id);
  void RefreshSceneInfoItem();

 private:
  void OnCreate() override;
  void ShowPrice(int level, bool exists);
  void OnBuyButtonClick();
  void OnChangeSceneClick();

  Child<Text> scene_name_{this, "SceneName"};
  Child<Text> scene_des_{this, "SceneDes"};
  Child<Image> scene_icon_{this, "SceneIcon"};
  Child<Object> padlock_{this, "Padlock"};

  // One of these four shows.
  Child<Object> cant_buy_go_{this, "CantBuyGo"};
  Child<Object> can_buy_go_{this, "CanBuyGo"};
  Child<Object> stay_scene_go_{this, "StaySceneGo"};
  Child<Object> leave_scene_go_{this, "LeaveSceneGo"};

  Child<Text> buy_condition1_{this, "CantBuyGo/BuyCondition"};
  Child<Text> buy_condition2_{this, "CanBuyGo/BuyCondition"};
  Child<Text> buy_need_coin_{this, "BuyNeedCoin"};
  Child<Button> buy_scene_btn_{this, "BuySceneBtn"};
  Child<Text> scene_have_coin1_{this, "StaySceneGo/Coins/Value"};
  Child<Text> scene_have_coin2_{this, "LeaveSceneGo/Coins/Value"};
  Child<Text> offline_time_{this, "OfflineTime/Value"};
  Child<Button> change_scene_btn_{this, "ChangeSceneBtn"};
  int scene_id_ = 0;
};

}  // namespace doorstep
