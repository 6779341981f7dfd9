#include "facilities/public/public_service_slot.h"

#include <utility>

#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "events/missions/mission_manager.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/employee_manager.h"
#include "platform/audio/audio_emitter.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/district_state.h"
#include "rooms/panels/management_ui.h"
#include "save/scene/facilities.h"
#include "save/scene/rooms.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"
#include "tables/public_service.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr float kTapSlack = 20;         // Pixels.
constexpr int64_t kVideoSpeedUp = 600;  // Seconds.
constexpr int64_t kBuilt = -1;

int SceneId() { return GameManager::Instance() ? GameManager::Instance()->CurSceneID() : 1; }

}  // namespace

REGISTER_COMPONENT(PublicServiceSlot);

void PublicServiceSlot::OnCreate() {
  collider2d_->pressed.Add(this, &PublicServiceSlot::OnPress);
  collider2d_->released.Add(this, &PublicServiceSlot::OnRelease);
}

void PublicServiceSlot::OnStart() {
  if (const Ref<PublicServiceManager> registry = PublicServiceManager::Instance()) {
    registry->AddPublicService(slot_id_, this);
  }
  cur_public_service_build_ = nullptr;
  build_end_time_ = GetSlotBuildInfo();
  InitSlot();
  // The time ran out while the game was closed.
  if (build_end_time_ > 0 && GetRemainTime() == 0) OnCompleteBuild();
}

void PublicServiceSlot::InitSlot() { RefreshSlotUI(build_end_time_ < 0 ? *public_service_id_ : 0); }

void PublicServiceSlot::RefreshBuildInfo() {
  const int64_t remaining = GetRemainTime();
  // A construction is done when its time is up, whether or not its countdown was ever shown.
  if (remaining == 0 && build_end_time_ > 0) return FinishBuild();
  if (remaining > 0 && !building_cd_) {
    if (const Ref<PublicServiceManager> registry = PublicServiceManager::Instance()) {
      registry->ChangeBuiltPublicServiceTypeList(this, public_service_id_, true, false);
    }
    collider2d_->SetEnabled(false);
    building_cd_ = RoomBuildingCdShowPool::Instance()->ShowAtPos(
        cd_show_pos_->Position(), public_service_id_, BuildingCdShowType::PublicService);
    if (building_cd_) {
      building_cd_->get_remain_time_callback = [this] { return GetRemainTime(); };
      building_cd_->fast_complete_action = Bind(this, &PublicServiceSlot::FinishBuild);
    }
  }
}

void PublicServiceSlot::FinishBuild() {
  const Ref<RoomBuildingCdShow> badge = std::exchange(building_cd_, nullptr);
  OnCompleteBuild();
  if (badge && badge->Shows(public_service_id_, BuildingCdShowType::PublicService)) {
    badge->Release();
  }
}

int64_t PublicServiceSlot::GetRemainTime() const {
  return CommonSceneData::GetRemainTime(build_end_time_);
}

int64_t PublicServiceSlot::GetSlotBuildInfo() const {
  int64_t end_time = 0;
  CommonSceneData::GetSlotBuildInfo(SceneId(), slot_id_, end_time);
  return end_time;
}

void PublicServiceSlot::SetSlotBuildInfo(int64_t end_time) const {
  CommonSceneData::SetSlotBuildInfo(SceneId(), slot_id_, end_time);
}

void PublicServiceSlot::SaveSlotBuildInfo(bool complete) {
  if (complete) {
    build_end_time_ = kBuilt;
  } else if (const PublicServiceRow row = public_service_id_ > 0
                                              ? PublicServiceReps().GetByPK(public_service_id_)
                                              : PublicServiceRow()) {
    build_end_time_ = ServerSecondsNow() + row.BuildTime();
  }
  SetSlotBuildInfo(build_end_time_);
}

void PublicServiceSlot::OnCompleteBuild() {
  ShowEffect(cd_show_pos_->Position(), "EffectBuildLock");
  SoundManager::PlaySound("UI/UI_construction_finished");
  RefreshSlotUI(public_service_id_);
  SaveSlotBuildInfo(true);
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();
}

void PublicServiceSlot::RefreshSlotUI(int public_service_id) {
  slot_obj_->SetActive(public_service_id == 0);
  ps_parent_->SetActive(public_service_id > 0);
  collider2d_->SetEnabled(public_service_id == 0);
  // An amenity is never taken away, so an id of 0 leaves a building standing.
  if (public_service_id <= 0 || cur_public_service_build_) return;
  const Ref<PublicServiceManager> registry = PublicServiceManager::Instance();
  if (registry) registry->ChangeBuiltPublicServiceTypeList(this, public_service_id, true, true);
  const PublicServiceRow row = PublicServiceReps().GetByPK(public_service_id);
  if (!row) return;
  if (const Template amenity = Template::Find(row.PrefabPath())) {
    const Ref<Object> made = amenity.Instantiate(ps_parent_);
    made->SetLocalPosition(Vec2(0));
    made->SetLocalScale(1);
    cur_public_service_build_ = made->Get<PublicServiceBuild>();
  }
  if (!cur_public_service_build_) return;
  cur_public_service_build_->InitPublicServiceBuild(this, public_service_id);
  if (registry) {
    for (const Ref<AudioEmitter>& emitter : cur_public_service_build_->SoundEmitters()) {
      registry->AddSound3DList(emitter);
    }
  }
  if (const Ref<EmployeeManager> staff = EmployeeManager::Instance()) {
    staff->SpawnStaffForPublicServiceInit(public_service_id);
  }
}

void PublicServiceSlot::ReduceBuildTime() {
  build_end_time_ -= kVideoSpeedUp;
  SetSlotBuildInfo(build_end_time_);
}

void PublicServiceSlot::OpenManagementUI() const {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::PublicServie, public_service_id_);
}

void PublicServiceSlot::OnPress() { mouse_position_ = Input::PointerPosition(); }

void PublicServiceSlot::OnRelease() {
  if (Input::PointerCancelled() || OpenedZoneID() < belong_to_zone_ ||
      GuideUI::PanelBlocksWorld() || LC_Helper::IsOverUIGameObject()) {
    return;
  }
  if (const Ref<MainUI> hud = MainUI::Instance(); hud && hud->IsGazeModel()) return;
  if (glm::distance(Input::PointerPosition(), mouse_position_) <= kTapSlack) OpenManagementUI();
}

}  // namespace doorstep
