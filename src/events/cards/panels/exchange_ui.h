#pragma once

#include "events/cards/card_system.h"
#include "events/cards/panels/fragment_views.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A star's cell of the exchange: its price, and whether the points reach it.
class CollectionCardFragmentExchangeUI_Item final : public UIItemBase {
 public:
  void InitUI(int activityID, int star);
  void RefreshUI();
  void OnButtonClick();

 private:
  void OnCreate() override;

  Child<Image> Image_Icon{this, "Icon"};
  Child<Image> Image_IconPattern{this, "Pattern"};
  Child<Image> Image_IconBG{this, "Background"};
  Child<Text> Text_NeedPoint{this, "Enough/Price"};
  Child<Text> Text_NotEnoughNeedPoint{this, "NotEnough/Price"};
  Child<Object> GameObj_Enough{this, "Enough"};
  Child<Object> GameObj_NotEnough{this, "NotEnough"};
  Child<Object> GameObj_AllOwnText{this, "AllOwned"};
  int iStar = 0;
  int iActivityID = 0;
  int iNeedPoint = 0;
  int iCurrentPoint = 0;
  size_t remaining_ = 0;
};

// Points for a missing fragment of a chosen star, drawn at random among those not owned.
class CollectionCardFragmentExchangeUI final
    : public ABaseSingletonFloatCanvas<CollectionCardFragmentExchangeUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardFragmentExchangeUI"};

  void InitUI(int activityID);
  void RefreshUI();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Object> GameObj_Item{this, "Stars/Star"};
  Child<Object> Trand_Parent{this, "Stars"};
  Child<Text> Text_PointNum{this, "Points/Value"};
  int iActivityID = 0;
  std::vector<Ref<CollectionCardFragmentExchangeUI_Item>> childlist;
};

// The fragment that an exchange gave, shown in its star's colours.
class CollectionCardFragmentGetAnimationUI final
    : public ABaseSingletonFloatCanvas<CollectionCardFragmentGetAnimationUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardFragmentGetAnimationUI"};

  void InitUI(const CollectionCardFragment& fragment);
  void ResetStatus();
  void OnButtonClick();
  void Event_ShowIcon(const std::string& name);
  void OnPhysicsExitClick() override;
  void OnCloseButtonClick() override { OnButtonClick(); }

 private:
  void OnCreate() override;

  Child<SkeletonGraphic> FragmentAnimation{this, "Reveal"};
  Child<CollectionCardEffectFragment> FragmentIcon{this, "Fragment"};
  Child<Button> GameObj_Button{this, "Continue"};
  bool leaving_ = false;
};

}  // namespace doorstep
