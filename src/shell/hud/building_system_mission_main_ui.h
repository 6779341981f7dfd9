#pragma once

#include "core/framework/guide_target.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "shell/hud/editor_menus.h"
#include "tables/building_mission.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The display over a building mission's map: the house's counters and way back along the top with
// the piece limit, a menu on the left with the commission's list (green once the brief's types all
// stand) and the pieces by tag, the backpack and the shop along the bottom, and from the party on
// the countdown until the guests leave. The party's bar fills before the client's verdict.
class BuildingSystemMissionMainUI final : public SingletonNoNewScript<BuildingSystemMissionMainUI>,
                                          public ICommonBuildingSystemUI,
                                          public GuideTarget {
 public:
  static constexpr float kSlideSeconds = EditorMenus::kSlideSeconds;

  BuildingSystemSceneType GetCurBuildingSceneType() const override {
    return BuildingSystemSceneType::Mission;
  }
  float GetSafeAreaOffiset(Ref<RectTransform> top) override;
  void ShowOrHideDownMenuGo(bool show) override;
  void ShowOrHideTopMenuGo(bool show) override;
  void ShowOrHideLayoutModeUI(bool show) override;
  void ShowOrHideLeftMenuGo(bool show) override;
  void HidePanel() override { SetActive(false); }
  void ShowPanel() override { SetActive(true); }

  void RefreshLimitCount(const BuildingMissionRow& cfg, int cur_count);
  // Marks the list's button for a refresh at the next frame.
  void RefreshBuildingMissionListBtn() { refresh_mission_btn_ = true; }
  void RefreshBottomPartState();
  void RefreshTopUI();
  // The bar before the end panel. A second start while it runs is ignored.
  void ShowPartyProgress();
  bool PartyProgressRunning() const { return party_running_; }

  void OnGuideTargetClick(int cur_guide_id) override;
  void OnOpenFurnitureShopButtonClick();
  void OnOpenBackpackButtonClick();
  void OnBuildingMissionListButtonClick();
  void OnClickStatisticsBtn();
  void OnBackToMainSceneButtonClick();
  // The developers' tag tool, in debug mode.
  void OnEditorFurnitureTypeAndTagTool();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnAddDecorationCoinClick();
  void OnChangeRoomClick();
  void OnMapChanged();
  void CountDownTick();
  Routine PartyProgress();
  void EnterBuildingMissionEndProgress();

  Child<RectTransform> top_menu_{this, "TopMenu"};
  Child<RectTransform> down_menu_{this, "DownMenu"};
  Child<RectTransform> layout_mode_ui_{this, "LayoutModeUI"};
  Child<RectTransform> left_menu_trans_{this, "LeftMenu"};
  Child<Text> decoration_coin_{this, "DecorationCoin/Value"};
  Child<Text> diamond_{this, "Diamond/Value"};
  Child<Object> building_mission_list_finish_obj_{this, "MissionList/Finish"};
  Child<Object> building_mission_list_unfinish_obj_{this, "MissionList/UnFinish"};
  Child<Text> building_mission_list_text_{this, "MissionList/Label"};
  Child<Text> building_mission_limit_count_{this, "LimitCount"};
  Child<Object> normal_part_obj_{this, "NormalPart"};
  Child<Object> party_part_obj_{this, "PartyPart"};
  Child<Text> party_time_count_down_txt_{this, "PartyPart/CountDown"};
  Child<Object> party_progress_{this, "PartyProgress"};
  Child<Object> test_ui_{this, "TestUI"};
  Child<RectTransform> rect_progress_{this, "PartyProgress/Bar/Fill"};

  float safe_area_offy_ = 0;
  float left_home_x_ = 0;
  float camera_home_y_ = 0;
  bool show_top_menu_ = true;
  Color building_mission_list_text_color_ =
      kWhite;  // the button's own ink, for a brief that is met
  bool refresh_mission_btn_ = false;
  bool need_time_count_down_ = false;
  bool party_running_ = false;
  float check_time_ = 0;
};

}  // namespace doorstep
