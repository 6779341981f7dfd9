/*
 * Connects the house's decoration editor to the shell: its buttons open panels, its counters show
 * the player's money, and saved tutorial progress starts guide chains. OnCreate fills EditorShell
 * and wires the buttons, OnStart registers the display with the editor and measures the resting
 * places that later slides return to, and OnDestroy withdraws both links. The menu slides and the
 * backpack button share show_top_menu_ and camera_home_y_, so OnStart must have run before they
 * are used.
 */
#include "shell/hud/building_system_main_ui.h"

#include "config/guide_moments.h"
#include "config/po_repository_manager.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/change_building_system_room_ui.h"
#include "decoration/panels/friend_pose_controller.h"
#include "decoration/sharing/share_building_system_ui.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "decoration/tag_tool/furniture_tool_ui.h"
#include "economy/bank/panels/bank_ui.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "scenes/loading_ui.h"
#include "shell/guide/arrow_ui.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/editor_menus.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingSystemMainUI);

namespace {

// How far the room rises, in world units, to stand whole above the open backpack.
constexpr float kBackpackLift = 2.4f;

}  // namespace

// The editor reaches the arrow over a held piece through these.
void OfferEditorShell() {
  EditorShell& shell = EditorShell::Get();
  // The hooks capture nothing and look their panel up at each call, so they do not hold on to the
  // display that installed them. Both decoration displays install this same set.
  shell.show_arrow = [](Vec2 tip) { ArrowUI::Instance()->ShowArrowUI(tip); };
  shell.arrow_open = [] { return !ArrowUI::InstanceIsNull(); };
  shell.destroy_arrow = [] { ArrowUI::Instance()->DestroyArrowUI(); };
  shell.guide_open = [] { return !GuideUI::InstanceIsNull(); };
  shell.start_guide = [](int guide_id) { GuideUI::Instance()->StarGuide_Building(guide_id); };
  // The scene name is read when the hook is called, not when it is installed.
  shell.load_landlord_scene = [] {
    LoadingUI::Instance()->Init(GameDataManager::GetCurrentLandlordSceneName(),
                                SceneSwitchType::goLandLord);
  };
}

void BuildingSystemMainUI::OnCreate() {
  OfferEditorShell();
  Wallet::Instance().changed.Add(this, &BuildingSystemMainUI::RefreshTopUI);
  GetObject().Search("Back")->Get<Button>()->OnClick(
      this, &BuildingSystemMainUI::OnBackToMainSceneButtonClick);
  // The house's roof is kept clear, so it has no toggle beside the camera.
  GetObject()
      .Search("DownMenu/Camera")
      ->Get<Button>()
      ->OnClick(this, &BuildingSystemMainUI::OnCameraButtonClick);
  GetObject()
      .Search("DownMenu/Backpack")
      ->Get<Button>()
      ->OnClick(this, &BuildingSystemMainUI::OnOpenBackpackButtonClick);
  GetObject()
      .Search("DownMenu/Shop")
      ->Get<Button>()
      ->OnClick(this, &BuildingSystemMainUI::OnOpenFurnitureShopButtonClick);
  GetObject()
      .Search("DownMenu/Room")
      ->Get<Button>()
      ->OnClick(this, &BuildingSystemMainUI::OnChangeRoomButtonClick);
  for (const std::string_view opens_bank : {"TopMenu/DecorationCoin", "DecorationCoin/Add"}) {
    GetObject()
        .Search(opens_bank)
        ->Get<Button>()
        ->OnClick(this, &BuildingSystemMainUI::OnAddDecorationCoinClick);
  }
  using Handler = void (BuildingSystemMainUI::*)();
  // Each name is searched under test_ui_ and the result is used unchecked, so a new row needs a
  // button of that name there. The buttons are wired even when OnStart then hides the whole group.
  for (const auto& [name, handler] : std::initializer_list<std::pair<std::string_view, Handler>>{
           {"AddDecoration", &BuildingSystemMainUI::OnAddDecorationTestBtn},
           {"AddDiamond", &BuildingSystemMainUI::OnAddDiamondTestBtn},
           {"AddAllTheme", &BuildingSystemMainUI::OnAddAllThemeFurnitureTestBtn},
           {"AddAllNormal", &BuildingSystemMainUI::OnAddAllNormalFurnitureTestBtn},
           {"AddAllFriend", &BuildingSystemMainUI::OnAddAllFriendFurnitureTestBtn},
           {"AddAllDynamic", &BuildingSystemMainUI::OnAddAllDynamicFurnitureTestBtn},
           {"FurnitureTool", &BuildingSystemMainUI::OnFurnitureToolTestBtn}}) {
    test_ui_->Search(name)->Get<Button>()->OnClick(this, handler);
  }
}

