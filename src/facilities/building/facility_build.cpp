#include "facilities/building/facility_build.h"

#include <algorithm>

#include "core/language/tr.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "events/missions/mission_manager.h"
#include "facilities/building/build_staff.h"
#include "facilities/level_look.h"
#include "facilities/panels/facility_update_ui.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/points/consume_point_group.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "facilities/staff/staff_state_data.h"
#include "facilities/upgrade_types.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "rooms/landlord/landlord_talking_manager.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "save/scene/facilities.h"
#include "save/values/game.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"

namespace doorstep {
namespace {

constexpr float kTapSlack = 20;  // Pixels.
constexpr Color kMarkerColor{154 / 255.f, 253 / 255.f, 204 / 255.f, 1};

FacilityFurnitureRow Piece(int id) {
  return id > 0 ? FacilityFurnitureReps().GetByPK(id) : FacilityFurnitureRow();
}

CommonQueueEmployeeRow StaffRow(int id) {
  return id > 0 ? CommonQueueEmployeeReps().GetByPK(id) : CommonQueueEmployeeRow();
}

template <class Map>
int Lookup(const Map& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

}  // namespace

REGISTER_COMPONENT(FacilityBuild);

void FacilityBuild::Load(const Attributes& attributes) {
  employee_work_trans_list_ = LoadWorkPlaces(attributes, GetObject());
}

void FacilityBuild::OnCreate() {
  for (const Ref<Object>& place : renter_queue_trans_list_) {
    renter_queue_renderer_list_.push_back(place->GetInChildren<SpriteRenderer>(true));
  }
  if (collider_) {
    collider_->pressed.Add(this, &FacilityBuild::OnPress);
    collider_->released.Add(this, &FacilityBuild::OnRelease);
  }
  // TODO(PowerSystemManager): RegisterElectricStateChangeHandle(PowerSystemChange) when started,
  // and UnRegister when disabled.
}

// Setting up

void FacilityBuild::InitBuild(Ref<FacilitySlot> slot, int facility_id) {
  owner_slot_ = slot;
  facility_id_ = facility_id;
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  if (registry) registry->InitStageData(facility_id);
  const FacilityRow facility =
      facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
  if (!facility) {
    LogError("facility 为null， 是不应该的： {}", facility_id);
    return;
  }
  const std::vector<std::string> hours = Split(facility.BusinessTime(), ' ');
  open_time_ = hours.size() == 2 ? TryParseInt(hours[0]).value_or(0) : 0;
  close_time_ = hours.size() == 2 ? TryParseInt(hours[1]).value_or(0) : 0;
  if (hours.size() != 2) LogError("facility {} has no opening hours", facility_id);
  open_time_for_seconds_ = MinutesOfDay(open_time_);
  close_time_for_seconds_ = MinutesOfDay(close_time_);
  cur_facility_type_ = facility.FType();

  std::vector<int> ids = LoadFurnitureList();
  const bool changed =
      ids.size() != static_cast<size_t>(facility.FurnitureList().size()) ||
      CommonSceneData::GetFacilityFurnitureInfo(facility_id) != FurnitureListText(ids);
  if (changed && registry) registry->SaveFacilityFurnitureInfo(ids, facility_id);

  const int stage = registry ? registry->CorrectFacilityStage(facility_id, ids)
                             : CommonSceneData::GetFacilityStageInfo(facility_id);
  if (stage != CommonSceneData::GetFacilityStageInfo(facility_id)) {
    CommonSceneData::SaveFacilityStageInfo(facility_id, stage);
  }
  RefreshFacilityAbilityData(ids);
  // TODO(LeaderDisplaySystem): SpawnLeader(this).
  RefreshFacilityShowState(
      NoEmployeeStateNew() ? eFacilityShowStateType::NoEmployee : GetFacilityOpenTimeState(),
      false);
  SetRenterQueueVisibleState(false, false);
  SetFacilityStage(stage);
  SetFacilityFestivalState(false);  // TODO(FestivalManager): bFestivalTime.
  if (slot && slot->AutoLayer()) SetRenderLayer(slot->GetBuildingLayer());
  InitNewQueueInfo();
  if (leader_vfx_obj_) leader_vfx_obj_->SetActive(false);
}

// The saved pieces, with the first of every chain that the list lacks. An id that no row knows is
// dropped, since nothing would tell what kind of piece it stood for.
std::vector<int> FacilityBuild::LoadFurnitureList() const {
  const FacilityRow facility = FacilityReps().GetByPK(facility_id_);
  std::vector<int> ids;
  std::vector<int> seen_types;
  const std::string saved = CommonSceneData::GetFacilityFurnitureInfo(facility_id_);
  if (saved != "null") {
    for (const int id : SplitValidInts(saved, '|')) {
      const FacilityFurnitureRow piece = Piece(id);
      if (!piece) continue;
      ids.push_back(id);
      if (std::ranges::find(seen_types, piece.FacilityUpgradeType()) == seen_types.end()) {
        seen_types.push_back(piece.FacilityUpgradeType());
      }
    }
  }
  for (const int id : facility.FurnitureList()) {
    const FacilityFurnitureRow piece = Piece(id);
    if (!piece || std::ranges::find(seen_types, piece.FacilityUpgradeType()) != seen_types.end()) {
      continue;
    }
    ids.push_back(id);
    seen_types.push_back(piece.FacilityUpgradeType());
  }
  return ids;
}

void FacilityBuild::RefreshFacilityAbilityData(const std::vector<int>& furniture_id_list) {
  newest_furniture_id_list_ = furniture_id_list;
  furniture_type_level_dic_.clear();
  furniture_type_furniture_id_dic_.clear();
  furniture_type_server_time_dic_.clear();
  coin_per_person_ = server_time_ = queue_count_ = 0;
  for (const int id : furniture_id_list) {
    const FacilityFurnitureRow piece = Piece(id);
    if (!piece) continue;
    coin_per_person_ += piece.CoinPerPeson();
    server_time_ += piece.ServerTime();
    queue_count_ += piece.QueueCount();
    const int type = piece.FacilityUpgradeType();
    if (furniture_type_level_dic_.contains(type)) continue;
    furniture_type_level_dic_[type] = piece.Level();
    furniture_type_furniture_id_dic_[type] = id;
    furniture_type_server_time_dic_[type] = piece.ServerTime();
  }
  for (int i = 0; i < std::ssize(renter_queue_trans_list_); ++i) {
    renter_queue_trans_list_[i]->SetActive(i < queue_count_);
    if (const Ref<SpriteRenderer>& marker = renter_queue_renderer_list_[i]) {
      Tweens::Kill(marker);
      marker->SetColor(kMarkerColor);
    }
  }
  for (int i = 0; i < std::ssize(seat_objs_); ++i) seat_objs_[i]->SetActive(i < queue_count_);
  if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
    build_progress_ = static_cast<float>(
        registry->GetFacilityBuildProgress(facility_id_, newest_furniture_id_list_));
  }
  ShowLooks();
}

void FacilityBuild::ShowLooks() const {
  LevelLook::Show(GetObject(), stage_ + 1, furniture_type_level_dic_);
}

void FacilityBuild::InitNewQueueInfo() {
  const std::vector<Ref<ConsumePointBase>> points = GetConsumePointList();
  for (const Ref<ConsumePointBase>& point : points) point->InitQueueInfo(this);
  ConsumePointGroupManager::Instance()->InitConsumePointGroup(points);
  if (const Ref<NewCommonPointsQueue> queue = NewPointsQueue()) queue->Init(this);
}

Ref<NewCommonPointsQueue> FacilityBuild::NewPointsQueue() const {
  return Get<NewCommonPointsQueue>();
}

std::vector<Ref<ConsumePointBase>> FacilityBuild::GetConsumePointList() const {
  return ConsumePointsIn(consume_point_list_);
}

void FacilityBuild::OnFacilityStageUpgrade(int stage_index) {
  if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
    build_progress_ = static_cast<float>(
        registry->GetFacilityBuildProgress(facility_id_, newest_furniture_id_list_));
  }
  SetFacilityStage(stage_index);
  if (const FacilityRow facility = FacilityReps().GetByPK(facility_id_);
      facility && facility_id_ > 0) {
    for (const int id : facility.ConsumeList()) {
      DispatchQueueEvent(ConsumePointChangeEvent{.ConsumePointId = id});
    }
  }
  if (const Ref<EmployeeManager> staff = EmployeeManager::Instance()) {
    staff->OnFacilityStageChanged(facility_id_, stage_index);
  }
}

