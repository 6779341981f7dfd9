/*
 * Runs the building of an amenity, from loading its saved pieces and stage to answering the queue,
 * the camera and the staff. InitPublicServiceBuild has to come first: it records the plot and the
 * ids, turns the saved furniture into pieces and applies the stage. Stage and capacity then choose
 * the template of the stations, which RefreshInteractiveObj swaps while keeping the selection.
 * Capacity also sets how many consume points are open and which place the camera follows. Festival
 * dress, sound volume and staff data are read from the same state.
 */
#include "facilities/public/public_service_build.h"

#include <algorithm>

#include "core/session/district_answers.h"
#include "events/festivals/festival_manager.h"
#include "events/missions/mission_manager.h"
#include "facilities/panels/public_service_update_ui.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/queue/fishing_furniture_info.h"
#include "facilities/staff/staff_state_data.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "rooms/furniture/furniture_item_base.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "save/scene/facilities.h"
#include "save/values/settings.h"
#include "tables/common_queue_employee.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"

namespace doorstep {
namespace {

// The end of work given to staff whose row sets no full pair of hours, beside a beginning of 0.
constexpr int kAllDay = 2400;

// The stations' template of each kind, by stage and capacity; none for the fishing wharf, whose
// own template brings them.
std::string StationsPath(EPublicServiceType type, int stage, int capacity) {
  using enum EPublicServiceType;
  // The stage is fixed at 1 in the name, so only capacity picks the template: SquareDance with
  // capacity 4 gives "Prefabs/PublicService/SquareSlot_1_4" at any stage.
  const auto same_at_every_stage = [&](std::string_view name) {
    return Format("Prefabs/PublicService/{0}_1_{1}", name, capacity);
  };
  // The stage in the name counts from 1, and the caller has already added the 1: a Gym at stage
  // index 1 with capacity 4 gives "Prefabs/PublicService/GymSlot_2_4".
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
    // An empty path tells RefreshInteractiveObj to instantiate nothing. A new kind that has
    // stations needs its own case here.
    default:
      return {};
  }
}

// An index outside the list falls back to the first entry, so with three entries both 5 and -1
// give entry 0. Only an empty list gives null.
template <class List>
Ref<Object> AtOrFirst(const List& list, int idx) {
  if (list.empty()) return nullptr;
  return idx >= 0 && idx < std::ssize(list) ? list[idx] : list[0];
}

}  // namespace

REGISTER_COMPONENT(PublicServiceBuild);

// Unlinked emitters are left out, so callers may use each entry without a null check. The list is
// built anew on each call.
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
  // Set ahead of the row check, because SavedStage, ConsumeIds and GetInteractionRegularList look
  // their data up by venue_id_, and the update panel and the staff data need the plot.
  owner_slot_ = slot;
  venue_id_ = public_service_id;
  const PublicServiceRow row = template_public_service_id_ > 0
                                   ? PublicServiceReps().GetByPK(template_public_service_id_)
                                   : PublicServiceRow();
  // Without a row the building keeps its default kind, and it gets no pieces, no volume listener
  // and no queue.
  if (!row) {
    LogError("public service 为null， 是不应该的： {}", *template_public_service_id_);
    return;
  }
  // The kind must be known before the pieces and the stage are applied, since the stations'
  // template is chosen by it.
  cur_public_service_type_ = row.PSType();
  const std::string saved =
      CommonSceneData::GetPublicServiceFurnitureInfo(template_public_service_id_);
  std::vector<int> ids;
  // The text "null" marks an amenity whose furniture was never saved or was reset, and it gets the
  // row's starting list. Any other text is a list of ids parted by '|', such as "12|15".
  if (saved == "null") {
    ids.assign(row.FurnitureList().begin(), row.FurnitureList().end());
  } else {
    ids = SplitValidInts(saved, '|');
  }
  RefreshPublicServiceAbilityData(ids);
  SetPublicServiceStage(CommonSceneData::GetPublicServiceStageInfo(template_public_service_id_));
  SetRenterQueueVisibleState(false, false);
  // Applies the present volume once. The listener added next handles only later changes.
  OnSoundVolChange();
  VolumesChanged().Add(this, &PublicServiceBuild::OnSoundVolChange);
  // Follows the stage, so that a building placed during a festival shows the dress of its saved
  // stage and not of the first one.
  SetPublicServiceFestivalState(FestivalManager::bFestivalTime());
  InitNewQueueInfo();
}