void BuildingSystemMainUI::OnStart() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->SetCommonBuildingSystemUI(this);
  }
  LC_Helper::SetFont(GetObject());
  LC_Helper::SetButton(GetObject());
  // Both resting values must be taken before the first slide: the offset places the top bar, and
  // the backpack button subtracts its lift from the camera's height. Without a main camera that
  // height stays 0.
  safe_area_offy_ = GetSafeAreaOffiset(top_menu_);
  if (const Ref<Camera> camera = Camera::Main()) camera_home_y_ = camera->GetObject().Position().y;
  RefreshTopUI();
  test_ui_->SetActive(Vals::Instance().ShowsDebugControls());
  // The house's tutorial goes on here from the district's HUD, which wrote 1.
  if (GameDataManager::BuildingHomeGuideInfo() == 1) {
    // The stage is saved before the chain starts, so entering the house again finds 2 and does not
    // start the chain a second time.
    GameDataManager::BuildingHomeGuideInfo.Set(2);
    GuideUI::Instance()->StarGuide_Building(GuideMomentStart("HouseFurnishing"));
  }
}

// Once the first piece is down, the chain of the shop follows.
void BuildingSystemMainUI::OnUpdate() {
  // Polled each frame, and any stage but 3 ends it at once. While the editor is in editor mode the
  // stage stays 3, so the check repeats until the piece is down.
  if (GameDataManager::BuildingHomeGuideInfo() != 3) return;
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  if (!editor || editor->IsEditorMode()) return;
  if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->OnCloseButtonClick();
  // Must leave 3 before this method runs again, or the next frame would start the chain once more.
  GameDataManager::BuildingHomeGuideInfo.Set(4);
  GuideUI::Instance()->StarGuide_Building(GuideMomentStart("HouseFirstPieceDown"));
}

void BuildingSystemMainUI::OnDestroy() {
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  // The link is cleared only while it still points here, so a display that registered later keeps
  // its place.
  if (editor && editor->CommonBuildingSystemUI() == this)
    editor->SetCommonBuildingSystemUI(nullptr);
  // Resets the whole shell to its default, which drops every hook that OfferEditorShell installed.
  EditorShell::Get() = {};
}

float BuildingSystemMainUI::GetSafeAreaOffiset(Ref<RectTransform> top) {
  return EditorMenus::SafeAreaOffset(top);
}

void BuildingSystemMainUI::ShowOrHideDownMenuGo(bool show) {
  EditorMenus::SlideDownMenu(down_menu_, show);
}

void BuildingSystemMainUI::ShowOrHideTopMenuGo(bool show) {
  // The backpack closes with the top menu's return, and the room comes back down.
  EditorMenus::SlideTopMenu(top_menu_, show, safe_area_offy_, camera_home_y_);
  // Records the state asked for, not the end of the slide.
  show_top_menu_ = show;
}

void BuildingSystemMainUI::ShowOrHideLayoutModeUI(bool show) {
  EditorMenus::SlideLayoutMode(layout_mode_ui_, show, safe_area_offy_);
}

// The coins come from the backpack's data and the diamonds from the wallet, so code that changes
// only the coins may have to call this itself, as OnAddDecorationTestBtn does.
void BuildingSystemMainUI::RefreshTopUI() {
  decoration_coin_->SetContent(std::to_string(BackpackLocalData::DecorationCoin()));
  diamond_->SetContent(std::to_string(Wallet::Instance().GetDiamond()));
}

