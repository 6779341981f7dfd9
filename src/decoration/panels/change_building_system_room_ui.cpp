/*
 * Builds one list of page ids, commissions before rooms, and gives way to a deed to be signed once
 * a room is bought. Init fills the list and hands the scroll view two callbacks: one fills a cell
 * from the id at its index, the other takes the page reached, which alone moves the current page
 * and updates the arrows. ShowBuyUI swaps the list for the deed and keeps the room's id. A
 * completed hold on the fingerprint then starts the stamp and a timed routine, which makes that
 * room current and loads its scene. Until then the close button and the physical exit do nothing.
 */
#include "decoration/panels/change_building_system_room_ui.h"

#include <algorithm>

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/panels/building_system_room_info_item.h"
#include "economy/bank/panels/bank_ui.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/tween.h"
#include "platform/base/strings.h"
#include "platform/canvas/text.h"
#include "platform/render/particle_system.h"
#include "save/values/decoration.h"
#include "scenes/loading_ui.h"
#include "tables/building_system_room.h"
#include "ui/base/tr.h"
#include "ui/buttons/hold_button.h"

namespace doorstep {

REGISTER_COMPONENT(ChangeBuildingSystemRoomUI);

namespace {

constexpr int kEmptyCard = -1;
// Counted from the completed hold, so the ink and the effect that follows it have this long before
// the scene is left.
constexpr float kStampSeconds = 4;
constexpr Color kTipsColor{174 / 255.f, 177 / 255.f, 118 / 255.f, 1};

}  // namespace

void ChangeBuildingSystemRoomUI::OnCreate() {
  pre_button_->OnClick(this, &ChangeBuildingSystemRoomUI::OnPreButtonClick);
  next_button_->OnClick(this, &ChangeBuildingSystemRoomUI::OnNextButtonClick);
  GetObject()
      .Search("AddDecorationCoin")
      ->Get<Button>()
      ->OnClick(this, &ChangeBuildingSystemRoomUI::OnAddDecorationCoinBtnClick);
  // The wallet is shared and outlives the panel, so OnDestroy must take this handler off again.
  Wallet::Instance().changed.Add(this,
                                 &ChangeBuildingSystemRoomUI::RefreshDecorationNumAndDaimondNum);
}

void ChangeBuildingSystemRoomUI::OnDestroy() {
  Wallet::Instance().changed.RemoveAll(this);
  // The purchase sound is a running instance of its own and would play on after the panel is gone.
  if (sound_.IsValid()) sound_.Stop(StopMode::kImmediate);
}

void ChangeBuildingSystemRoomUI::Init() {
  flip_scroll_view_->Init<BuildingSystemRoomInfoItem>(
      [this](BuildingSystemRoomInfoItem& cell, int index) { RefreshItemCallback(cell, index); });
  flip_scroll_view_->func_on_click_call_back = [this](int page) { RefreshItemIndexCallback(page); };
  show_list_.clear();
  room_info_go_->SetActive(true);
  buy_go_->SetActive(false);
  // First the commissions being furnished or partied in, in the manager's order.
  for (const BuildingMissionInfo& mission :
       BuildingMissionManager::Instance()->AllInProgressMissionList()) {
    if (mission.State == MissionState::Decoration || mission.State == MissionState::Party) {
      show_list_.push_back(mission.MissionID);
    }
  }
  // Then the rooms, numbered from 1, and one id past them for the empty card.
  const int rooms = BuildingSystemRoomReps().Count();
  // With one commission 12 and three rooms the list becomes 12, 1, 2, 3, -1. An id without a row
  // also gives -1, so the last page is empty because no room follows the last one.
  for (int id = 1; id <= rooms + 1; ++id) {
    show_list_.push_back(BuildingSystemRoomReps().GetByPK(id) ? id : kEmptyCard);
  }
  RefreshDecorationNumAndDaimondNum();
  PlayClickSound();

  // The hold completes a tenth of a second before the scan clip ends: a clip of 2 seconds needs
  // 1.9 seconds of pressing.
  press_area_->SetHoldTime(finger_ani_->Duration("Fingersc_Scanning") - 0.1f);
  press_area_->on_begin_hold = [this] { OnBeginPressFinger(); };
  press_area_->on_hold_click = [this] { OnSuccessPressFingerprints(); };
  press_area_->on_cancel_hold = [this] { OnCancelPressFinger(); };
  finger_ani_->SetAnimation(0, "Fingersc_Grey", false);

  // This is a count and not the last index, hence the + 1 and - 1 where pages are compared or
  // clamped.
  max_scene_node_ = static_cast<int>(show_list_.size());
  flip_scroll_view_->ShowList(max_scene_node_);
  // On a commission's map its own page, in the house the room's. A map whose commission has
  // ended has no page: the list then opens at its first.
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  // Off a decoration map the search is for the current room's id. The distance from the start of
  // the list is the page, so in 12, 1, 2, 3, -1 room 2 opens page 2.
  const auto here = std::ranges::find(
      show_list_, map ? map->BuildingSystemId() : GameDataManager::CurrentLandlordID());
  flip_scroll_view_->SetToPageIndex(
      here == show_list_.end() ? 0 : static_cast<int>(here - show_list_.begin()), true);
  finger_ani_->on_event.Add(this, &ChangeBuildingSystemRoomUI::state_Event);
}

void ChangeBuildingSystemRoomUI::OnAddDecorationCoinBtnClick() {
  BankUI::Instance()->InitBank(false);
}

// Both balances are read anew each time, so the call needs no amounts and can be repeated freely.
void ChangeBuildingSystemRoomUI::RefreshDecorationNumAndDaimondNum() {
  decoration_num_->SetContent(std::to_string(BackpackLocalData::DecorationCoin()));
  daimond_num_->SetContent(std::to_string(Wallet::Instance().GetDiamond()));
}

void ChangeBuildingSystemRoomUI::RefreshItemCallback(BuildingSystemRoomInfoItem& cell, int index) {
  cell.InitItem(show_list_[index]);
}

void ChangeBuildingSystemRoomUI::RefreshItemIndexCallback(int index) {
  // TurnTo only asks the view to move; the page number changes here, so swipes and arrow clicks
  // end in the same state.
  current_scene_node_ = index;
  RefreshButtonState();
}

void ChangeBuildingSystemRoomUI::RefreshButtonState() {
  // With five pages, page 0 hides the left arrow and page 4 the right one, since 4 + 1 is not
  // below 5.
  pre_button_->SetActive(current_scene_node_ > 0);
  next_button_->SetActive(current_scene_node_ + 1 < max_scene_node_);
}

void ChangeBuildingSystemRoomUI::TurnTo(int page) {
  // An empty list would give std::clamp an upper bound of -1 below its lower bound of 0, which is
  // undefined behaviour.
  if (max_scene_node_ == 0) return;
  flip_scroll_view_->SetToPageIndex(std::clamp(page, 0, max_scene_node_ - 1), false);
}

bool ChangeBuildingSystemRoomUI::ShowsContract() const { return buy_go_->Active(); }

void ChangeBuildingSystemRoomUI::OnCloseButtonClick() {
  // The deed is left only by the new room's scene.
  if (ShowsContract()) return;
  CloseUI();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void ChangeBuildingSystemRoomUI::OnPhysicsExitClick() {
  if (!ShowsContract()) OnCloseButtonClick();
}

void ChangeBuildingSystemRoomUI::ShowBuyUI(int landlord_id) {
  room_info_go_->SetActive(false);
  // ShowsContract reads this object's active state, so from this line on the panel refuses to be
  // closed by the player.
  buy_go_->SetActive(true);
  if (const Ref<Object> close = GetObject().Search("Close")) close->SetActive(false);
  const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(landlord_id);
  if (!room) return;
  // Kept for the end of the hold, whose callback carries no id.
  buying_id_ = landlord_id;
  // Room 3 is shown with the number ORVDC0003.
  buy_num_->SetContent(
      Replace(Tr("ChangeBuildingSystemRoomUI_BuyNum"), "{0}", Concat(kDeedPrefix, landlord_id)));
  buy_time_->SetContent(
      Replace(Tr("ChangeBuildingSystemRoomUI_Time"), "{0}",
              TimeManager::Instance().GetServerDateTime().ToString("yyyy/MM/dd")));
  buy_square_meters_->SetContent(Tr(room.SquareMeters()));
  buy_address_->SetContent(Tr(room.Address()));
}

void ChangeBuildingSystemRoomUI::OnBeginPressFinger() {
  finger_ani_->SetAnimation(0, "Fingersc_Scanning", false);
  // Each hold starts a fresh instance, so the sound begins from its start after a cancelled
  // attempt.
  sound_ = AudioInstance("event:/UI/UI_Buy_Newhouse");
  sound_.Start();
}

void ChangeBuildingSystemRoomUI::OnCancelPressFinger() {
  // The cancel clip plays once and the grey one is queued behind it, which brings the finger back
  // to the look Init gave it.
  finger_ani_->SetAnimation(0, "Fingersc_Grey_Cancel", false);
  finger_ani_->AddAnimation(0, "Fingersc_Grey", false);
  if (sound_.IsValid()) {
    sound_.Stop(StopMode::kImmediate);
    sound_ = AudioInstance();
  }
}

void ChangeBuildingSystemRoomUI::OnSuccessPressFingerprints() {
  // Disabled before anything else, so that a second hold cannot start another EnterNewScene beside
  // this one.
  press_area_->SetEnabled(false);
  finger_ani_->SetAnimation(0, "Fingersc_Red_Cancel", false);
  finger_ani_->AddAnimation(0, "Fingersc_Red", true);
  contract_ani_->SetActive(true);
  // Removing the handler before adding it keeps a single subscription, and it must stand before
  // the animation starts.
  contract_ani_->on_complete.RemoveAll(this);
  contract_ani_->on_complete.Add(this, &ChangeBuildingSystemRoomUI::state_Complete);
  contract_ani_->SetAnimation(0, "Inku_ani", false);
  StartRoutine(EnterNewScene(buying_id_));
  buy_tips_->SetActive(false);
}

void ChangeBuildingSystemRoomUI::state_Complete(const std::string& animation) {
  if (animation != "Inku_ani") return;
  effect_->SetActive(true);
  effect_->Play();
}

void ChangeBuildingSystemRoomUI::state_Event(const std::string& event) {
  if (event == "Text_off") {
    // The colour stays the same and only the alpha goes to 0, so the text fades without changing
    // hue; it returns faster than it goes.
    Tweens::Tint(bone_tips_, Color{kTipsColor.r, kTipsColor.g, kTipsColor.b, 0}, 0.3f);
  } else if (event == "Text_on") {
    Tweens::Tint(bone_tips_, kTipsColor, 0.1f);
  }
}

Routine ChangeBuildingSystemRoomUI::EnterNewScene(int landlord_id) {
  co_await Seconds(kStampSeconds);
  effect_->Stop();
  effect_->Clear();
  // The scene name below is asked for without an id, so the current room has to be set first.
  GameDataManager::CurrentLandlordID.Set(landlord_id);
  LoadingUI::Instance()->Init(GameDataManager::GetCurrentLandlordSceneName(),
                              SceneSwitchType::goLandLord);
}

}  // namespace doorstep
