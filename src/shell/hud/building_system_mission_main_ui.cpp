/*
 * Puts the state of a decoration mission on screen and takes the player from decorating to the
 * party. The map's CountsChanged leads to OnMapChanged, which updates the count and swaps the
 * bottom part when the mission reaches the party; OnUpdate handles the mission list button, the
 * countdown and a one-time notice. PartyRequested runs ShowPartyProgress, the PartyProgress
 * routine and EnterBuildingMissionEndProgress in turn, with party_running_ keeping out a second
 * run. OnStart stores the positions and the text colour that later slides and refreshes go back
 * to.
 */
#include "shell/hud/building_system_mission_main_ui.h"

#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/missions/panels/building_mission_end_ui.h"
#include "decoration/missions/panels/building_mission_list_ui.h"
#include "decoration/missions/panels/building_mission_tag_statistics_ui.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/change_building_system_room_ui.h"
#include "decoration/panels/friend_pose_controller.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "decoration/tag_tool/furniture_tool_ui.h"
#include "economy/bank/panels/bank_ui.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/canvas/button.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "scenes/loading_ui.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/building_system_main_ui.h"
#include "shell/hud/editor_menus.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/wait_ui.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingSystemMissionMainUI);

namespace {

// The left menu's anchored x when it is slid away; its x when shown is measured in OnStart.
constexpr float kHiddenLeft = -500;
// How far the room rises, in world units, to stand whole above the open backpack.
constexpr float kBackpackLift = 2.0f;
// For the mission list's text while the base furniture is incomplete. The finished colour is the
// text's own, read in OnStart.
constexpr Color UnCompleteBaseColor = Color::Rgb(0x906154);
constexpr Color LimitCountColor = Color::Rgb(0xFF3636);
// The mission tutorial's steps that this HUD answers, and those it starts.
constexpr int kGuideOpenList = 17004, kGuideOpenShop = 17009, kGuideLeave = 17016;
// OnStart picks between these by the saved stage: 1 starts the first chain, 3 the second.
constexpr int kGuideOnMap = 17003, kGuideBackOnMap = 17019;

}  // namespace

void BuildingSystemMissionMainUI::OnCreate() {
  OfferEditorShell();
  Wallet::Instance().changed.Add(this, &BuildingSystemMissionMainUI::RefreshTopUI);
  using Handler = void (BuildingSystemMissionMainUI::*)();
  for (const auto& [name, handler] : std::initializer_list<std::pair<std::string_view, Handler>>{
           {"Back", &BuildingSystemMissionMainUI::OnBackToMainSceneButtonClick},
           {"NormalPart/Backpack", &BuildingSystemMissionMainUI::OnOpenBackpackButtonClick},
           {"NormalPart/Shop", &BuildingSystemMissionMainUI::OnOpenFurnitureShopButtonClick},
           {"DownMenu/Room", &BuildingSystemMissionMainUI::OnChangeRoomClick},
           {"MissionList", &BuildingSystemMissionMainUI::OnBuildingMissionListButtonClick},
           {"Statistics", &BuildingSystemMissionMainUI::OnClickStatisticsBtn},
           {"TopMenu/DecorationCoin", &BuildingSystemMissionMainUI::OnAddDecorationCoinClick},
           {"DecorationCoin/Add", &BuildingSystemMissionMainUI::OnAddDecorationCoinClick},
           {"TestUI/FurnitureTool",
            &BuildingSystemMissionMainUI::OnEditorFurnitureTypeAndTagTool}}) {
    GetObject().Search(name)->Get<Button>()->OnClick(this, handler);
  }
  party_progress_->SetActive(false);
}