// Steps are matched by named moments from the guide's configuration, and one that matches none
// does nothing.
void BuildingSystemMainUI::OnGuideTargetClick(int step) {
  if (IsGuideMoment("TapBackpack", step)) OnOpenBackpackButtonClick();
  if (IsGuideMoment("TapFurnitureShop", step)) OnOpenFurnitureShopButtonClick();
  // The two steps inside the shop need it open already; otherwise they are passed over.
  if (IsGuideMoment("TapShopEverydayPage", step) && !FurnitureShopUI::InstanceIsNull()) {
    FurnitureShopUI::Instance()->OnPageNormalBtnClick();
  }
  if (IsGuideMoment("TapShopBank", step) && !FurnitureShopUI::InstanceIsNull()) {
    FurnitureShopUI::Instance()->OnAddDecorationCoinBtnClick_Guide(true);
  }
}

void BuildingSystemMainUI::OnChangeRoomButtonClick() {
  ChangeBuildingSystemRoomUI::Instance()->Init();
}

void BuildingSystemMainUI::OnAddDecorationCoinClick() { BankUI::Instance()->InitBank(false); }

void BuildingSystemMainUI::OnOpenFurnitureShopButtonClick() {
  FurnitureShopUI::Instance()->InitUI(true);
}

void BuildingSystemMainUI::OnCameraButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  ShareBuildingSystemUI::Instance()->OpenUI(this);
}

void BuildingSystemMainUI::OnOpenBackpackButtonClick() {
  // The house's camera frames the whole room at one size; it looks lower instead, so that the room
  // stands above the backpack. The roof is kept clear, so there is none to fade.
  if (const Ref<Camera> camera = Camera::Main(); camera && show_top_menu_) {
    // The target is counted from the stored home height, not from where the camera is, so repeated
    // calls cannot add up: from a home of 5 it goes to 2.6.
    Tweens::MoveY(camera, camera_home_y_ - kBackpackLift, kSlideSeconds);
  }
  // Has to follow the test above, since this call sets show_top_menu_ to false.
  ShowOrHideTopMenuGo(false);
  BackpackUI::Instance()->Init(true);
  if (!FriendPoseController::InstanceIsNull()) FriendPoseController::Instance()->CloseUI();
}

// The developers' buttons

namespace {

constexpr int kTestAmount = 10000;

// An id that is listed twice is added twice, and an empty list leaves the backpack alone.
void AddOneOfEach(const std::vector<int>& ids) {
  BackpackLocalData& backpack = GameDataManager::GetBackpackLoadData();
  for (const int id : ids) backpack.AddFurnitureIntoBackPack(id, 1);
}

}  // namespace

void BuildingSystemMainUI::OnAddDecorationTestBtn() {
  GameDataManager::GetBackpackLoadData().SetDecorationCoin(BackpackLocalData::DecorationCoin() +
                                                           kTestAmount);
  RefreshTopUI();
}

void BuildingSystemMainUI::OnAddDiamondTestBtn() {
  // No refresh here, unlike the coins: the counters are left to the wallet's changed signal.
  Wallet::Instance().SetDiamond(Wallet::Instance().GetDiamond() + kTestAmount);
}

void BuildingSystemMainUI::OnAddAllThemeFurnitureTestBtn() {
  AddOneOfEach(PoRepositoryManager::Instance().AllThemeFurnitureList());
}

void BuildingSystemMainUI::OnAddAllNormalFurnitureTestBtn() {
  AddOneOfEach(PoRepositoryManager::Instance().AllNormalFurnitureList());
}

void BuildingSystemMainUI::OnAddAllFriendFurnitureTestBtn() {
  AddOneOfEach(PoRepositoryManager::Instance().AllFriendFurnitureList());
}

// Filters the whole furniture table by IsDynamic, where the other three buttons take a ready list
// from PoRepositoryManager.
void BuildingSystemMainUI::OnAddAllDynamicFurnitureTestBtn() {
  std::vector<int> ids;
  for (BuildingSystemFurnitureRow piece : BuildingSystemFurnitureReps()) {
    if (piece.IsDynamic()) ids.push_back(piece.Id());
  }
  AddOneOfEach(ids);
}

void BuildingSystemMainUI::OnFurnitureToolTestBtn() { FurnitureToolUI::Instance()->InitUI(1); }

// Loads the current scene as goMain, whereas the editor's load_landlord_scene hook loads the
// landlord's as goLandLord.
void BuildingSystemMainUI::OnBackToMainSceneButtonClick() {
  LoadingUI::Instance()->Init(GameDataManager::GetCurrentSceneName(), SceneSwitchType::goMain);
  SoundManager::PlaySound("UI/UI_home_left");
}

}  // namespace doorstep