void PublicServiceBuild::RefreshPublicServiceAbilityData(
    const std::vector<int>& furniture_id_list) {
  // The pieces are taken in before the looks are shown, because the looks depend on the capacity
  // that the pieces give.
  TakePieces(furniture_id_list);
  ShowLooks();
}

// Turns a furniture id into the form that the shared venue code works with. An id of 0 or less, or
// one without a row, gives no piece.
std::optional<VenuePiece> PublicServiceBuild::PieceOf(int furniture_id) const {
  const PublicServiceFurnitureRow piece = furniture_id > 0
                                              ? PublicServiceFurnitureReps().GetByPK(furniture_id)
                                              : PublicServiceFurnitureRow();
  if (!piece) return std::nullopt;
  return VenuePiece{.upgrade_type = piece.ServiceUpgradeType(),
                    .level = piece.Level(),
                    .server_time = piece.ServerTime(),
                    .queue_count = piece.QueueCount(),
                    .capacity = piece.Capacity()};
}

int PublicServiceBuild::SavedStage() const {
  return CommonSceneData::GetPublicServiceStageInfo(venue_id_);
}

std::vector<int> PublicServiceBuild::ConsumeIds() const {
  const PublicServiceRow row = PublicServiceReps().GetByPK(venue_id_);
  if (!row) return {};
  const FieldList<int> list = row.ConsumeList();
  return {list.begin(), list.end()};
}

void PublicServiceBuild::RefreshInteractiveObj() {
  // Read before the old stations are destroyed, because the new ones start unselected. The preview
  // is put back further down.
  const bool selected = cur_interactive_item_base_ && cur_interactive_item_base_->IsSelected();
  // The wharf is spared because its item belongs to the building's own template and could not be
  // made again from a path.
  if (cur_interactive_obj_ && cur_public_service_type_ != EPublicServiceType::FishingWharf) {
    cur_interactive_obj_->Destroy();
    cur_interactive_obj_ = nullptr;
    cur_interactive_item_base_ = nullptr;
  }
  // Stage() counts from 0 and the template names from 1.
  const std::string path = StationsPath(cur_public_service_type_, Stage() + 1, capacity_);
  if (!path.empty() && inter_active_trans_) {
    if (const Template stations = Template::Find(path)) {
      cur_interactive_obj_ = stations.Instantiate(inter_active_trans_);
      // Puts the stations exactly on their parent, whatever offset or turn the template was saved
      // with.
      cur_interactive_obj_->SetLocalPosition(Vec2(0));
      cur_interactive_obj_->SetLocalRotation(0);
      cur_interactive_item_base_ = cur_interactive_obj_->Get<FurnitureItemBase>();
      if (cur_interactive_item_base_) cur_interactive_item_base_->Init(this);
    }
  }
  // Looked up once: on later refreshes the item is already set and this step is skipped.
  if (!cur_interactive_item_base_ && cur_public_service_type_ == EPublicServiceType::FishingWharf &&
      inter_active_trans_) {
    // The wharf's own template brings its boats, and keeps them as it grows.
    cur_interactive_item_base_ = inter_active_trans_->GetInChildren<FishingFurnitureInfo>(true);
    if (cur_interactive_item_base_) cur_interactive_item_base_->Init(this);
  }
  if (selected) RefreshPreviewState(true);
  // The cast gives null for other kinds of stations, so only the wharf's boats are updated in
  // place. They take the stage counted from 0, unlike the template names.
  if (const Ref<FishingFurnitureInfo> boats =
          cur_interactive_item_base_.As<FishingFurnitureInfo>()) {
    boats->Refresh(Stage(), capacity_);
  }
}

void PublicServiceBuild::RefreshPreviewState(bool preview) {
  if (!cur_interactive_item_base_) return;
  preview ? cur_interactive_item_base_->SetSelectedState()
          : cur_interactive_item_base_->ResetOriMat();
}

void PublicServiceBuild::SetPublicServiceFestivalState(bool state) {
  // The festival object is optional, and a building without one has nothing to dress.
  const Ref<Object> festival = FestivalObj();
  if (!festival) return;
  festival->SetActive(state);
  ShowFestivalStage();
}

void PublicServiceBuild::ShowFestivalStage() const {
  // Exactly the entry whose index equals the stage is shown: at stage 1 of three entries, the
  // second is on and the others are off. A stage beyond the list turns them all off.
  for (int i = 0; i < std::ssize(festival_stage_list_); ++i) {
    if (festival_stage_list_[i]) festival_stage_list_[i]->SetActive(i == Stage());
  }
}

