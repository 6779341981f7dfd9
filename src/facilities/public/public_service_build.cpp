#include "facilities/public/public_service_build.h"

#include <algorithm>

#include "core/lc_helper.h"
#include "events/missions/mission_manager.h"
#include "facilities/building/build_staff.h"
#include "facilities/level_look.h"
#include "facilities/panels/public_service_update_ui.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/points/consume_point_group.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/staff/employee_manager.h"
#include "facilities/staff/staff_state_data.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "rooms/furniture/furniture_item_base.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "save/scene/facilities.h"
#include "save/values/settings.h"
#include "shell/app/game_app.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"
#include "tables/common_queue_employee.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"

namespace doorstep {
namespace {

constexpr float kTapSlack = 20;  // Pixels.
constexpr Color kMarkerColor{154 / 255.f, 253 / 255.f, 204 / 255.f, 1};
constexpr int kAllDay = 2400;

// The stations' template of each kind, by stage and capacity; none for the fishing wharf, whose
// own template brings them.
std::string StationsPath(EPublicServiceType type, int stage, int capacity) {
  using enum EPublicServiceType;
  const auto same_at_every_stage = [&](std::string_view name) {
    return Format("Prefabs/PublicService/{0}_1_{1}", name, capacity);
  };
  const auto by_stage = [&](std::string_view name) {
    return Format("Prefabs/PublicService/{0}_{1}_{2}", name, stage, capacity);
  };
  switch (type) {
    case SquareDance:
      return same_at_every_stage("SquareSlot");
    case Gym:
      return by_stage("GymSlot");
    case Park:
      return by_stage("ParkSeat");
    case SwimmingPool:
      return same_at_every_stage("SwimmingPool");
    case SecretBase:
      return same_at_every_stage("SecretBaseSlot");
    case Cinema:
      return by_stage("CinemaSlot");
    case OutdoorCafe:
      return same_at_every_stage("OutdoorCafeSlot");
    case OutdoorConcert:
      return same_at_every_stage("OutdoorConcert");
    case SeagullPark:
      return same_at_every_stage("SeagullPark");
    default:
      return {};
  }
}

template <class Map>
int Lookup(const Map& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

template <class List>
Ref<Object> AtOrFirst(const List& list, int idx) {
  if (list.empty()) return nullptr;
  return idx >= 0 && idx < std::ssize(list) ? list[idx] : list[0];
}

}  // namespace

REGISTER_COMPONENT(PublicServiceBuild);

void PublicServiceBuild::Load(const Attributes& attributes) {
  employee_work_trans_list_ = LoadWorkPlaces(attributes, GetObject());
}

void PublicServiceBuild::OnCreate() {
  for (const Ref<Object>& place : renter_queue_trans_list_) {
    renter_queue_renderer_list_.push_back(place->GetInChildren<SpriteRenderer>(true));
  }
  if (collider_) {
    collider_->pressed.Add(this, &PublicServiceBuild::OnPress);
    collider_->released.Add(this, &PublicServiceBuild::OnRelease);
  }
  // TODO(PowerSystemManager): RegisterElectricStateChangeHandle(PowerSystemChange) when started,
  // and UnRegister when disabled.
}

std::vector<Ref<AudioEmitter>> PublicServiceBuild::SoundEmitters() const {
  std::vector<Ref<AudioEmitter>> emitters;
  if (event_emitter_) emitters.push_back(event_emitter_);
  for (const Ref<AudioEmitter>& emitter : ex_event_emitter_list_) {
    if (emitter) emitters.push_back(emitter);
  }
  return emitters;
}

void PublicServiceBuild::InitPublicServiceBuild(Ref<PublicServiceSlot> slot,
                                                int public_service_id) {
  owner_slot_ = slot;
  public_service_id_ = public_service_id;
  const PublicServiceRow row = template_public_service_id_ > 0
                                   ? PublicServiceReps().GetByPK(template_public_service_id_)
                                   : PublicServiceRow();
  if (!row) {
    LogError("public service 为null， 是不应该的： {}", *template_public_service_id_);
    return;
  }
  cur_public_service_type_ = row.PSType();
  const std::string saved =
      CommonSceneData::GetPublicServiceFurnitureInfo(template_public_service_id_);
  std::vector<int> ids;
  if (saved == "null") {
    ids.assign(row.FurnitureList().begin(), row.FurnitureList().end());
  } else {
    ids = SplitValidInts(saved, '|');
  }
  RefreshPublicServiceAbilityData(ids);
  SetPublicServiceStage(CommonSceneData::GetPublicServiceStageInfo(template_public_service_id_));
  SetRenterQueueVisibleState(false, false);
  OnSoundVolChange();
  if (const Ref<GameApp> app = GameApp::Instance()) {
    app->OnVolChang.Add(this, &PublicServiceBuild::OnSoundVolChange);
  }
  SetPublicServiceFestivalState(false);  // TODO(FestivalManager): bFestivalTime.
  InitNewQueueInfo();
}

void PublicServiceBuild::RefreshPublicServiceAbilityData(
    const std::vector<int>& furniture_id_list) {
  furniture_type_level_dic_.clear();
  furniture_type_furniture_id_dic_.clear();
  interactive_pos_count_ = server_time_ = queue_count_ = 0;
  for (const int id : furniture_id_list) {
    const PublicServiceFurnitureRow piece =
        id > 0 ? PublicServiceFurnitureReps().GetByPK(id) : PublicServiceFurnitureRow();
    if (!piece) continue;
    server_time_ += piece.ServerTime();
    queue_count_ += piece.QueueCount();
    interactive_pos_count_ += piece.Capacity();
    if (furniture_type_level_dic_.contains(piece.ServiceUpgradeType())) continue;
    furniture_type_level_dic_[piece.ServiceUpgradeType()] = piece.Level();
    furniture_type_furniture_id_dic_[piece.ServiceUpgradeType()] = id;
  }
  for (int i = 0; i < std::ssize(renter_queue_trans_list_); ++i) {
    renter_queue_trans_list_[i]->SetActive(i < queue_count_);
    if (const Ref<SpriteRenderer>& marker = renter_queue_renderer_list_[i]) {
      Tweens::Kill(marker);
      marker->SetColor(kMarkerColor);
    }
  }
  ShowLooks();
}

void PublicServiceBuild::ShowLooks() const {
  LevelLook::Show(GetObject(), cur_stage_idx_ + 1, furniture_type_level_dic_);
}

void PublicServiceBuild::InitNewQueueInfo() {
  const std::vector<Ref<ConsumePointBase>> points = GetConsumePointList();
  for (const Ref<ConsumePointBase>& point : points) point->InitQueueInfo(this);
  RefreshConsumePointList();
  ConsumePointGroupManager::Instance()->InitConsumePointGroup(points);
  if (const Ref<NewCommonPointsQueue> queue = NewPointsQueue()) queue->Init(this);
}

void PublicServiceBuild::RefreshConsumePointList() {
  const PublicServiceRow row = PublicServiceReps().GetByPK(public_service_id_);
  if (!row || public_service_id_ <= 0) return;
  for (const int id : row.ConsumeList()) {
    DispatchQueueEvent(ConsumePointChangeEvent{.ConsumePointId = id});
  }
}

Ref<NewCommonPointsQueue> PublicServiceBuild::NewPointsQueue() const {
  return Get<NewCommonPointsQueue>();
}

std::vector<Ref<ConsumePointBase>> PublicServiceBuild::GetConsumePointList() const {
  return ConsumePointsIn(consume_point_list_);
}

void PublicServiceBuild::SetPublicServiceStage(int stage_index) {
  cur_stage_idx_ = stage_index;
  for (int i = 0; i < std::ssize(stage_list_); ++i) stage_list_[i]->SetActive(i == stage_index);
  RefreshInteractiveObj();
  ShowLooks();
}

void PublicServiceBuild::RefreshInteractiveObj() {
  const bool selected = cur_interactive_item_base_ && cur_interactive_item_base_->IsSelected();
  if (cur_interactive_obj_ && cur_public_service_type_ != EPublicServiceType::FishingWharf) {
    cur_interactive_obj_->Destroy();
    cur_interactive_obj_ = nullptr;
    cur_interactive_item_base_ = nullptr;
  }
  const std::string path =
      StationsPath(cur_public_service_type_, cur_stage_idx_ + 1, interactive_pos_count_);
  if (!path.empty() && inter_active_trans_) {
    if (const Template stations = Template::Find(path)) {
      cur_interactive_obj_ = stations.Instantiate(inter_active_trans_);
      cur_interactive_obj_->SetLocalPosition(Vec2(0));
      cur_interactive_obj_->SetLocalRotation(0);
      cur_interactive_item_base_ = cur_interactive_obj_->Get<FurnitureItemBase>();
      if (cur_interactive_item_base_) cur_interactive_item_base_->Init(this);
    }
  }
  if (selected) RefreshPreviewState(true);
  // TODO(FishingFurnitureInfo): Refresh(stage, InteractivePosCount) when it is the stations.
}

void PublicServiceBuild::RefreshPreviewState(bool preview) {
  if (!cur_interactive_item_base_) return;
  preview ? cur_interactive_item_base_->SetSelectedState()
          : cur_interactive_item_base_->ResetOriMat();
}

void PublicServiceBuild::SetPublicServiceFestivalState(bool state) {
  if (!festival_obj_) return;
  festival_obj_->SetActive(state);
  for (int i = 0; i < std::ssize(festival_stage_list_); ++i) {
    if (festival_stage_list_[i]) festival_stage_list_[i]->SetActive(i == cur_stage_idx_);
  }
}

void PublicServiceBuild::SetRenterQueueVisibleState(bool show_queue, bool show_next) {
  renter_queue_parent_obj_->SetActive(show_queue);
  SetNextQueueAnimVisible(show_queue && show_next);
}

void PublicServiceBuild::SetNextQueueAnimVisible(bool show) {
  if (queue_count_ >= std::ssize(renter_queue_trans_list_)) return;
  renter_queue_trans_list_[queue_count_]->SetActive(show);
  const Ref<SpriteRenderer>& marker = renter_queue_renderer_list_[queue_count_];
  if (!marker) return;
  marker->SetColor(kMarkerColor);
  Tweens::Kill(marker);
  if (show) Tweens::Fade(marker, 0.3f, 0.75f).SetDelay(0.2f).SetLoops(-1, LoopType::kYoyo);
}

Ref<Object> PublicServiceBuild::GetCameraFollowQueue() const {
  if (renter_queue_trans_list_.empty()) return nullptr;
  return queue_count_ < std::ssize(renter_queue_trans_list_)
             ? renter_queue_trans_list_[std::max(queue_count_, 0)]
             : renter_queue_trans_list_.back();
}

Ref<Object> PublicServiceBuild::GetCameraFollowConsumePointTrans() const {
  return interactive_pos_count_ >= 0 && interactive_pos_count_ < std::ssize(consume_point_list_)
             ? consume_point_list_[interactive_pos_count_]
             : nullptr;
}

Ref<Object> PublicServiceBuild::GetCameraFollowInteractiveTrans() const {
  if (use_new_queue_) return GetCameraFollowConsumePointTrans();
  return interactive_pos_count_ >= 0 && interactive_pos_count_ < std::ssize(service_trans_list_)
             ? service_trans_list_[interactive_pos_count_]
             : nullptr;
}

Ref<Object> PublicServiceBuild::GetServiceTrans(int idx) const {
  return AtOrFirst(service_trans_list_, idx);
}

Ref<Object> PublicServiceBuild::GetRndEventServiceTrans(int idx) const {
  return AtOrFirst(event_trans_list_, idx);
}

int PublicServiceBuild::GetFurnitureIdByUpdateType(int update_type) const {
  return Lookup(furniture_type_furniture_id_dic_, update_type);
}

int PublicServiceBuild::GetFurnitureLevelByUpdateType(int update_type) const {
  return Lookup(furniture_type_level_dic_, update_type);
}

void PublicServiceBuild::OnSoundVolChange() { Set3DMusicVol(GameDataManager::SoundVolumes()); }

void PublicServiceBuild::Set3DMusicVol(float volume) {
  for (const Ref<AudioEmitter>& emitter : SoundEmitters()) emitter->SetVolume(volume);
}

void PublicServiceBuild::Set3DMusicState(bool play) {
  for (const Ref<AudioEmitter>& emitter : SoundEmitters()) emitter->SetActive(play);
}

void PublicServiceBuild::PowerSystemChange(bool has_power) {
  if (mask_light_) mask_light_->SetActive(has_power);
}

void PublicServiceBuild::OpenPublicServiceUpdateUI() {
  PublicServiceUpdateUI::Instance()->InitUI(owner_slot_, this);
}

void PublicServiceBuild::OnClosePublicServiceUpdateUI() {
  SetRenterQueueVisibleState(false, false);
  SetNextQueueAnimVisible(false);
  RefreshPreviewState(false);
}

// Staff

Vec2 PublicServiceBuild::GetEmployeeWorkPos(int employee_id, int idx) const {
  return WorkPlacePosition(employee_work_trans_list_, employee_id, idx);
}

int PublicServiceBuild::GetEmployeeCount(int employee_id) const {
  return StaffCount(staff_info_dic_, employee_id);
}

void PublicServiceBuild::SetEmployeeForNewQueue(Ref<StaffStateData> staff, int employee_id) {
  staff_info_dic_[employee_id].push_back(staff);
}

Ref<IQueueStaff> PublicServiceBuild::GetEmployeeByIdx(int cfg_id, int idx) const {
  return StaffAt(staff_info_dic_, cfg_id, idx);
}

void PublicServiceBuild::SetStaffData(StaffStateData& staff) const {
  if (owner_slot_) staff.StaffHomePos = owner_slot_->EmployeeHomeTrans()->Position();
  staff.FacilityOpenPos = GetEmployeeWorkPos(staff.EmployeeId, staff.StaffIndex());
  staff.SetStaffIndex(GetEmployeeCount(staff.EmployeeId));
  staff.SetStaffWorkPos(GetEmployeeWorkPos(staff.EmployeeId, staff.StaffIndex()));
  const CommonQueueEmployeeRow row = staff.EmployeeId > 0
                                         ? CommonQueueEmployeeReps().GetByPK(staff.EmployeeId)
                                         : CommonQueueEmployeeRow();
  if (row && row.WorkBeginTime() > 0 && row.WorkEndTime() > 0) {
    staff.WorkBeginTime = row.WorkBeginTime();
    staff.WorkEndTime = row.WorkEndTime();
  } else {
    staff.WorkBeginTime = 0;
    staff.WorkEndTime = kAllDay;
  }
}

std::vector<Ref<StaffStateData>> PublicServiceBuild::AllStaff() const {
  return AllStaffIn(staff_info_dic_);
}

// The queue's questions

int PublicServiceBuild::GetQueueOwnerStage() const {
  return CommonSceneData::GetPublicServiceStageInfo(public_service_id_) + 1;
}

std::vector<int> PublicServiceBuild::GetInteractionRegularList() const {
  const PublicServiceRow row =
      public_service_id_ > 0 ? PublicServiceReps().GetByPK(public_service_id_) : PublicServiceRow();
  if (!row) return {};
  const FieldList<int> list = row.InteractionRegularList();
  return {list.begin(), list.end()};
}

int PublicServiceBuild::GetHiredEmployeeCount(int cfg_id) const {
  return EmployeeManager::GetHiredEmployeeCount(
      public_service_id_, cfg_id, CommonSceneData::GetPublicServiceStageInfo(public_service_id_));
}

void PublicServiceBuild::ShowServiceTalking(Ref<RenterStateData> role) {
  if (const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance()) {
    talk->ShowPublicServingTalking(role, this);
  }
}

void PublicServiceBuild::NotifyReceptionMission() const {
  if (const auto missions = MissionManager::Instance()) {
    missions->NotifyPublicReceptionMission(static_cast<int>(cur_public_service_type_));
  }
}

float PublicServiceBuild::GetQueueInteractionTime(int /*update_type*/) const {
  return static_cast<float>(server_time_) * 0.01f;
}

bool PublicServiceBuild::HasServiceTarget() const {
  const Ref<NewCommonPointsQueue> queue = NewPointsQueue();
  return queue && queue->HasServiceTarget();
}

// Taps

void PublicServiceBuild::OnPress() { mouse_position_ = Input::PointerPosition(); }

void PublicServiceBuild::OnRelease() {
  if (Input::PointerCancelled() || GuideUI::PanelBlocksWorld() || LC_Helper::IsOverUIGameObject()) {
    return;
  }
  if (const Ref<MainUI> hud = MainUI::Instance(); hud && hud->IsGazeModel()) return;
  if (glm::distance(Input::PointerPosition(), mouse_position_) <= kTapSlack) {
    OpenPublicServiceUpdateUI();
  }
}

}  // namespace doorstep
