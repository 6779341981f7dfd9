/*
 * Runs a staff member's day and its look. SetStaffWorkQueue binds the owner, then Init writes the
 * day as three entries and subscribes DetermineStaffStoreNextAction to the clock. That check takes
 * the worker from Idle into the entry that fits the time and ends a state once its run time has
 * passed, while GoToNextState moves straight on when a walk arrives early. Each move sets
 * cur_staff_state_ and the entry's run times and fires the animator trigger that starts the
 * matching state class. The rest picks skins and clips by shop type and passes on questions about
 * the building to whichever owner is set.
 */
#include "facilities/staff/staff_state_data.h"

#include "config/enum_names.h"
#include "core/session/district_answers.h"
#include "core/session/time_data.h"
#include "core/session/time_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_update_ui.h"
#include "facilities/public/public_service_build.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/staff_states.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/random.h"
#include "save/values/settings.h"
#include "tables/common_queue_employee.h"

namespace doorstep {
namespace {

constexpr int kPetShopHuxiChance = 80;  // Per cent of the pet shop's idles that are a breath.
// Added to the moment the worker sets out, since that may be well after the shift's end.
constexpr int64_t kWalkHomeMinutes = 120;
// Also the drawing order WorkOrder falls back on.
constexpr int kOverlayOrder = 15;
constexpr int kOverlayOrderAfterCut = 19;

// These two types hold the overlay at a horizontal scale of -1, whichever way the figure faces.
bool MirroredOverlay(EFacilityType type) {
  return type == EFacilityType::Hospital || type == EFacilityType::Veg;
}

}  // namespace

REGISTER_COMPONENT(StaffStateData, Animator);

// The states must be added before Init fires its first trigger. The overlay is optional, so its
// "cj" event, which raises its drawing order from 15 to 19, is hooked up only where there is one.
void StaffStateData::OnCreate() {
  AddStaffStates(*animator_);
  if (const auto figure = SkeletonAnim()) {
    figure->on_event.Add(this, &StaffStateData::OnAnimationEvent);
    figure->on_complete.Add(this, &StaffStateData::OnAnimationComplete);
  }
  if (hudong_anim_) {
    hudong_anim_->on_event.Add(this, [this](const std::string& name) {
      if (name == "cj") hudong_anim_->SetSortingOrder(kOverlayOrderAfterCut);
    });
  }
  VolumesChanged().Add(this, &StaffStateData::Set3DMusicVol);
  // Without this call the emitter would keep its own volume until the next change of the settings.
  Set3DMusicVol();
}

void StaffStateData::Set3DMusicVol() {
  const Ref<AudioEmitter> emitter = music_go_ ? music_go_->Get<AudioEmitter>() : nullptr;
  if (emitter) emitter->SetVolume(GameDataManager::SoundVolumes());
}

// Tries the owner as a shop and as an amenity. If it is neither, both owner fields are left empty,
// Init is not run and no schedule is built.
bool StaffStateData::SetStaffWorkQueue(Ref<IQueueInfo> owner) {
  owner_facility_ = owner.As<FacilityBuild>();
  owner_public_service_ = owner.As<PublicServiceBuild>();
  if (!owner_facility_ && !owner_public_service_) return false;
  BindOwner();
  return true;
}

// The owner is told first, because Init turns WorkBeginTime and WorkEndTime into entries. A later
// change to those fields has no effect on the entries until Init runs again.
void StaffStateData::BindOwner() {
  if (owner_facility_) owner_facility_->SetStaffData(*this);
  if (owner_public_service_) owner_public_service_->SetStaffData(*this);
  Init();
}

// Fills only the planned times. The run times, which the clock check compares with, are set when
// the entry is entered.
StaffStateData::StateTimeData StaffStateData::GetStateTimeData(int64_t begin_time, int64_t end_time,
                                                               StaffStateType state_type,
                                                               std::string trigger_name) {
  StateTimeData entry;
  entry.time.trigger_name = std::move(trigger_name);
  entry.time.begin_time = begin_time;
  entry.time.end_time = end_time;
  entry.state_type = state_type;
  return entry;
}

// Times are in clock form, so taking off 100 is one hour. A shift of 900 to 1800 gives a walk to
// work from 800 to 900, work from 900 to 1800 and a walk home from 1800 to 1900. GoToNextState
// relies on this order of the entries.
void StaffStateData::Init() {
  RoleStateData::Init();
  state_time_list_.clear();
  in_working_pos_ = false;
  SetFirstInit(true);
  const int64_t begin = MinutesOfDay(WorkBeginTime);
  const int64_t end = MinutesOfDay(WorkEndTime);
  state_time_list_.push_back(
      GetStateTimeData(MinutesOfDay(WorkBeginTime - 100), begin, StaffStateType::GoWork, "GoWork"));
  state_time_list_.push_back(GetStateTimeData(begin, end, StaffStateType::Working, "Working"));
  state_time_list_.push_back(
      GetStateTimeData(end, MinutesOfDay(WorkEndTime + 100), StaffStateType::GoHome, "GoHome"));
  cur_staff_state_ = StaffStateType::Idle;
  SetAndResetOtherTriggers("Idle");
  // Init may run more than once, and removing the handler first keeps the check from running twice
  // a tick.
  TimeManager::Instance().OnSecondChangeHandler.RemoveAll(this);
  TimeManager::Instance().OnSecondChangeHandler.Add(this,
                                                    &StaffStateData::DetermineStaffStoreNextAction);
}

// Null until a first entry has been entered, as the index starts at -1. The pointer goes into
// state_time_list_, so it must not be kept across Init, which clears the list.
const StaffStateData::StateTimeData* StaffStateData::GetCurStateTimeData() const {
  if (cur_state_data_idx_ < 0 || cur_state_data_idx_ >= std::ssize(state_time_list_)) {
    return nullptr;
  }
  return &state_time_list_[cur_state_data_idx_];
}

// Works in steps, one for each tick. A busy worker is left alone while its run time lasts, then
// ended if its state allows it. An idle one first picks the entry that holds the present time, and
// enters it on a later tick. Outside all three entries no target is picked, and it stays idle and
// looks again.
void StaffStateData::DetermineStaffStoreNextAction() {
  if (fired_) return;
  const int64_t now = TimeManager::Instance().GetCurrentTimeForSeconds();
  if (cur_staff_state_ != StaffStateType::Idle) {
    const StateTimeData* running = GetCurStateTimeData();
    if (running &&
        InTimeRange(now, running->time.run_time_begin_time, running->time.run_time_end_time)) {
      return;
    }
    // A walk under way refuses to exit, so it is finished even when its time has run out. The
    // question is put again at the next tick.
    if (CurrentState() && !CurrentState()->CanExitState()) return;
    if (CurrentState()) {
      CurrentState()->EndState();
    } else {
      SetPlayerIdle();
    }
    return;
  }
  if (target_state_idx_ < 0) {
    for (int i = 0; i < std::ssize(state_time_list_); ++i) {
      // The loop does not stop at a match, so if two entries fit, the later one wins.
      if (InTimeRange(now, state_time_list_[i].time.begin_time,
                      state_time_list_[i].time.end_time)) {
        target_state_idx_ = i;
      }
    }
    return;
  }
  StateTimeData& target = state_time_list_[target_state_idx_];
  // The target is kept while visitors remain, so the walk home is tried again at each tick, even
  // after its planned hour is over.
  if (target.state_type == StaffStateType::GoHome && OwnerHasServiceTarget()) return;
  // Taking the target and setting it back to -1 in one step makes the next idle spell choose
  // afresh.
  cur_state_data_idx_ = std::exchange(target_state_idx_, -1);
  cur_staff_state_ = target.state_type;
  if (target.state_type == StaffStateType::GoHome) {
    in_working_pos_ = false;
    // The run time counts from now, not from the plan. A worker held back until 1930 gets until
    // 2130, though its entry ended at 1900.
    target.time.run_time_begin_time = now;
    target.time.run_time_end_time = now + kWalkHomeMinutes;
  } else {
    target.time.run_time_begin_time = target.time.begin_time;
    target.time.run_time_end_time = target.time.end_time;
  }
  SetAndResetOtherTriggers(target.time.trigger_name);
}

// Enters the entry after the current one, wrapping from the last to the first. A worker who
// reaches the door at 820 for a shift of 900 to 1800 starts work at once: the run time begins at
// 820 and still ends at 1800.
void StaffStateData::GoToNextState() {
  RoleStateData::GoToNextState();
  SetForceNextState(RenterStateType::InValid);
  if (state_time_list_.empty()) return;
  cur_state_data_idx_ = (cur_state_data_idx_ + 1) % static_cast<int>(state_time_list_.size());
  StateTimeData& next = state_time_list_[cur_state_data_idx_];
  cur_staff_state_ = next.state_type;
  next.time.run_time_begin_time = TimeManager::Instance().GetCurrentTimeForSeconds();
  next.time.run_time_end_time = next.time.end_time;
  SetAndResetOtherTriggers(next.time.trigger_name);
}

// The Idle mark is what lets the next clock check choose an entry again. The current index is left
// as it is, so GoToNextState would still count on from it.
void StaffStateData::SetPlayerIdle() {
  RoleStateData::SetPlayerIdle();
  cur_staff_state_ = StaffStateType::Idle;
}

// Clears the other triggers first, so that one not yet used cannot pull the animator into an
// earlier choice.
void StaffStateData::SetAndResetOtherTriggers(std::string_view trigger_name) {
  animator_->ResetTriggers();
  animator_->SetTrigger(trigger_name);
}

// Ends the current state, then either removes the worker at once or sends it on a last walk, at
// whose end StaffGoHome destroys it because fired_ is set. Those already going home, or idle with
// no entry chosen, are removed at once. The clock handler is taken off so that no entry can
// interrupt the walk.
void StaffStateData::SetStaffFired(bool for_destroy) {
  if (for_destroy) SetPosition(FacilityOpenPos);
  // Both are read before ForceEndState, which may change the state they describe.
  const StaffStateType before = cur_staff_state_;
  const bool had_target = target_state_idx_ >= 0;
  if (CurrentState()) CurrentState()->ForceEndState();
  fired_ = true;
  TimeManager::Instance().OnSecondChangeHandler.RemoveAll(this);
  if (before == StaffStateType::GoHome || (before == StaffStateType::Idle && !had_target)) {
    return DestroyObject();
  }
  cur_staff_state_ = StaffStateType::GoHome;
  // Not yet on its way: the walk home would place it at home, with nowhere to arrive.
  if (FirstInit()) return DestroyObject();
  SetAndResetOtherTriggers("GoHome");
}

// Skins

void StaffStateData::SetStaffSkin() {
  const auto figure = SkeletonAnim();
  if (!figure) return;
  switch (staff_type_) {
    case EFacilityType::KTV:
    case EFacilityType::Club:
      return RefreshStaffSkin("2");
    case EFacilityType::EsportNetBar:
      return RefreshStaffSkin("1");
    default:
      return RefreshStaffSkin(Random::Range(1, 3) == 1 ? "1" : "2");
  }
}

// A skin the skeleton does not have leaves the present one on. Slots keep the old skin's
// attachments until they are put back to the setup pose.
void StaffStateData::RefreshStaffSkin(std::string_view skin_name) {
  const auto figure = SkeletonAnim();
  if (!figure || !figure->HasSkin(skin_name)) return;
  figure->SetSkin(skin_name);
  figure->SetSlotsToSetupPose();
}

// Takes each "sd_" out of the current skin's name and puts on the skin that is left, so "sd_2"
// becomes "2". If the skeleton has no such skin, nothing changes.
void StaffStateData::RefreshStaffSkin() {
  const auto figure = SkeletonAnim();
  if (!figure) return;
  std::string name = figure->SkinName();
  for (size_t at = name.find("sd_"); at != std::string::npos; at = name.find("sd_")) {
    name.erase(at, 3);
  }
  RefreshStaffSkin(name);
}

// Look

void StaffStateData::SetRenterWalkAnim(bool back, bool flip_x) {
  if (!owner_public_service_) return RoleStateData::SetRenterWalkAnim(back, flip_x);
  SetAnimByName(back ? "zou_b" : "zou", true);
  // Names the base version so as to skip this class's override, which would also set the overlay's
  // scale.
  RoleStateData::SetRenterAnimFlipReset(flip_x ? -1 : 1);
}

void StaffStateData::SetRenterAnimFlipReset(int flip) {
  RoleStateData::SetRenterAnimFlipReset(flip);
  if (hudong_anim_ && MirroredOverlay(staff_type_)) hudong_anim_->SetScaleX(-1);
}

void StaffStateData::PlayQipaoAnim() {
  if (!qipao_anim_) return;
  if (staff_type_ == EFacilityType::BBQ || staff_type_ == EFacilityType::ConvenienceStore) {
    qipao_anim_->SetAnimation(0, "qp", false);
  }
}

// Only kind 2 has clips here. Shop types not listed keep the clip they are playing.
void StaffStateData::PlayConsumeAnim(int kind) {
  if (kind != 2) return;
  switch (staff_type_) {
    case EFacilityType::BBQ:
      return SetAnimByName("ss_sk_xh", true);
    case EFacilityType::ConvenienceStore:
      return SetAnimByName("ss_bld_xh", true);
    case EFacilityType::EsportNetBar:
    case EFacilityType::Club:
      return SetAnimByName("huxi2", true);
    case EFacilityType::KTV:
      return SetAnimByName("huxi", true);
    default:
      return;
  }
}

// The figure's "wp" event starts the overlay's clip. The order goes back to 15 because "cj" left
// it at 19 the last time, and the figure's time scale is copied so that the two stay in step.
void StaffStateData::OnAnimationEvent(const std::string& name) {
  if (name != "wp" || !hudong_anim_) return;
  hudong_anim_->SetSortingOrder(kOverlayOrder);
  if (MirroredOverlay(staff_type_)) hudong_anim_->SetScaleX(-1);
  hudong_anim_->SetAnimation(0, "ss", false);
  if (const auto figure = SkeletonAnim()) hudong_anim_->SetTimeScale(figure->TimeScale());
}

// Chains the clips: a lead-in is followed by its loop, and "ss_sk_tc" by a fresh idle. Pet shop
// idles are played once, so without the first branch the figure would stop after one. KTV staff
// use "huxi" too, hence the test of the shop type.
void StaffStateData::OnAnimationComplete(const std::string& name) {
  if (OnCompleteAnimCallback) OnCompleteAnimCallback(*this, name);
  if (name == "huxi" || name.find("ss_sj") != std::string::npos) {
    if (staff_type_ == EFacilityType::PetShop) PlayPetShopIdle();
  } else if (name == "ss_sk_xf" || name == "ss_bld_xf") {
    PlayConsumeAnim(2);
  } else if (name == "ss_sk_rc") {
    SetAnimByName("ss_sk_xh", true);
  } else if (name == "ss_sk_tc") {
    PlayPetShopIdle();
  }
}

void StaffStateData::PlayPetShopIdle() {
  // A roll of 79 gives the breath, and a roll of 80 one of the numbered clips.
  if (Random::Range(1, 100) < kPetShopHuxiChance) return SetAnimByName("huxi", false);
  SetAnimByName(Concat("ss_sj", Random::Range(1, 6)), false);
}

// The building

bool StaffStateData::OwnerHasServiceTarget() const {
  if (owner_facility_) return owner_facility_->HasServiceTarget();
  if (owner_public_service_) return owner_public_service_->HasServiceTarget();
  return false;
}

// Does nothing for an amenity. While the update panel is open on this very shop, the panel is
// refreshed instead and the sign is not set here.
void StaffStateData::RefreshOwnerShowState(eFacilityShowStateType when_staffed) {
  if (!owner_facility_) return;
  const eFacilityShowStateType state =
      owner_facility_->NoEmployeeStateNew() ? eFacilityShowStateType::NoEmployee : when_staffed;
  if (!FacilityUpdateUI::InstanceIsNull() &&
      FacilityUpdateUI::Instance()->OwnerBuild() == owner_facility_) {
    return FacilityUpdateUI::Instance()->RefreshTotalInteractionInfo();
  }
  owner_facility_->RefreshFacilityShowState(state, false);
}

// An amenity, or a shop without a slot, counts as Floor0.
BuildingLayer StaffStateData::OwnerFloor() const {
  const Ref<FacilitySlot> slot = owner_facility_ ? owner_facility_->OwnerSlot() : nullptr;
  return slot ? slot->GetBuildingLayer() : BuildingLayer::Floor0;
}

// Looks up the drawing order by the worker's number in its row's list. With orders 16 and 17,
// number 1 gets 17 and number 2 falls back to 15, as does a worker with no id, no row or an empty
// list.
int StaffStateData::WorkOrder() const {
  const CommonQueueEmployeeRow row =
      EmployeeId > 0 ? CommonQueueEmployeeReps().GetByPK(EmployeeId) : CommonQueueEmployeeRow();
  const FieldList<int> orders = row ? row.WorkOrder() : FieldList<int>();
  if (orders.empty()) return kOverlayOrder;
  return staff_index_ >= 0 && staff_index_ < orders.size() ? orders[staff_index_] : kOverlayOrder;
}

}  // namespace doorstep