void BuildingSystemMissionMainUI::OnStart() {
  // Without a mission map the display still sets up its menus, but it hears of no changes and no
  // party.
  if (const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance()) {
    map->SetCommonBuildingSystemUI(this);
    map->CountsChanged.Add(this, &BuildingSystemMissionMainUI::OnMapChanged);
    map->PartyRequested.Add(this, &BuildingSystemMissionMainUI::ShowPartyProgress);
  }
  LC_Helper::SetFont(GetObject());
  LC_Helper::SetButton(GetObject());
  safe_area_offy_ = GetSafeAreaOffiset(top_menu_);
  // Read before ShowOrHideLeftMenuGo can move the menu, as this is the x it returns to.
  left_home_x_ = left_menu_trans_->AnchoredPosition().x;
  // Has to be kept before OnUpdate paints the text in UnCompleteBaseColor, or the finished colour
  // would be lost.
  building_mission_list_text_color_ = building_mission_list_text_->GetColor();
  // The left menu moves down by the notch as well, from where it stands.
  Tweens::AnchoredMoveY(left_menu_trans_, left_menu_trans_->AnchoredPosition().y - safe_area_offy_,
                        0.1f);
  if (const Ref<Camera> camera = Camera::Main()) camera_home_y_ = camera->GetObject().Position().y;
  RefreshTopUI();
  test_ui_->SetActive(Vals::Instance().ShowsDebugControls());
  OnMapChanged();
  // Needed although OnMapChanged may have called it already: that call is made only when the shown
  // part is the wrong one. If the party part is active from the start during a party, this line is
  // what starts the countdown.
  RefreshBottomPartState();
  using namespace GameDataManager;
  if (BUildingMissionGuideInfo() == 1) {
    // Both stages lead to 4, saved before the chain starts, so the next visit starts neither. Any
    // other value starts none either.
    BUildingMissionGuideInfo.Set(4);
    GuideUI::Instance()->StarGuide_Building(kGuideOnMap);
  } else if (BUildingMissionGuideInfo() == 3) {
    BUildingMissionGuideInfo.Set(4);
    GuideUI::Instance()->StarGuide_Building(kGuideBackOnMap);
  }
}

void BuildingSystemMissionMainUI::OnDestroy() {
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  // Leaves the link alone if another display has taken it over.
  if (editor && editor->CommonBuildingSystemUI() == this) {
    editor->SetCommonBuildingSystemUI(nullptr);
  }
  EditorShell::Get() = {};
}

void BuildingSystemMissionMainUI::OnMapChanged() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  if (!map) return;
  RefreshLimitCount(map->CurMissionCfg(), map->CurPlacedLimitCount());
  RefreshBuildingMissionListBtn();
  // Goes on only when the part must change, because RefreshBottomPartState zeroes check_time_:
  // calling it for each change on the map would restart the countdown's second every time.
  if (party_part_obj_->Active() != (map->CurMissionState() >= MissionState::Party)) {
    RefreshBottomPartState();
  }
}

void BuildingSystemMissionMainUI::OnUpdate() {
  // The flag puts the check off to the next update, so several requests before it cost one check.
  // Without a map the mission counts as unfinished.
  if (refresh_mission_btn_) {
    refresh_mission_btn_ = false;
    const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
    const bool complete = map && map->IsCompleteBaseFurniture();
    building_mission_list_finish_obj_->SetActive(complete);
    building_mission_list_unfinish_obj_->SetActive(!complete);
    building_mission_list_text_->SetColor(complete ? building_mission_list_text_color_
                                                   : UnCompleteBaseColor);
  }
  if (need_time_count_down_) {
    check_time_ += Clock::Delta();
    if (check_time_ < 1) return;
    // Subtracts the second instead of zeroing, so the remainder carries over: 0.98 plus a frame of
    // 0.05 makes 1.03, which ticks and leaves 0.03. A frame longer than a second still gives one
    // tick, and the rest follow on later frames.
    check_time_ -= 1;
    CountDownTick();
  }
  // Once for the player: the map can be left and come back to from the house's rooms.
  if (GuideUI::InstanceIsNull() && LoadingUI::InstanceIsNull() &&
      GameDataManager::BuildingMissionChangeRoomTip() == 0) {
    // Saved before the notice opens, so the next frame finds 1 and does not open it again.
    GameDataManager::BuildingMissionChangeRoomTip.Set(1);
    NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("CommonTip_25"));
  }
}

