#pragma once

#include <vector>

#include "config/reward_info.h"
#include "core/framework/guide_target.h"
#include "economy/coin_type.h"
#include "platform/scene/parts.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

struct DailyCosts;
struct HourlyRent;
class IElectricSystem;
class Image;
class Text;
class RewardFlyIns;
class RoleStateData;
class SpeedUpGauge;
class TopBar;
class WaterRoomInfo;
class ZoneUnlockShow;
class CloudActivityButton;
struct CloudActivityInfo;
enum class CloudActivityType;

// The display that lies over every district: balances, clock and level along the top, the ways
// into the panels, markers, and the speed-up button. This class is the front that the rest of the
// game calls; the work is done by its parts, and by main_ui_entries.cpp and main_ui_markers.cpp.
class MainUI final : public UIItemBase, public GuideTarget {
 public:
  // None while no district is loaded, so test it.
  static Ref<MainUI> Instance();

  // The top bar follows the wallet and the district's supply by itself.
  void RefreshProsperityLevelInfo();
  float GetTopOffset() const;

  void ShowOrHideDownMenu(bool show);
  // The top bar and the bottom menu together.
  void ShowOrHideTopUI(bool show);

  // The district's suppliers; either may be none.
  Ref<WaterRoomInfo> GetWaterRoomInfo() const;
  Ref<IElectricSystem> GetElectricRoomInfo() const;

  // The speed-up gauge, from 0 to 1

  float GetDoubleSpeedFillAmount() const;
  void SaveDoubleSpeedFillAmount() const;
  // Fills it and saves it.
  void FillDoubleSpeedFillAmount();
  void ChangeAddSpeedImage();
  // Ends a speed-up, as if the player had let go.
  void PressUpDoubleBtn();

  // Rewards

  // Flies a reward to its counter. The callback may pay it, so it runs exactly once: on arrival,
  // or sooner if the game is paused or leaves the scene. It outlives the panel that asked.
  void PlayGetMoneyEffect(RewardType money_type, Vec2 from_world_pos, Action finish_callback = {});
  // Runs the callbacks of all that is in the air.
  void FinishMoneyEffects();
  void GenerateCoinTips(CoinType coin_type, float coin_num);

  // Watching one tenant. The world takes no taps meanwhile.

  bool IsGazeModel() const { return is_enter_gaze_model_; }
  void EnterOrQuitGazeModel(bool is_enter, Ref<RoleStateData> renter = {});

  // Celebrates a zone that has just been opened, and takes the camera there.
  void OnLockArea();
  bool IsOnUnlockAnim() const;

  // Markers and flags

  void RefreshCanBuildState();
  void SetCanChangeSceneState(bool show);
  void SetMissionCompleteState(bool show);
  void SetTeamRewardState(bool show);
  // Only ever switches the marker on.
  void CheckTeamRewardState();
  void SetFreeDiamondRedPoint(bool show);
  void SetSaveAndLoadButtonTips(bool show);
  void RefreshTreeHoleButtonObj();
  void SetTreeHoleGetRewardState();
  void RefreshFestivalMarkButtonObj(bool show);
  void RefreshTroubleFlagButtonObj(bool show);
  // The power plant's warning: an outage, or a machine running low. Only where there is a plant;
  // a warning of low power gives way to an outage, never the other way round.
  void ShowOrHideOutageFlag(bool show, bool outage);
  bool OutageFlagShown() const { return outage_flag_->ActiveSelf(); }
  bool OutageFlagIsOutage() const { return flag_is_outage_; }
  // Acts only when it changes whether the flag shows.
  void ShowOrHideNotEnoughGoodsFlag(bool show);
  bool NotEnoughGoodsFlagShown() const { return goods_flag_->ActiveSelf(); }
  void ChangeRichManButtonState(bool show);
  void RefreshOfflinePoolIconState();
  // The way into the landlord's house, or its lock below the level that opens it. Unless at
  // start, a newly opened way gets its red dot.
  void RefreshEnterBuildingSystemBtnState(bool for_start);
  void ShowEnterBuildingSystemParentState();

  // The server's activities, one button each under "LeftTopMenu/Activities", heading the left
  // column (main_ui_activities.cpp). A later instance of a type takes its button's place; a type
  // with no button art gets none.

  void AddCloudActivityBtn(const CloudActivityInfo& info);
  void RemoveCloudActivityBtn(CloudActivityType type);
  Ref<CloudActivityButton> GetCloudActivityButton(CloudActivityType type) const;

  // What the buttons do