void FacilityBuild::SetFacilityStage(int stage_index) {
  stage_ = stage_index;
  for (int i = 0; i < std::ssize(stage_list_); ++i) stage_list_[i]->SetActive(i == stage_index);
  ShowLooks();
}

bool FacilityBuild::HasNextFacilityStage(int next_stage_index) const {
  return next_stage_index < std::ssize(stage_list_);
}

void FacilityBuild::SetFacilityFestivalState(bool state) {
  if (festival_obj_) festival_obj_->SetActive(state);
  RefreshAllStaffSkin();
}

void FacilityBuild::RefreshAllStaffSkin() {
  for (const Ref<StaffStateData>& staff : AllStaff()) staff->RefreshStaffSkin();
}

void FacilityBuild::SetRenderLayer(BuildingLayer layer) {
  const std::string name(EnumName(layer));
  for (const Ref<SpriteRenderer>& sprite : GetObject().GetAllInChildren<SpriteRenderer>(true)) {
    if (sprite->GetObject().Tag() != "NoLight") sprite->SetSortingLayer(name);
  }
}

void FacilityBuild::OnDestroyBuild() {
  if (const Ref<NewCommonPointsQueue> queue = NewPointsQueue()) queue->DismissAllRoles();
}

void FacilityBuild::RemoveAllStaff() {
  for (const Ref<StaffStateData>& staff : AllStaff()) staff->DestroyObject();
  staff_info_dic_.clear();
}