float BuildingSystemMissionMainUI::GetSafeAreaOffiset(Ref<RectTransform> top) {
  return EditorMenus::SafeAreaOffset(top);
}

void BuildingSystemMissionMainUI::ShowOrHideDownMenuGo(bool show) {
  EditorMenus::SlideDownMenu(down_menu_, show);
}

void BuildingSystemMissionMainUI::ShowOrHideTopMenuGo(bool show) {
  EditorMenus::SlideTopMenu(top_menu_, show, safe_area_offy_, camera_home_y_);
  show_top_menu_ = show;
}

void BuildingSystemMissionMainUI::ShowOrHideLayoutModeUI(bool show) {
  EditorMenus::SlideLayoutMode(layout_mode_ui_, show, safe_area_offy_);
}

void BuildingSystemMissionMainUI::ShowOrHideLeftMenuGo(bool show) {
  // Moves x only, so it does not disturb the move down by the notch that OnStart begins on y.
  Tweens::AnchoredMoveX(left_menu_trans_, show ? left_home_x_ : kHiddenLeft, kSlideSeconds);
}

// An absent mission row counts as a limit of 0. With a limit of 12, 11 pieces show as 11/12 in
// white and 12 as 12/12 in LimitCountColor.
void BuildingSystemMissionMainUI::RefreshLimitCount(const BuildingMissionRow& cfg, int cur_count) {
  const int limit = cfg ? cfg.LimitCount() : 0;
  building_mission_limit_count_->SetContent(
      Concat(Tr("BuildingMission_LimitCount"), ":", cur_count, "/", limit));
  building_mission_limit_count_->SetColor(cur_count == limit ? LimitCountColor : kWhite);
}

void BuildingSystemMissionMainUI::RefreshBottomPartState() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  const MissionState state = map ? map->CurMissionState() : MissionState::None;
  // Relies on the order of MissionState: every state from Party onwards shows the party part.
  const bool party = state >= MissionState::Party;
  normal_part_obj_->SetActive(!party);
  party_part_obj_->SetActive(party);
  need_time_count_down_ = party;
  if (party) {
    // Starts a fresh second and writes the time at once, so the text does not stay stale until the
    // first tick.
    check_time_ = 0;
    CountDownTick();
  }
}

void BuildingSystemMissionMainUI::CountDownTick() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  const BuildingMissionInfo* mission = map ? map->CurMissionInfo() : nullptr;
  if (!mission) return;
  // The end is worked out from the mission's stored start, so missed ticks or a reopened display
  // do not shift it: a start at 14:00:00 with a PartyTime of 600 gives 14:10:00. Only the text
  // changes here; reaching the end triggers nothing in this method.
  const DateTime leave = mission->BeginPartyTime.AddSeconds(map->CurMissionCfg().PartyTime());
  party_time_count_down_txt_->SetContent(
      Tr("BuildingMission_GuestLeaveTime", Engine_Helper::GetRemainTimeString(leave)));
}

// Runs once from OnStart and then whenever the wallet reports a change.
void BuildingSystemMissionMainUI::RefreshTopUI() {
  decoration_coin_->SetContent(std::to_string(BackpackLocalData::DecorationCoin()));
  diamond_->SetContent(std::to_string(Wallet::Instance().GetDiamond()));
}

// The party

void BuildingSystemMissionMainUI::ShowPartyProgress() {
  // A request while the bar is still filling is dropped, as it would start a second routine on the
  // same bar.
  if (party_running_) return;
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  // A party can only be started from decorating, so a request in any other state is ignored.
  if (!map || map->CurMissionState() != MissionState::Decoration) return;
  party_running_ = true;
  if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->OnCloseButtonClick();
  party_progress_->SetActive(true);
  StartRoutine(PartyProgress());
}

