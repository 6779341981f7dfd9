#pragma once

#include "core/framework/guide_target.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "shell/hud/editor_menus.h"
#include "ui/base/singleton.h"

namespace doorstep {

// Lends a decoration scene's editor the shell's arrow, tutorial and way back to the house.
void OfferEditorShell();

// The display over the landlord's house: the decoration coins and diamonds with the way back to the
// district along the top, the editor's menu along the bottom, and the bar that comes down while a
// piece is carried. The editor slides its menus in and out through ICommonBuildingSystemUI.
class BuildingSystemMainUI final : public SingletonNoNewScript<BuildingSystemMainUI>,
                                   public ICommonBuildingSystemUI,
                                   public GuideTarget {
 public:
  static constexpr float kSlideSeconds = EditorMenus::kSlideSeconds;

  BuildingSystemSceneType GetCurBuildingSceneType() const override {
    return BuildingSystemSceneType::Normal;
  }
  // Moves the bar below the notch, and answers the notch's height.
  float GetSafeAreaOffiset(Ref<RectTransform> top) override;
  void ShowOrHideDownMenuGo(bool show) override;
  void ShowOrHideTopMenuGo(bool show) override;
  void ShowOrHideLayoutModeUI(bool show) override;
  void ShowOrHideLeftMenuGo(bool) override {}
  void HidePanel() override { SetActive(false); }
  void ShowPanel() override { SetActive(true); }

  void OnGuideTargetClick(int step) override;
  void OnOpenBackpackButtonClick();
  void OnCameraButtonClick();
  void OnOpenFurnitureShopButtonClick();
  void OnChangeRoomButtonClick();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnBackToMainSceneButtonClick();
  void OnAddDecorationCoinClick();
  // Heard from the wallet: the counters along the top.
  void RefreshTopUI();

  // The developers' buttons
  void OnAddDecorationTestBtn();
  void OnAddDiamondTestBtn();
  void OnAddAllThemeFurnitureTestBtn();
  void OnAddAllNormalFurnitureTestBtn();
  void OnAddAllFriendFurnitureTestBtn();
  void OnAddAllDynamicFurnitureTestBtn();
  void OnFurnitureToolTestBtn();

  Child<RectTransform> top_menu_{this, "TopMenu"};
  Child<RectTransform> down_menu_{this, "DownMenu"};
  Child<RectTransform> layout_mode_ui_{this, "LayoutModeUI"};
  Child<Text> decoration_coin_{this, "DecorationCoin/Value"};
  Child<Text> diamond_{this, "Diamond/Value"};
  Child<Object> test_ui_{this, "TestUI"};
  float safe_area_offy_ = 0;
  float camera_home_y_ = 0;
  bool show_top_menu_ = true;
};

}  // namespace doorstep