std::string FacilityBuild::GetFacilityName() const {
  return FacilityManager::GetFacilityName(facility_id_);
}

int FacilityBuild::GetFurnitureIdByUpdateType(int update_type) const {
  return Lookup(furniture_type_furniture_id_dic_, update_type);
}

int FacilityBuild::GetFurnitureLevelByUpdateType(int update_type) const {
  return Lookup(furniture_type_level_dic_, update_type);
}

Ref<Object> FacilityBuild::GetRndEventServiceTrans(int idx) const {
  if (event_trans_list_.empty()) return nullptr;
  return idx >= 0 && idx < std::ssize(event_trans_list_) ? event_trans_list_[idx]
                                                         : event_trans_list_[0];
}

// Opening hours and what the shop shows

bool FacilityBuild::IsFacilityInOpenTime() const {
  const int64_t now = TimeManager::Instance().GetCurrentTimeForSeconds();
  return open_time_for_seconds_ <= now && now <= close_time_for_seconds_;
}

eFacilityShowStateType FacilityBuild::GetFacilityOpenTimeState() const {
  return IsFacilityInOpenTime() ? eFacilityShowStateType::OpenTime
                                : eFacilityShowStateType::CloseTime;
}

bool FacilityBuild::NoEmployeeStateNew() const {
  const FacilityRow facility = FacilityReps().GetByPK(facility_id_);
  if (!facility || facility_id_ <= 0) return false;
  for (const int id : facility.EmployeeList()) {
    const CommonQueueEmployeeRow row = StaffRow(id);
    if (row && row.NeedUnlock() == 1 && GetHiredEmployeeCount(id) == 0) return true;
  }
  for (const int id : facility.ConsumeList()) {
    if (GetConsumeOpenCount(id) == 0) return true;
  }
  return false;
}

void FacilityBuild::OnUpdate() {
  if (GameDataManager::DoubleSpeedForChangeScene() || facility_id_ <= 0) return;
  if (cur_show_state_ == eFacilityShowStateType::NoEmployee) {
    if (const Ref<LandlordTalkingManager> landlord = LandlordTalkingManager::Instance()) {
      landlord->AddNoWorkerTalking(facility_id_);
    }
  }
  if (!NoEmployeeStateNew()) RefreshFacilityShowState(GetFacilityOpenTimeState(), false);
}

void FacilityBuild::RefreshFacilityShowState(eFacilityShowStateType target_type,
                                             bool update_ui_showing) {
  if (target_type != cur_show_state_) {
    cur_show_state_ = target_type;
    // TODO(LeaderDisplaySystem): on OpenTime, TriggerSpeakByFacility and
    // TriggerAnimationByFacility with "shangban"; then SetBuffState.
  }
  using enum eFacilityShowStateType;
  const bool has_power = !GameManager::Instance() || GameManager::Instance()->HasPower();
  if (facility_close_state_) {
    facility_close_state_->SetActive(target_type == NoEmployee && !update_ui_showing);
  }
  if (facility_close_light_state_) {
    facility_close_light_state_->SetActive(target_type == OpenTime || update_ui_showing ? !has_power
                                                                                        : true);
  }
  if (facility_name_board_open_) facility_name_board_open_->SetActive(target_type == OpenTime);
  if (facility_name_board_close_) facility_name_board_close_->SetActive(target_type == CloseTime);
  ChangeNoEmployeeState(target_type == NoEmployee);
}

