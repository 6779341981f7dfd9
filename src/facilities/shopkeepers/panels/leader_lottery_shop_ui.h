// The draw shop: a shelf of nine mystery boxes, the balances and prices, one or ten draws for
// diamonds or draw tokens, and five free draws a day by video. A paid draw pays two seconds after
// the tap, once the box has dropped; the panel owns that wait, so closing it first pays nothing,
// and the balance is tested again just before paying.
#pragma once

#include <array>

#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

class LeaderLotteryModel;
class LeaderLotterySystem;
class VideoOffer;

class LeaderLotteryShopUI final : public ABaseSingletonFloatCanvas<LeaderLotteryShopUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LeaderLotteryShopUI"};
  // Opens it, from the HUD, a shop's shopkeeper tab or a shopkeeper's card.
  static void OpenUI();
  static constexpr float kDropDelay = 1;
  static constexpr float kPayDelay = 2;

  void InitUI();
  void RefreshTop();
  void GainLeader(bool is_db, bool is_ten);
  void AdsOver();
  void ResetBoxGoods();
  void OnCloseButtonClick() override;
  // The back key closes the pool first, when it is open over the shop.
  void OnPhysicsExitClick() override;

 private:
  void OnCreate() override;
  void Pay(bool is_db, bool is_ten);
  void ShowBoxOut();
  void RandomPlayBoxGoods(bool is_slow_not_fast, int box_nums);
  void DelayPlayBoxGoods_Idle();
  void DelayPlayBoxGoods_Fast();
  void RandomPlayDrop();
  void RefreshBatchButtons(bool is_ten);

  Child<Text> money_num_{this, "MoneyNum/Value"};
  Child<Text> diamond_num_{this, "DiamondNum/Value"};
  Child<Text> db_num_{this, "DBNum/Value"};
  Child<Button> btn_get_diamond_{this, "BtnGetDiamond"};
  Child<Button> btn_get_db_{this, "BtnGetDB"};
  Child<Button> btn_get_{this, "BtnGet"};
  Child<Button> btn_get10_{this, "BtnGet10"};
  Child<Button> btn_db_get_{this, "BtnDBGet"};
  Child<Button> btn_db_get10_{this, "BtnDBGet10"};
  Child<Text> diamond_need_num1_{this, "BtnGet/Price"};
  Child<Text> diamond_need_num10_{this, "BtnGet10/Price"};
  Child<Text> db_need_num1_{this, "BtnDBGet/Price"};
  Child<Text> db_need_num10_{this, "BtnDBGet10/Price"};
  Child<Text> remain_count_{this, "RemainCount"};
  Child<VideoOffer> btn_get_ads_{this, "BtnGetAds"};
  Child<Button> btn_pool_{this, "BtnPool"};
  Child<Button> btn_record_{this, "BtnRecord"};
  Child<Button> btn_coin_shop_{this, "BtnCoinShop"};
  Child<Object> board_mask_{this, "BoardMask"};
  Child<Object> drop_box_parent_{this, "DropBoxParent"};
  Children<SkeletonGraphic> boxes_{this, "Shelf"};

  bool isShowingBoxOut = false;
};

}  // namespace doorstep
