/*
 * Lists the furniture of one room, shows the chosen piece with the price of its next level, and
 * carries out the upgrade. InitUI has to come first, since it sets the room that the other steps
 * read and makes an item for each piece. Choosing an item leads to ShowFurnitureInfo, which stores
 * the piece's row; the button's regular redraw and the upgrade click both start from that row. An
 * upgrade takes the coins, changes the room, then redraws the item, the details and the totals.
 * Closing releases the room's preview and sound before the panel goes.
 */
#include "rooms/panels/updatable_ui.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "config/po_repository_manager.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "events/activities/up/up_activity_model.h"
#include "events/missions/mission_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/clock.h"
#include "rooms/district_state.h"
#include "rooms/panels/furniture_item.h"
#include "rooms/panels/scroll_to_row.h"
#include "rooms/upgradable.h"
#include "tables/room.h"
#include "ui/widgets/color_define.h"

namespace doorstep {
namespace {

constexpr float kUpgradePause = 0.6f;
constexpr int kLongPauseMinutes = 180;
constexpr float kIconScale = 0.95f;
constexpr GlideSeconds kGlide{.near_top = 0.123f, .middle = 0.25f, .near_bottom = 0.5f};

// A district's own picture wins, and the shared one is loaded only when the district has none
// under that name.
Sprite FurnitureIcon(FurnitureRow piece) {
  const Sprite own =
      Sprite::Find(Concat("Scene", CurrentDistrictID(), "/FurnitureIcon/", piece.FurnitureIcon()));
  return own ? own : Sprite::Load(Concat("Common/FurnitureIcon/", piece.FurnitureIcon()));
}

// A piece opens at exactly its needed level: one for level 5 is locked at 4 and free at 5.
bool IsLocked(FurnitureRow piece) { return CurrentProsperityLevel() < piece.NeedProsperityLv(); }

bool CanPay(FurnitureLevelUpRow level) { return CanAffordBuilding(level.NeedCoin(), 0, 0); }

}  // namespace

void UpdatableUI::OnCreate() {
  last_update_time_ = TimeManager::Instance().GetCurrentTimeForSeconds();
  button_obj_->OnClick(this, &UpdatableUI::OnUpdateButtonClick);
  ProsperityLevelManager::Instance()->OnLevelChangedHandles.Add(
      this, &UpdatableUI::OnProsperityLevelChanged);
}

void UpdatableUI::OnDestroy() { UpActivityModel::ShowUpActivitySchedule(false); }

void UpdatableUI::InitUI(int room_id, Ref<Upgradable> room_info, bool conduct) {
  // A shortcut may lead here from another room, which must not keep its preview and its light.
  if (room_info_ && room_info_ != room_info) ReleaseRoomState();
  // Set only after the release above, which works on the room still stored, and before the pieces
  // are read from the new one.
  room_info_ = room_info;
  room_id_text_->SetContent(Tr(RoomReps().GetByPK(room_id).Name(), ""));

  // The member list is emptied before its items are destroyed, so nothing called meanwhile finds a
  // dying item in it.
  for (const Ref<FurnitureItem>& item : std::exchange(all_furniture_items_, {})) {
    item->SetActive(false);
    item->DestroyObject();
  }
  cur_select_furniture_item_ = nullptr;
  cur_furniture_cfg_ = {};
  const std::vector<int> ids = room_info_->FurnitureIDs();
  // With no pieces the selection and the stored row stay empty, and both the timed redraw and the
  // upgrade click then do nothing.
  if (ids.empty()) return;

  // The type set beforehand counts only when the panel is led to a piece and the room has one of
  // that type. Otherwise the first piece's type is taken, so that there is an item to select.
  if (!conduct || room_info_->GetFurnitureIDByType(first_select_type) < 0) {
    first_select_type = TypeOf(FindFurniture(ids.front()));
  }
  for (const int id : ids) {
    const auto item = Instantiate<FurnitureItem>(FurnitureItem::kTemplate, furniture_root_);
    item->GetObject().SetName(ToString(id));
    item->selected_call_back = [this](FurnitureItem& tapped) { SetChooseItem(tapped); };
    item->RefreshItem(id, first_select_type);
    all_furniture_items_.push_back(item);
    if (item->CurFurniteType() == first_select_type) cur_select_furniture_item_ = item;
  }
  RefreshShownFurniture();
  RefreshBuildProgress();
  room_info_->RefreshTotalEarning();
  // Only a led opening scrolls, as the piece it is about may lie below the visible part.
  if (conduct) {
    StartRoutine(ScrollToRow(furniture_list_, cur_select_furniture_item_->ObjectRef(), kGlide));
  }
}

// The chosen piece

void UpdatableUI::SetChooseItem(FurnitureItem& item) {
  PlayClickSound();
  // Each item compares its own type with the selected one, so the old item is redrawn with the new
  // type to lose its mark.
  if (const Ref<FurnitureItem> last = std::exchange(cur_select_furniture_item_, &item)) {
    last->RefreshItem(last->CurFurnitureID(), item.CurFurniteType());
  }
  item.RefreshItem(item.CurFurnitureID(), item.CurFurniteType());
  RefreshShownFurniture();
}

// Moves the selection to a piece that can be upgraded now. The current one stays if it qualifies,
// and also if no piece does. With 100 coins, a current piece at 300 gives way to the first
// unlocked one at 80.
void UpdatableUI::ChooseUpgradablePiece() {
  // These are the same conditions that OnUpdateButtonClick applies, so the two should change
  // together.
  const auto ready = [this](const FurnitureItem& item) {
    const FurnitureRow piece = FindFurniture(item.CurFurnitureID());
    if (!piece) return false;
    const FurnitureRow next =
        FindFurniture(room_info_->GetFurnitureNextLevelID(TypeOf(piece), piece.Id()));
    const FurnitureLevelUpRow next_level = next ? LevelUpRow(next.Id()) : FurnitureLevelUpRow{};
    return next && !IsLocked(next) && next_level && CanPay(next_level);
  };
  if (!cur_select_furniture_item_ || ready(*cur_select_furniture_item_)) return;
  for (const Ref<FurnitureItem>& item : all_furniture_items_) {
    if (!ready(*item)) continue;
    const Ref<FurnitureItem> last = std::exchange(cur_select_furniture_item_, item);
    last->RefreshItem(last->CurFurnitureID(), item->CurFurniteType());
    item->RefreshItem(item->CurFurnitureID(), item->CurFurniteType());
    RefreshShownFurniture();
    StartRoutine(ScrollToRow(furniture_list_, item->ObjectRef(), kGlide));
    return;
  }
}

// A new level can unlock pieces, so the items are redrawn with the selection unchanged. The
// upgrade button is not touched here and follows at the next timed redraw.
void UpdatableUI::OnProsperityLevelChanged() {
  for (const Ref<FurnitureItem>& item : all_furniture_items_) {
    item->RefreshItem(item->CurFurnitureID(), cur_select_furniture_item_->CurFurniteType());
  }
}

void UpdatableUI::RefreshShownFurniture() {
  if (cur_select_furniture_item_) ShowFurnitureInfo(cur_select_furniture_item_->CurFurnitureID());
}

void UpdatableUI::ShowFurnitureInfo(int furniture_id) {
  // The row is stored even when it is empty, so an unknown id also stops the button from acting on
  // the previous piece.
  const FurnitureRow piece = cur_furniture_cfg_ = FindFurniture(furniture_id);
  if (!piece) return;
  furniture_name_text_->SetContent(Concat("Lv", piece.Level(), ":", Tr(piece.Name())));
  furniture_desc_text_->SetContent(Tr(piece.Describe()));
  furniture_icon_->SetSprite(FurnitureIcon(piece));
  // The table holds a percentage: 80 becomes 0.8 and, times 0.95, a scale of 0.76.
  furniture_icon_->GetObject().SetLocalScale(piece.FurnitureIconScaler() / 100.f * kIconScale);
  CameraMoveController::Instance()->set_null_when_static = false;
  CameraMoveController::Instance()->SetFollower(
      room_info_->GetFurnitureFollowTarget(TypeOf(piece), furniture_id));
  RefreshUpdateButtonState();
  InitAttribute(piece, LevelUpRow(furniture_id), LevelUpRow(piece.NextLevel()));
}

// The price row depends on the room as well as the piece, so its id is first looked up from both.
// It is empty when there is no such level.
FurnitureLevelUpRow UpdatableUI::LevelUpRow(int furniture_id) const {
  return FurnitureLevelUpReps().GetByPK(
      PoRepositoryManager::Instance().GetFurnitureLevelUpTblID(room_info_->RoomID(), furniture_id));
}

// Coins can change while the panel is open, so the button is checked again about once a second
// rather than on every frame.
void UpdatableUI::OnUpdate() {
  update_time_ += Clock::Delta();
  if (update_time_ < 1) return;
  update_time_ = 0;
  if (cur_furniture_cfg_) RefreshUpdateButtonState();
}

void UpdatableUI::RefreshUpdateButtonState() {
  const FurnitureLevelUpRow next_level = LevelUpRow(cur_furniture_cfg_.NextLevel());
  // No row for a next level means that the piece is at its top, and the button gives way to that
  // notice.
  button_obj_->SetActive(static_cast<bool>(next_level));
  top_level_state_->SetActive(!next_level);
  if (!next_level) return;

  const FurnitureRow next = FindFurniture(cur_furniture_cfg_.NextLevel());
  const bool locked = IsLocked(next);
  const bool can_pay = CanPay(next_level);
  button_obj_->SetInteractable(can_pay && !locked);
  prosperity_level_strict_state_->SetActive(locked);
  prosperity_level_strict_text_->SetContent(
      Tr("RoomUpdateUI_LevelUpStrict", next.NeedProsperityLv()));
  upgrade_btn_state_->SetActive(!locked);
  // Level 0 stands for a piece not yet owned, so its first step is labelled as a purchase.
  upgrade_label_->SetKey(cur_furniture_cfg_.Level() > 0 ? "RoomUpdateUI_Upgrade"
                                                        : "RoomUpdateUI_Buy");
  furniture_need_coin_text_->SetContent(ToString(next_level.NeedCoin(), "N0"));
  furniture_need_coin_text_->SetColor(can_pay ? ColorDefine::kGreenColor : ColorDefine::kRedColor);
}

// Upgrading

void UpdatableUI::OnUpdateButtonClick() {
  // While animation_ is set further taps are ignored, so a quick double tap pays once. The lock
  // and the price are tested again below because the button may be up to a second out of date.
  if (!cur_furniture_cfg_ || animation_ || GetObject().Doomed()) return;
  const FurnitureRow piece = cur_furniture_cfg_;
  const FurnitureRow next =
      FindFurniture(room_info_->GetFurnitureNextLevelID(TypeOf(piece), piece.Id()));
  if (!next || IsLocked(next)) return;
  const FurnitureLevelUpRow next_level = LevelUpRow(next.Id());
  if (!next_level || !CanPay(next_level)) return;

  CloudActivityManager::Instance()->AddUpNum();
  GameManager::Instance()->RefreshCoin(-static_cast<float>(next_level.NeedCoin()), UpgradeReason());
  SoundManager::PlaySound("UI/UI_click_upgrade");
  ReportUpgrade();
  animation_ = true;
  TimeManager::Instance().RegisterDelayFuncEvent(this, kUpgradePause,
                                                 &UpdatableUI::SetFurnitureAnimation);

  // The upgrade returns the id of the new level. The item must take it before
  // RefreshShownFurniture, which reads the id from the item; otherwise the details would still
  // show the old level.
  const int new_id = room_info_->UpgradeFurniture(TypeOf(piece), piece.Id());
  cur_select_furniture_item_->RefreshItem(new_id, TypeOf(piece));
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();
  if (piece.SpecialType() == 0) {
    ActivityMissionManager::Report(ActivityMissionType::RoomComplete, [this](std::vector<int>& v) {
      v.insert(v.end(), {room_info_->RoomID(), static_cast<int>(room_info_->BuildProgress())});
    });
  }
  ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel();
  RefreshShownFurniture();
  RefreshRoomTotalInfo();
  RefreshBuildProgress();
}

void UpdatableUI::ReportUpgrade() {
  const int64_t now = TimeManager::Instance().GetCurrentTimeForSeconds();
  if (now - last_update_time_ <= kLongPauseMinutes) return;
  last_update_time_ = now;
  Analytics::NewDesignEvent("gameplay_NoUpgrade");
}

// Build progress rests on this count alone, so a panel that counts its pieces differently
// overrides this method.
FurnitureLevels UpdatableUI::CountLevels() const {
  return CountFurnitureLevels(room_info_->GetRoomFurnitureInfo(), CurrentProsperityLevel());
}

void UpdatableUI::RefreshBuildProgress() {
  const FurnitureLevels levels = CountLevels();
  // The room works out its progress from these two totals, so they are stored before it is asked
  // to. A progress of 45 then reads as 45% and fills 0.45 of the bar.
  room_info_->now_total_furniture_level = levels.now;
  room_info_->max_total_furniture_level = levels.reachable;
  room_info_->RefreshBuildProgress();
  build_pro_text_->SetContent(Format("{0}%", room_info_->BuildProgress()));
  build_pro_image_->SetFillAmount(room_info_->BuildProgress() / 100);
}

// Closing

void UpdatableUI::ReleaseRoomState() {
  // The sound manager may already be gone when the panel closes, hence the test.
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopInteractSound();
  room_info_->DestroyPreviewObj();
}

// Pass false to leave the camera on its present target. The room is released before Close, while
// the panel still holds it.
void UpdatableUI::CloseUpdatableUI(bool release_camera) {
  if (room_info_) ReleaseRoomState();
  if (release_camera) CameraMoveController::Instance()->SetFollower(nullptr);
  Close();
}

void UpdatableUI::OnBgClick() {
  PlayClickSound();
  CloseUpdatableUI(true);
}

void UpdatableUI::OnPhysicsExitClick() {
  // During a tutorial this way out is ignored, so the panel stays open for it; a tap on the
  // background has no such test.
  if (TutorialShowing()) return;
  CloseUpdatableUI(true);
}

}  // namespace doorstep