void FacilityBuild::ChangeNoEmployeeState(bool on) {
  if (facility_no_employee_state_) facility_no_employee_state_->SetActive(on);
}

void FacilityBuild::PowerSystemChange(bool /*has_power*/) {
  RefreshFacilityShowState(cur_show_state_, !FacilityUpdateUI::InstanceIsNull());
}

void FacilityBuild::OpenUpdateFacilityUI() {
  RefreshFacilityShowState(cur_show_state_, true);
  FacilityUpdateUI::Instance()->InitUI(owner_slot_, this, false);
}

void FacilityBuild::OnCloseFacilityUpdateUI() {
  RefreshFacilityShowState(cur_show_state_, false);
  SetRenterQueueVisibleState(false, false);
  SetNextQueueAnimVisible(false);
}

// Staff, pay and costs

void FacilityBuild::SetEmployeeForNewQueue(Ref<StaffStateData> staff, int employee_id) {
  staff_info_dic_[employee_id].push_back(staff);
}

int FacilityBuild::GetEmployeeCountNew(int employee_id) const {
  if (employee_id == -1) {
    const FacilityRow facility = FacilityReps().GetByPK(facility_id_);
    for (const int id : facility ? facility.EmployeeList() : FieldList<int>()) {
      if (const CommonQueueEmployeeRow row = StaffRow(id); row && row.NeedUnlock() == 1) {
        employee_id = id;
        break;
      }
    }
    if (employee_id == -1) return -1;
  }
  return StaffCount(staff_info_dic_, employee_id);
}

int FacilityBuild::GetEmployeeCount(int interaction_idx) const {
  return interaction_idx == -1 ? GetEmployeeCountNew(-1) : 0;
}

Ref<IQueueStaff> FacilityBuild::GetEmployeeByIdx(int cfg_id, int idx) const {
  return StaffAt(staff_info_dic_, cfg_id, idx);
}

Ref<StaffStateData> FacilityBuild::GetOneEmployeeNew(int employee_id) {
  const auto found = staff_info_dic_.find(employee_id);
  if (found == staff_info_dic_.end() || found->second.empty()) return nullptr;
  const Ref<StaffStateData> staff = found->second.back();
  found->second.pop_back();
  return staff;
}

Vec2 FacilityBuild::GetEmployeeWorkPosNew(int employee_id, int idx) const {
  return WorkPlacePosition(employee_work_trans_list_, employee_id, idx);
}

void FacilityBuild::SetStaffData(StaffStateData& staff) const {
  if (owner_slot_) {
    staff.StaffHomePos = owner_slot_->EmployeeHomeTrans()->Position();
    staff.FacilityOpenPos = owner_slot_->RenterEnterQueueTrans()->Position();
  }
  if (staff.NewQueue) {
    staff.SetStaffIndex(GetEmployeeCountNew(staff.EmployeeId));
    staff.SetStaffWorkPos(GetEmployeeWorkPosNew(staff.EmployeeId, staff.StaffIndex()));
  }
  const CommonQueueEmployeeRow row = StaffRow(staff.EmployeeId);
  if (row && row.WorkBeginTime() > 0 && row.WorkEndTime() > 0) {
    staff.WorkBeginTime = row.WorkBeginTime();
    staff.WorkEndTime = row.WorkEndTime();
  } else {
    staff.WorkBeginTime = open_time_;
    staff.WorkEndTime = close_time_;
  }
}

int FacilityBuild::GetHiredEmployeeCount(int cfg_id) const {
  return EmployeeManager::GetHiredEmployeeCount(
      facility_id_, cfg_id, CommonSceneData::GetFacilityStageInfo(facility_id_));
}

int FacilityBuild::GetConsumeOpenCount(int cfg_id) const {
  return ConsumeServiceManager::GetConsumeOpenCount(facility_id_, cfg_id);
}

float FacilityBuild::GetSalaryPayNew() const {
  float sum = 0;
  for (const auto& [id, staff] : staff_info_dic_) {
    const CommonQueueEmployeeRow row = StaffRow(id);
    if (!row) continue;
    const FieldList<int> salary = row.Salary();
    // A position that the table gives no wage costs nothing.
    for (int i = 0; i < std::ssize(staff) && i < salary.size(); ++i) {
      sum += static_cast<float>(salary[i]);
    }
  }
  return sum;
}

