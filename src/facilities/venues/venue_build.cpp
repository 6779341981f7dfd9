/*
 * Keeps what venues have in common: the figures summed from their pieces, the stage on show, the
 * consume points and queue, the staff by row, and the markers of the queue places. TakePieces sets
 * queue_count_, which decides the places shown, the marker that pulses and the place the camera
 * goes to. InitNewQueueInfo ties the points and the queue to the venue. Details such as what a
 * piece gives, what follows a stage change and which panel a tap opens come from calls that are
 * not defined here.
 */
#include "facilities/venues/venue_build.h"

#include "city/power/power_system_manager.h"

#include <algorithm>

#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "facilities/level_look.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/points/consume_point_group.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/staff/employee_manager.h"
#include "facilities/staff/staff_state_data.h"
#include "platform/animation/tween.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"

namespace doorstep {
namespace {

// Opaque, so setting it also undoes a fade that was stopped halfway.
constexpr Color kMarkerColor{154 / 255.f, 253 / 255.f, 204 / 255.f, 1};

// Gives 0 for a missing key, so the getters below answer 0 where the venue has no piece of that
// type.
int Lookup(const std::map<int, int>& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

}  // namespace

void VenueBuild::Load(const Attributes& attributes) {
  employee_work_trans_list_ = LoadWorkPlaces(attributes, GetObject());
}

// Builds the renderer list in step with the places, one entry each, null where a place has no
// sprite. Other methods use one index for both lists.
void VenueBuild::OnCreate() {
  for (const Ref<Object>& place : renter_queue_trans_list_) {
    renter_queue_renderer_list_.push_back(place->GetInChildren<SpriteRenderer>(true));
  }
  if (collider_) {
    collider_->pressed.Add(this, &VenueBuild::OnPress);
    collider_->released.Add(this, &VenueBuild::OnRelease);
  }
}

void VenueBuild::OnEnable() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->RegisterElectricStateChangeHandle(this, &VenueBuild::PowerSystemChange);
  }
}

void VenueBuild::OnDisable() {
  // The power system may already be gone when the venue is disabled.
  if (!PowerSystemManager::IsNullInstance()) {
    PowerSystemManager::Instance()->UnRegisterElectricStateChangeHandle(this);
  }
}

// Pieces and stages

void VenueBuild::TakePieces(const std::vector<int>& furniture_id_list) {
  furniture_type_level_dic_.clear();
  furniture_type_furniture_id_dic_.clear();
  furniture_type_server_time_dic_.clear();
  coin_per_person_ = capacity_ = server_time_ = queue_count_ = 0;
  for (const int id : furniture_id_list) {
    const std::optional<VenuePiece> piece = PieceOf(id);
    if (!piece) continue;
    coin_per_person_ += piece->coin_per_person;
    capacity_ += piece->capacity;
    server_time_ += piece->server_time;
    queue_count_ += piece->queue_count;
    // The first piece of a type stays, so the order of the id list matters here.
    if (furniture_type_level_dic_.contains(piece->upgrade_type)) continue;
    furniture_type_level_dic_[piece->upgrade_type] = piece->level;
    furniture_type_furniture_id_dic_[piece->upgrade_type] = id;
    furniture_type_server_time_dic_[piece->upgrade_type] = piece->server_time;
  }
  for (int i = 0; i < std::ssize(renter_queue_trans_list_); ++i) {
    renter_queue_trans_list_[i]->SetActive(i < queue_count_);
    if (const Ref<SpriteRenderer>& marker = renter_queue_renderer_list_[i]) {
      // A pulse still running would go on changing the colour set on the next line.
      Tweens::Kill(marker);
      marker->SetColor(kMarkerColor);
    }
  }
}

// An index outside the list hides every stage object. The looks come last, as they depend on
// stage_.
void VenueBuild::SetStage(int stage_index) {
  stage_ = stage_index;
  for (int i = 0; i < std::ssize(stage_list_); ++i) stage_list_[i]->SetActive(i == stage_index);
  OnStageShown();
  ShowLooks();
}

void VenueBuild::ShowLooks() const {
  // Stages count from 0 here and from 1 in the looks, so stage 0 is shown as 1.
  LevelLook::Show(GetObject(), stage_ + 1, furniture_type_level_dic_);
}

int VenueBuild::GetFurnitureIdByUpdateType(int update_type) const {
  return Lookup(furniture_type_furniture_id_dic_, update_type);
}

int VenueBuild::GetFurnitureLevelByUpdateType(int update_type) const {
  return Lookup(furniture_type_level_dic_, update_type);
}

int VenueBuild::ServerTimeOf(int update_type) const {
  return Lookup(furniture_type_server_time_dic_, update_type);
}

// An index out of range falls back on the first place. Null only if there are no places or the
// chosen one is itself empty.
Ref<Object> VenueBuild::GetRndEventServiceTrans(int idx) const {
  if (event_trans_list_.empty()) return nullptr;
  return idx >= 0 && idx < std::ssize(event_trans_list_) ? event_trans_list_[idx]
                                                         : event_trans_list_[0];
}

// The queue

