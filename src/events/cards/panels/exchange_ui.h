#pragma once

#include "events/cards/card_system.h"
#include "events/cards/panels/fragment_views.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A star's cell of the exchange: its price, whether the points reach it, and the fragments of its
// star that are still missing, one of which an exchange draws.
class CollectionCardFragmentExchangeUI_Item final : public UIItemBase {
 public:
  // By star, from 1: the cell's background and its pattern.
  static constexpr std::string_view BGColors[] = {"94f2d7", "b5eef7", "f0d1ff", "fae59b", "b6e6fa"};
  static constexpr std::string_view PatternColors[] = {"5bdcb7", "7fccd8", "e4aeff", "fbd85e",
                                                       "c2abf9"};

  void InitUI(int activityID, int star);
  void RefreshUI();
  void OnButtonClick();
  // One of the missing fragments, each as likely; none when every one is owned.
  std::optional<CollectionCardFragment> RandomRemainFragment() const;

  const std::vector<CollectionCardFragment>& Remaining() const { return RemainStarLevelList; }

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
  Value<std::vector<std::string>> Sprites_IconArr{this, "icons"};  // by star, from 1
  int iStar = 0;
  int iActivityID = 0;
  int iNeedPoint = 0;
  int iCurrentPoint = 0;
  std::vector<CollectionCardFragment> GotStarLevelList;
  std::vector<CollectionCardFragment> RemainStarLevelList;
  std::vector<CollectionCardFragment> AllStarLevelList;
};

// Points for a missing fragment of a chosen star, drawn at random among those not owned.
class CollectionCardFragmentExchangeUI final
    : public ABaseSingletonFloatCanvas<CollectionCardFragmentExchangeUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/CollectionCardFragmentExchangeUI"};

  void InitUI(int activityID);
  void RefreshUI();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  const std::vector<Ref<CollectionCardFragmentExchangeUI_Item>>& Cells() const { return childlist; }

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