float FacilityBuild::GetMaintainPayNew() const {
  // Open points only, so also none below their stage.
  float sum = 0;
  for (const Ref<ConsumePointBase>& point : GetConsumePointList()) sum += point->GetMaintainPay();
  return sum;
}

std::vector<Ref<StaffStateData>> FacilityBuild::AllStaff() const {
  return AllStaffIn(staff_info_dic_);
}

// The queue's questions

int FacilityBuild::GetQueueOwnerStage() const {
  return CommonSceneData::GetFacilityStageInfo(facility_id_) + 1;
}

std::vector<int> FacilityBuild::GetInteractionRegularList() const {
  const FacilityRow facility = FacilityReps().GetByPK(facility_id_);
  if (!facility || facility_id_ <= 0) return {};
  const FieldList<int> list = facility.InteractionRegularList();
  return {list.begin(), list.end()};
}

void FacilityBuild::ShowCrowdedTalking() const {
  if (const Ref<LandlordTalkingManager> landlord = LandlordTalkingManager::Instance()) {
    landlord->AddFacilityCrowdedTalking(facility_id_);
  }
}

void FacilityBuild::ShowServiceTalking(Ref<RenterStateData> role) {
  if (const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance()) {
    talk->ShowFacilityServingTalking(role, cur_facility_type_);
  }
  // TODO(LeaderDisplaySystem): TriggerSpeakByFacility(jiesuan, facility id).
}

void FacilityBuild::NotifyReceptionMission() const {
  if (const auto missions = MissionManager::Instance()) {
    missions->NotifyReceptionMission(static_cast<int>(cur_facility_type_));
  }
}

float FacilityBuild::GetQueueInteractionTime(int update_type) const {
  const int time = Lookup(furniture_type_server_time_dic_, update_type);
  // TODO(LeaderBuffSystem): with a TimeReduce buff, GetBuffResult(facility, TimeReduce, time).
  return static_cast<float>(time) * 0.01f;
}

int FacilityBuild::GetConsumeGold() const {
  return coin_per_person_;  // TODO(LeaderBuffSystem): GetBuffResult(facility, IncomeAdd, it).
}

bool FacilityBuild::HasServiceTarget() const {
  const Ref<NewCommonPointsQueue> queue = NewPointsQueue();
  return queue && queue->HasServiceTarget();
}

void FacilityBuild::SetBuffVFX(bool is_show) {
  if (!leader_vfx_obj_) return;
  leader_vfx_obj_->SetActive(is_show);
  leader_is_working_ = is_show;
  // TODO(LeaderDisplaySystem): the mark under BuffParentTrans swaps the head for GetBuffIconName.
}

// The queue's markers

void FacilityBuild::SetRenterQueueVisibleState(bool show_queue, bool show_next) {
  renter_queue_parent_obj_->SetActive(show_queue);
  SetNextQueueAnimVisible(show_queue && show_next);
}

void FacilityBuild::SetNextQueueAnimVisible(bool show) {
  if (queue_count_ >= std::ssize(renter_queue_trans_list_)) return;
  renter_queue_trans_list_[queue_count_]->SetActive(show);
  const Ref<SpriteRenderer>& marker = renter_queue_renderer_list_[queue_count_];
  if (!marker) return;
  marker->SetColor(kMarkerColor);
  Tweens::Kill(marker);
  if (show) {
    Tweens::Fade(marker, 0.3f, 0.75f).SetDelay(0.2f).SetLoops(-1, LoopType::kYoyo);
  }
}

Ref<Object> FacilityBuild::GetCameraFollowQueue() const {
  if (renter_queue_trans_list_.empty()) return nullptr;
  const int index = std::clamp(queue_count_, 0, static_cast<int>(renter_queue_trans_list_.size()));
  return index < std::ssize(renter_queue_trans_list_) ? renter_queue_trans_list_[index]
                                                      : renter_queue_trans_list_[index - 1];
}

// Taps

void FacilityBuild::OnPress() { mouse_position_ = Input::PointerPosition(); }

void FacilityBuild::OnRelease() {
  if (Input::PointerCancelled() || GuideUI::PanelBlocksWorld() || LC_Helper::IsOverUIGameObject()) {
    return;
  }
  if (const Ref<MainUI> hud = MainUI::Instance(); hud && hud->IsGazeModel()) return;
  if (glm::distance(Input::PointerPosition(), mouse_position_) <= kTapSlack) OpenUpdateFacilityUI();
}

}  // namespace doorstep