void VenueBuild::InitNewQueueInfo() {
  // The points get their owner before they are grouped, and the queue is started last, when points
  // and groups are ready.
  const std::vector<Ref<ConsumePointBase>> points = GetConsumePointList();
  for (const Ref<ConsumePointBase>& point : points) point->InitQueueInfo(this);
  OnPointsOwned();
  ConsumePointGroupManager::Instance()->InitConsumePointGroup(points);
  if (const Ref<NewCommonPointsQueue> queue = NewPointsQueue()) queue->Init(this);
}

void VenueBuild::DispatchPointsChanged() const {
  // A venue without an id yet announces nothing.
  if (venue_id_ <= 0) return;
  for (const int id : ConsumeIds())
    DispatchQueueEvent(ConsumePointChangeEvent{.ConsumePointId = id});
}

Ref<NewCommonPointsQueue> VenueBuild::NewPointsQueue() const { return Get<NewCommonPointsQueue>(); }

// Keeps the list between calls and builds it again if it is empty, its size differs from the
// source list or one of its points has become null.
std::vector<Ref<ConsumePointBase>> VenueBuild::GetConsumePointList() const {
  const bool kept = !points_.empty() && points_.size() == consume_point_list_.size() &&
                    std::ranges::all_of(points_, [](const auto& point) { return bool(point); });
  if (!kept) points_ = ConsumePointsIn(consume_point_list_);
  return points_;
}

bool VenueBuild::HasServiceTarget() const {
  const Ref<NewCommonPointsQueue> queue = NewPointsQueue();
  return queue && queue->HasServiceTarget();
}

// Staff

void VenueBuild::SetEmployeeForNewQueue(Ref<StaffStateData> staff, int employee_id) {
  // New staff go to the end of their row's list, which TakeNewestStaff relies on.
  staff_info_dic_[employee_id].push_back(staff);
}

Ref<IQueueStaff> VenueBuild::GetEmployeeByIdx(int cfg_id, int idx) const {
  return StaffAt(staff_info_dic_, cfg_id, idx);
}

std::vector<Ref<StaffStateData>> VenueBuild::AllStaff() const {
  return AllStaffIn(staff_info_dic_);
}

void VenueBuild::RemoveAllStaff() {
  // Goes over a separate list, then clears the map so that it holds no destroyed staff.
  for (const Ref<StaffStateData>& staff : AllStaff()) staff->DestroyObject();
  staff_info_dic_.clear();
}

// Taking from the back leaves the positions of the others unchanged. The worker is only taken off
// the list, and what becomes of it is up to the caller. Null if the row has nobody.
Ref<StaffStateData> VenueBuild::TakeNewestStaff(int employee_id) {
  const auto found = staff_info_dic_.find(employee_id);
  if (found == staff_info_dic_.end() || found->second.empty()) return nullptr;
  const Ref<StaffStateData> staff = found->second.back();
  found->second.pop_back();
  return staff;
}

Vec2 VenueBuild::WorkPosition(int employee_id, int idx) const {
  return WorkPlacePosition(employee_work_trans_list_, employee_id, idx);
}

int VenueBuild::GetHiredEmployeeCount(int cfg_id) const {
  // Counts by the saved stage, which need not be the one on show in stage_.
  return EmployeeManager::GetHiredEmployeeCount(venue_id_, cfg_id, SavedStage());
}

// The queue's markers

void VenueBuild::SetRenterQueueVisibleState(bool show_queue, bool show_next) {
  renter_queue_parent_obj_->SetActive(show_queue);
  // Hiding the queue also stops the pulse, whatever show_next says.
  SetNextQueueAnimVisible(show_queue && show_next);
}

// Handles the first place not yet open. With 3 places open, indexes 0 to 2 are in use and index 3
// pulses. Once all are open there is none left, and the call does nothing.
void VenueBuild::SetNextQueueAnimVisible(bool show) {
  if (queue_count_ >= std::ssize(renter_queue_trans_list_)) return;
  renter_queue_trans_list_[queue_count_]->SetActive(show);
  const Ref<SpriteRenderer>& marker = renter_queue_renderer_list_[queue_count_];
  if (!marker) return;
  marker->SetColor(kMarkerColor);
  // Ends the earlier pulse, so that repeated calls do not stack endless tweens on one marker.
  Tweens::Kill(marker);
  if (show) Tweens::Fade(marker, 0.3f, 0.75f).SetDelay(0.2f).SetLoops(-1, LoopType::kYoyo);
}

// Gives the next place to open, or the last one when all are open. A negative count is treated as
// 0.
Ref<Object> VenueBuild::GetCameraFollowQueue() const {
  if (renter_queue_trans_list_.empty()) return nullptr;
  return queue_count_ < std::ssize(renter_queue_trans_list_)
             ? renter_queue_trans_list_[std::max(queue_count_, 0)]
             : renter_queue_trans_list_.back();
}

// Taps

void VenueBuild::OnPress() { mouse_position_ = Input::PointerPosition(); }

// Opens the panel only for a tap on the world itself. A pointer that has moved further than the
// slack since OnPress counts as a drag.
void VenueBuild::OnRelease() {
  if (Input::PointerCancelled() || PanelBlocksWorld() || LC_Helper::IsOverUIGameObject()) {
    return;
  }
  if (InGazeMode()) return;
  if (glm::distance(Input::PointerPosition(), mouse_position_) <= Input::kWorldTapSlack)
    OpenPanel();
}

}  // namespace doorstep
