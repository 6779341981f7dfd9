// A building's life, construction and taps. Its furniture is in upgradable_furniture.cpp.
#include "rooms/upgradable.h"

#include "city/power/power_system_manager.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "events/missions/mission_manager.h"
#include "platform/scene/input.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/building_unit.h"
#include "rooms/district_state.h"
#include "rooms/panels/management_ui.h"
#include "rooms/room_manager.h"
#include "save/scene/rooms.h"
#include "tables/room.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr int kRoomThatAsksForReview = 10007;

}  // namespace

void Upgradable::Load(const Attributes& attributes) {
  room_layer_ = ParseEnum<BuildingLayer>(attributes.Find("floor").value_or("Floor1"));
}

void Upgradable::OnCreate() {
  collider_->pressed.Add(this, &Upgradable::OnPress);
  collider_->released.Add(this, &Upgradable::OnRelease);
}

void Upgradable::OnStart() { Init(); }

// Listens while enabled, so that a room switched off and on again still hears the power.
void Upgradable::OnEnable() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->RegisterElectricStateChangeHandle(this, &Upgradable::PowerSystemChange);
  }
}

void Upgradable::OnDisable() {
  if (!PowerSystemManager::IsNullInstance()) {
    PowerSystemManager::Instance()->UnRegisterElectricStateChangeHandle(this);
  }
  if (ProsperityLevelManager::IsNullInstance()) return;
  ProsperityLevelManager::Instance()->OnLevelChangedHandles.RemoveAll(this);
}

void Upgradable::Init() {
  RoomInit();
  init_ = true;
}

void Upgradable::SetNextToBuild(bool next) {
  show_animation_ = next;
  if (next_lock_obj_) next_lock_obj_->SetActive(next);
}

void Upgradable::RefreshRoomBuildInfo() {
  const RoomManager* rooms = RoomManager::Instance().Get();
  if (!rooms) return;
  // Every room asks in every step; its end time is looked up again only once one was written.
  if (!end_time_known_ || end_time_of_ != rooms->InstanceId() ||
      end_time_changes_ != rooms->BuildEndTimeChanges() || end_time_room_ != *room_id_) {
    end_time_known_ = true;
    end_time_of_ = rooms->InstanceId();
    end_time_changes_ = rooms->BuildEndTimeChanges();
    end_time_room_ = room_id_;
    end_time_ = rooms->GetRoomBuildEndTime(room_id_);
  }
  const int64_t remaining = CommonSceneData::GetRemainTime(end_time_);
  const eRoomState state = remaining == 0 ? eRoomState::Open : eRoomState::Lock;
  if (lock_obj_ && state != cur_room_state_) {
    cur_room_state_ = state;
    lock_obj_->SetActive(state == eRoomState::Lock);
    OnRoomStateChanged();
  }

  if (remaining == 0 && building_cd_) {
    CompleteBuild();
  } else if (remaining > 0 && !building_cd_) {
    building_cd_ = RoomBuildingCdShowPool::Instance()->ShowAtPos(cd_show_pos_->Position(), room_id_,
                                                                 BuildingCdShowType::Room);
    building_cd_->fast_complete_action = Bind(this, &Upgradable::CompleteBuild);
  }
}

void Upgradable::CompleteBuild() {
  const Ref<RoomBuildingCdShow> badge = std::exchange(building_cd_, nullptr);
  OnCompleteBuild();
  // It may have let itself go already, and be counting down for another building by now.
  if (badge && badge->Shows(room_id_, BuildingCdShowType::Room)) badge->Release();
}

void Upgradable::OnCompleteBuild() {
  ShowEffect(cd_show_pos_->Position(), "EffectBuildLock");
  SoundManager::PlaySound("UI/UI_construction_finished");
  RoomManager::Instance()->FastFinishBuilding(room_id_);
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();
  OnBuilt();
  if (owner_unit_) owner_unit_->RefreshNextBuildRoom();
  if (room_id_ == kRoomThatAsksForReview) GameManager::Instance()->SetStoreReview(true);
  ProsperityLevelManager::Instance()->CheckCanUpgradeProsperityLevel();
}

// Not while the player watches a tenant up close, nor while a panel other than the tutorial's lies
// over the world. Whether a canvas is under the finger the engine has asked already: the press
// would not have reached the room.
bool Upgradable::TakesTaps() const {
  if (InGazeMode()) return false;
  return !PanelBlocksWorld();
}

// A tap is decided as it begins, and ends on what lay under the finger then.
void Upgradable::OnPress() {
  mouse_position_ = Input::PointerPosition();
  tapping_ = TakesTaps();
  if (tapping_) OnMousePressDown();
}

void Upgradable::OnRelease() {
  if (!std::exchange(tapping_, false) || Input::PointerCancelled()) return;
  if (glm::distance(Input::PointerPosition(), mouse_position_) <= Input::kWorldTapSlack) OnTap();
}

void Upgradable::ShowUI() {
  if (GetRoomIsOpened(room_id_)) return ShowUpdateUI();
  if (!show_animation_ || RoomReps().GetByPK(room_id_).Zone() > OpenedZoneID()) return;
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::Room, room_id_);
}

}  // namespace doorstep