Routine BuildingSystemMissionMainUI::PartyProgress() {
  // The bar's width in canvas units, which grows from 60 until it passes 850.
  float value = 60;
  SoundManager::PlaySound("UI/UI_settle_loading");
  co_await NextFrame();
  while (value <= 850) {
    rect_progress_->SetSize({value, rect_progress_->SizeDelta().y});
    // Each frame adds between 3 and 13, so the loop must end; at 8 on average it takes about 790 /
    // 8, or some 99 frames. The pace follows the frame rate, not the clock.
    value += 8 + Random::Range(-5.f, 5.f);
    co_await NextFrame();
  }
  co_await NextFrame();
  EnterBuildingMissionEndProgress();
}

void BuildingSystemMissionMainUI::EnterBuildingMissionEndProgress() {
  party_progress_->SetActive(false);
  // Cleared before the mission is looked up, so that even when there is none the bar is gone and a
  // new request can be taken.
  party_running_ = false;
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  const BuildingMissionInfo* mission = map ? map->CurMissionInfo() : nullptr;
  if (!mission) return;
  BuildingMissionEndUI::Instance()->OpenUI(map->CurMissionCfg(),
                                           !mission->CloudActivityKey.empty());
}

// Buttons

void BuildingSystemMissionMainUI::OnGuideTargetClick(int cur_guide_id) {
  // Calls the same handlers as the real buttons, so these steps and the buttons cannot drift
  // apart. Other ids do nothing.
  if (cur_guide_id == kGuideOpenList) OnBuildingMissionListButtonClick();
  if (cur_guide_id == kGuideOpenShop) OnOpenFurnitureShopButtonClick();
  if (cur_guide_id == kGuideLeave) OnBackToMainSceneButtonClick();
}

void BuildingSystemMissionMainUI::OnOpenFurnitureShopButtonClick() {
  FurnitureShopUI::Instance()->InitUI(false);
}

void BuildingSystemMissionMainUI::OnOpenBackpackButtonClick() {
  // As in the house, the camera looks lower so that the room stands above the open backpack.
  if (const Ref<Camera> camera = Camera::Main(); camera && show_top_menu_) {
    // Aims at a fixed height below the stored home, from 5 to 3 for instance. It is skipped when
    // the top menu is already away.
    Tweens::MoveY(camera, camera_home_y_ - kBackpackLift, kSlideSeconds);
  }
  // Clears show_top_menu_, so the test above has to come first.
  ShowOrHideTopMenuGo(false);
  BackpackUI::Instance()->Init(false);
  if (!FriendPoseController::InstanceIsNull()) FriendPoseController::Instance()->CloseUI();
}

void BuildingSystemMissionMainUI::OnBuildingMissionListButtonClick() {
  BuildingMissionListUI::Instance()->InitUI();
}

void BuildingSystemMissionMainUI::OnClickStatisticsBtn() {
  BuildingMissionTagStatisticsUI::Instance()->InitUI();
}

void BuildingSystemMissionMainUI::OnChangeRoomClick() {
  ChangeBuildingSystemRoomUI::Instance()->Init();
}

void BuildingSystemMissionMainUI::OnAddDecorationCoinClick() {
  BankUI::Instance()->InitBank(false);
}

void BuildingSystemMissionMainUI::OnEditorFurnitureTypeAndTagTool() {
  FurnitureToolUI::Instance()->InitUI(1);
}

// Serves both the Back button and the tutorial's kGuideLeave step, so a change here alters both.
void BuildingSystemMissionMainUI::OnBackToMainSceneButtonClick() {
  LoadingUI::Instance()->Init(GameDataManager::GetCurrentSceneName(), SceneSwitchType::goMain);
  SoundManager::PlaySound("UI/UI_home_left");
}

}  // namespace doorstep
