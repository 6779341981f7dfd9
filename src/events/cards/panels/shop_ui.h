#pragma once

#include "events/cards/card_system.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "ui/framework/panel.h"

namespace doorstep {

// One offer of the pack shop: packs of a star for diamonds, a few times a day.
class CollectionCardShopUI_ItemBoard_GN final : public UIItemBase {
 public:
  void InitUI(const CollectionCardShopOffer& row);
  void RefreshUI();
  void OnPurchaceButtonClick();

 private:
  void OnCreate() override;

  Child<Object> GameObj_BuyButton{this, "Buy"};
  Child<Object> GameObj_CompleteButton{this, "Complete"};
  Child<Object> Button_Tip{this, "Tip"};
  Child<Image> Image_PackageIcon{this, "Pack"};
  Child<Image> Image_BannerBG{this, "Banner"};
  Child<Text> Text_PackageCount{this, "PackCount"};
  Child<Text> Text_DiamondCount{this, "Buy/Price"};
  Child<Text> Text_LimitCount{this, "Limit"};
  Child<Text> name_{this, "Name"};
  Child<Text> complete_label_{this, "Complete/Label"};
  int ConfigLimitCount = 0;
  int BoughtCount = 0;
  int DiamondNeedCount = 0;
  int PackageCount = 0;
  std::string soundname = "Event/event_jigsaw_buy_01";
  CollectionCardShopOffer Config;
};

// The pack shop: a free one-star pack each day and more for videos, up to the season's limit, and
// packs of the higher stars for diamonds.
class CollectionCardShopUI_GN final : public ABaseSingletonFloatCanvas<CollectionCardShopUI_GN> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardShopUI_GN"};

  enum class AdsButtonState { FreeToGet, AdsToGet, NoAds, Wait, RemoveAds, Max };

  void InitUI(const std::vector<CollectionCardShopOffer>& rows);
  void RefreshUI();
  void SetAdsButtonState(AdsButtonState state);
  void RefreshAdsData();
  void OnAdsButtonClick();
  void OnDiamondButtonClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  AdsButtonState State() const { return ButtonState; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowAds();
  // The pack of the free button, for the kind that the button offered when it was pressed.
  void AdsOver(bool free);
  Routine DailyCountDown();
  Routine ActivityCountDown();

  Child<Object> GameObj_RedPoint{this, "Free/RedDot"};
  Child<Image> Image_AdsIcon{this, "Free/Icon"};
  Child<Object> Trans_Parent{this, "Boards"};
  Child<Object> board_model_{this, "Boards/Board"};
  Child<Button> Btn_AdsWatch{this, "Free"};
  Child<Object> Btn_AdsTipButton{this, "FreeTip"};
  Child<Text> Text_AdsLimit{this, "FreeLimit"};
  Child<Text> Text_AdsText{this, "Free/Label"};
  Child<Text> Text_AdsItemText{this, "FreeItem"};
  Child<Text> Text_Time{this, "TimeLeft/Value"};
  Child<Text> Text_Diamond{this, "Diamonds/Value"};
  Child<Button> diamond_button_{this, "Diamonds"};
  std::vector<Ref<CollectionCardShopUI_ItemBoard_GN>> BoardList;
  int iAdsLimit = 1;
  int iCurrentWatchCount = 0;
  RoutineHandle daily_countdown_;
  RoutineHandle activity_countdown_;
  AdsButtonState ButtonState = AdsButtonState::Wait;
};

}  // namespace doorstep