// Points 0 to capacity - 1 are open, so the index capacity_ names the first point that is still
// closed. With capacity 3 it is the fourth point, and with no point left the result is null.
Ref<Object> PublicServiceBuild::GetCameraFollowConsumePointTrans() const {
  const std::vector<Ref<Object>>& points = ConsumePointList();
  return capacity_ >= 0 && capacity_ < std::ssize(points) ? points[capacity_] : nullptr;
}

Ref<Object> PublicServiceBuild::GetCameraFollowInteractiveTrans() const {
  // With the new queue the places are consume points. Otherwise they come from the linked service
  // list, by the same rule of the first place past the capacity.
  if (use_new_queue_) return GetCameraFollowConsumePointTrans();
  return capacity_ >= 0 && capacity_ < std::ssize(service_trans_list_)
             ? service_trans_list_[capacity_]
             : nullptr;
}

Ref<Object> PublicServiceBuild::GetServiceTrans(int idx) const {
  return AtOrFirst(service_trans_list_, idx);
}

void PublicServiceBuild::OnSoundVolChange() { Set3DMusicVol(GameDataManager::SoundVolumes()); }

void PublicServiceBuild::Set3DMusicVol(float volume) {
  for (const Ref<AudioEmitter>& emitter : SoundEmitters()) emitter->SetVolume(volume);
}

// Switches the emitter objects on or off, whereas the manager's Set3dMusicPlayState plays or stops
// them.
void PublicServiceBuild::Set3DMusicState(bool play) {
  for (const Ref<AudioEmitter>& emitter : SoundEmitters()) emitter->SetActive(play);
}

void PublicServiceBuild::PowerSystemChange(bool has_power) {
  if (mask_light_) mask_light_->SetActive(has_power);
}

void PublicServiceBuild::OpenPublicServiceUpdateUI() {
  PublicServiceUpdateUI::Instance()->InitUI(owner_slot_, this);
}

// Undoes what the panel may have left on the building: the visible queue, the next queue's
// animation and the selected look of the stations.
void PublicServiceBuild::OnClosePublicServiceUpdateUI() {
  SetRenterQueueVisibleState(false, false);
  SetNextQueueAnimVisible(false);
  RefreshPreviewState(false);
}

// Staff

void PublicServiceBuild::SetStaffData(StaffStateData& staff) const {
  if (owner_slot_) staff.StaffHomePos = owner_slot_->EmployeeHomeTrans()->Position();
  // Order matters here: the opening position uses the index the staff data arrived with, while the
  // work position below uses the index just replaced by the employee count. Moving the index
  // change up would alter the opening position.
  staff.FacilityOpenPos = GetEmployeeWorkPos(staff.EmployeeId, staff.StaffIndex());
  staff.SetStaffIndex(GetEmployeeCount(staff.EmployeeId));
  staff.SetStaffWorkPos(GetEmployeeWorkPos(staff.EmployeeId, staff.StaffIndex()));
  const CommonQueueEmployeeRow row = staff.EmployeeId > 0
                                         ? CommonQueueEmployeeReps().GetByPK(staff.EmployeeId)
                                         : CommonQueueEmployeeRow();
  // Both hours must be above 0 to count. A row with a beginning of 0 and an end of 1800 therefore
  // gives the whole day, 0 to 2400.
  if (row && row.WorkBeginTime() > 0 && row.WorkEndTime() > 0) {
    staff.WorkBeginTime = row.WorkBeginTime();
    staff.WorkEndTime = row.WorkEndTime();
  } else {
    staff.WorkBeginTime = 0;
    staff.WorkEndTime = kAllDay;
  }
}

// The queue's questions

std::vector<int> PublicServiceBuild::GetInteractionRegularList() const {
  const PublicServiceRow row =
      venue_id_ > 0 ? PublicServiceReps().GetByPK(venue_id_) : PublicServiceRow();
  if (!row) return {};
  const FieldList<int> list = row.InteractionRegularList();
  return {list.begin(), list.end()};
}

void PublicServiceBuild::ShowServiceTalking(Ref<RenterStateData> role) {
  if (const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance()) {
    talk->ShowPublicServingTalking(role, this);
  }
}

void PublicServiceBuild::NotifyReceptionMission() const {
  if (const auto missions = MissionManager::Instance()) {
    // Missions are told the kind of amenity, not its id.
    missions->NotifyPublicReceptionMission(static_cast<int>(cur_public_service_type_));
  }
}

float PublicServiceBuild::GetQueueInteractionTime(int /*update_type*/) const {
  // The table's time is in hundredths: a total of 250 gives 2.5. The type of update makes no
  // difference here.
  return static_cast<float>(ServerTime()) * 0.01f;
}

}  // namespace doorstep