  // Those whose work is the HUD's own; the features declare theirs (core/framework/hud_buttons.h).
  void OnSettingBtnClick();
  void OnChangeSceneBtnClick();
  void ClickOfflinePoolIcon();
  void OnEnterGridBuildingSystemScene();
  void OnClickEnterBuildingSystemLock();

  // A tutorial's finger on the HUD: what the step calls for, else the satisfaction panel.
  void OnGuideTargetClick(int step) override;

  // Only in debug mode.
  void HideOrShowAllUI();
  void TestOpenDebugUI();
  void RefreshTestUI();

  // A remote switch, which decides nothing yet.
  bool IsShowRichManDiamondButton() const { return is_show_rich_man_diamond_button_; }

  // A developer's override of the time scale.
  Value<float> time_scale_value{this, "timeScale", 1};

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void BindEntries();
  // The balances and the supply are heard from here; the features' markers in main_ui_markers.cpp.
  void ListenToBalances();
  void OnBalancesChanged();
  void RefreshTopUI();
  void ListenToFeatures();
  void ListenToActivities();
  void TickActivityButtons();
  void RemoveActivityButtonOf(const CloudActivityInfo& info);
  void StartMarkers();
  void ShowStartUpRedPoints();
  void RefreshSettingRedPoint();
  void ShowOfflinePool(float coins);
  // Moving the plant's flag: in and then bobbing, or out and then hidden.
  static void AnimateFlag(Ref<Object> flag, Ref<Object> body, bool show);
  void ShowRent(const HourlyRent& paid);
  void ShowDailyCosts(const DailyCosts& paid);

  // Found by type, which keeps their headers out of this widely used one.
  Ref<TopBar> top_bar_;
  Ref<SpeedUpGauge> speed_up_;
  Ref<RewardFlyIns> fly_ins_;
  Ref<ZoneUnlockShow> zone_unlock_;

  Child<Object> top_menu_{this, "TopMenu"};
  Child<Object> down_menu_{this, "DownMenu"};
  Child<Object> down_menu_left_{this, "DownMenu/Left"};
  Child<Object> down_menu_right_{this, "DownMenu/Right"};
  Child<Object> down_menu_recharge_enter_{this, "DownMenu/RechargeEnter"};
  OptionalChild<Object> gaze_model_ui_{this, "GazeModelUI"};
  Child<Object> test_ui_{this, "TestUI"};
  Child<Object> show_or_hide_btn_{this, "ShowOrHide"};

  Child<Object> can_build_room_state_{this, "Management/CanBuild"};
  Child<Object> can_change_scene_state_{this, "Districts/RedDot"};
  Child<Object> mission_complete_state_{this, "Missions/RedDot"};
  Child<Object> team_reward_state_{this, "TeamReward/RedDot"};
  Child<Object> free_diamond_red_point_{this, "Shop/RedDot"};
  Child<Object> setting_red_point_{this, "Settings/RedDot"};
  Child<Object> tree_hole_button_{this, "TreeHole"};
  Child<Object> tree_hole_get_reward_state_{this, "TreeHole/RedDot"};
  Child<Object> trouble_mark_button_{this, "TroubleFlag"};
  Child<Object> outage_flag_{this, "OutageFlag"};
  Child<Object> outage_body_{this, "OutageFlag/Body"};
  Child<Object> goods_flag_{this, "NotEnoughGoodsFlag"};
  Child<Object> goods_flag_body_{this, "NotEnoughGoodsFlag/Body"};
  Child<Text> outage_text_{this, "OutageFlag/Body/OutageText"};
  Child<Image> outage_icon_{this, "OutageFlag/Body/Bolt"};
  Child<Object> offline_pool_{this, "OfflinePool"};
  Child<Object> rich_man_btn_{this, "RichMan"};
  Child<Object> enter_building_system_parent_{this, "EnterBuildingSystemParent"};
  Child<Object> enter_building_system_{this, "EnterBuildingSystem"};
  Child<Object> enter_building_system_lock_{this, "EnterBuildingSystemLock"};
  Child<Object> enter_building_system_red_point_{this, "EnterBuildingSystem/RedDot"};
  Child<Object> left_top_menu_{this, "LeftTopMenu/Activities"};
  std::vector<Ref<CloudActivityButton>> cloud_activity_btns_;

  float last_time_scale_value_ = 1;
  bool is_enter_gaze_model_ = false;
  bool flag_is_outage_ = false;
  bool is_show_rich_man_diamond_button_ = false;
};

}  // namespace doorstep
