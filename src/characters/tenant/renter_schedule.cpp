// How a tenant's day is built from its career's row, and how it moves from state to state.

#include <algorithm>

#include "characters/activities/activity_factory.h"
#include "characters/tenant/renter_state_data.h"
#include "characters/tenant/renter_states.h"
#include "core/session/time_manager.h"
#include "core/util/ut_helper.h"
#include "platform/base/strings.h"
#include "rooms/career_lookups.h"
#include "rooms/tenants/renter_spawn_data.h"

namespace doorstep {
namespace {

using enum RenterStateType;

}  // namespace

// Reads the career's row into a sorted schedule and a set of activities, then hooks the tenant to
// the clock. From there DetermineNextAction runs on each second's signal and decides whether to
// choose, keep or end a state.
void RenterStateData::Init() {
  RoleStateData::Init();
  renter_name_ = record_->RenterName();
  state_time_list_.clear();
  if (const ProfessionRow career = ProfessionReps().GetByPK(Career())) {
    renter_gender_ = LC_Helper::GetRenterGender(Career(), record_->skin_name);
    BuildSchedule(career);
    BuildActivities(career);
  }
  // While this is InValid the clock handler leaves the tenant alone; CheckNextActionFromIdle sets
  // Idle, and only then is a state chosen.
  cur_renter_state_ = InValid;
  SetAndResetOtherTriggers(TriggerOf(Idle));

  TimeManager& clock = TimeManager::Instance();
  clock.OnSecondChangeHandler.Add(this, &RenterStateData::DetermineNextAction);
  clock.OnTimeResetHandler.Add(this, [this, &clock] {
    // A tenant in the middle of a state is not disturbed by a clock reset.
    if (cur_renter_state_ == Idle) ChooseState(clock.GetCurrentTimeForSeconds());
  });
}

// A field may hold several windows parted by '|', and each becomes an entry of its own. A field of
// "none" adds nothing.
void RenterStateData::BuildSchedule(const ProfessionRow& career) {
  const std::pair<std::string, RenterStateType> fields[] = {
      {career.SleepTime(), Sleep},      {career.OutHouseTime(), OutHouse},
      {career.WorkTime(), Work},        {career.OffWorkTime(), OffWork},
      {career.InHourseTime(), InHouse}, {career.OutPublicServiceTime(), OutPublicService}};
  for (const auto& [windows, state] : fields) {
    if (windows == "none") continue;
    for (const auto [begin, end] : UT_Helper::ParseVectorInt2List(windows, '|')) {
      state_time_list_.push_back(
          {{std::string(TriggerOf(state)), MinutesOfDay(begin), MinutesOfDay(end)}, state});
    }
  }
  // DetermineGoNextState takes index + 1 as the next part of the day, so the order must follow the
  // begin times. Entries that begin together keep the order of the fields above, Sleep before Work
  // for instance.
  std::ranges::stable_sort(state_time_list_, {},
                           [](const StateTimeData& entry) { return entry.time.begin_time; });
}

void RenterStateData::BuildActivities(const ProfessionRow& career) {
  if (record_->need_public_service_type >= 0) {
    cur_sub_state_go_public_service_ =
        MakePublicServiceVisit(static_cast<EPublicServiceType>(record_->need_public_service_type));
  }
  for (const EFacilityType shop : career.OutHourseActWeight()) {
    out_hourse_act_list_.push_back(SubStateFactoryByFacilityType(shop));
  }
  const std::string weighted_keys = career.InHourseActWeight();
  for (const auto& entry : Split(weighted_keys, '|')) {
    const auto words = Split(entry, ' ');
    // A broken entry is left out of both lists, which must stay the same length: the index drawn
    // from the weights is used on the activities. "a 3|b|c 5" gives a and c with weights 3 and 5.
    if (words.size() < 2) continue;
    in_hourse_act_list_.push_back(SubStateFactory(words[0]));
    in_hourse_act_weight_list_.push_back(ParseInt(words[1]));
  }
}

ISubState* RenterStateData::CurOuting() const {
  // A stage of -1 turns into a huge unsigned number, so the size test below also covers "no outing
  // yet" and gives null.
  const auto stage = static_cast<size_t>(cur_out_hourse_stage_);
  return stage < out_hourse_act_list_.size() ? out_hourse_act_list_[stage].get() : nullptr;
}

void RenterStateData::SetAndResetOtherTriggers(std::string_view trigger_name) {
  // Clears triggers that were set and not yet used, which could otherwise lead the animator into
  // an older choice.
  animator_->ResetTriggers();
  animator_->SetTrigger(trigger_name);
}

void RenterStateData::SetPlayerIdle() {
  RoleStateData::SetPlayerIdle();
  // The state just left is remembered for ChooseState, which treats a tenant coming from InTrouble
  // differently.
  last_renter_state_ = std::exchange(cur_renter_state_, InValid);
}

void RenterStateData::CheckNextActionFromIdle() {
  cur_renter_state_ = Idle;
  const RenterStateType forced = ForceNextState();
  // A forced state counts once; it is read and cleared before it is acted on.
  SetForceNextState(InValid);
  // Leaving outranks a forced state. A forced value that no branch handles leaves the tenant Idle,
  // and the next second's signal chooses by the clock.
  if (forced == InValid || IsLeaving()) {
    DetermineNextAction();
  } else if (forced == InHouse || forced == InTrouble) {
    EnterState(forced);
  } else if (forced == NextAction) {
    DetermineGoNextState();
  }
}

void RenterStateData::DetermineNextAction() {
  const TimeManager& clock = TimeManager::Instance();
  // Until the clock is set it reads midnight, which would put everyone to bed.
  if (TargetElevator() || !clock.HasInitTime()) return;
  const int64_t now = clock.GetCurrentTimeForSeconds();
  if (cur_renter_state_ == Idle) return ChooseState(now);
  if (cur_renter_state_ == InValid || cur_renter_state_ == CheckOut) return;
  if (let_renter_level_) return Interrupt();
  // Check-in has no window, so its index is -1 and it ends by its own timer. A trouble, present or
  // about to come, is not ended by the clock either.
  if (cur_state_data_idx_ < 0 || cur_renter_state_ == InTrouble || ForceNextState() == InTrouble) {
    return;
  }

  const TimeData& window = state_time_list_[cur_state_data_idx_].time;
  const Ref<PathFinding> state = CurrentState();
  if (!state || InTimeRange(now, window.run_time_begin_time, window.run_time_end_time)) return;
  // Home is forced to end when its window is over, while other states end in their own way; an
  // errand, for one, may finish its activity first.
  cur_renter_state_ == InHouse ? state->ForceEndState() : state->EndState();
}

void RenterStateData::ChooseState(int64_t now) {
  // A request to leave becomes a check-out here, and it also cancels a check-in that has not been
  // completed.
  if (std::exchange(let_renter_level_, false)) {
    check_in = false;
    check_out_ = true;
  }
  if (check_in || check_out_) {
    // Neither move belongs to a window, and a stale index would let DetermineNextAction end the
    // move by the clock.
    cur_state_data_idx_ = -1;
    return EnterState(check_in ? CheckIn : CheckOut);
  }
  for (int i = 0; i < std::ssize(state_time_list_); ++i) {
    const auto& [window, state] = state_time_list_[i];
    if (!InTimeRange(now, window.begin_time, window.end_time)) continue;
    // Whoever has sat out a trouble at home does not come back from work.
    if (state != OffWork || last_renter_state_ != InTrouble) EnterWindow(i, window.begin_time);
    // Returns even when OffWork was refused: no later window is tried, and the tenant stays idle
    // until a later signal finds another one.
    return;
  }
}

void RenterStateData::DetermineGoNextState() {
  if (state_time_list_.empty()) return;
  // Wraps round at the end of the day: with five entries, index 4 leads to 0. An index of -1 also
  // leads to 0.
  EnterWindow((cur_state_data_idx_ + 1) % static_cast<int>(state_time_list_.size()),
              TimeManager::Instance().GetCurrentTimeForSeconds());
}

void RenterStateData::EnterWindow(int index, int64_t begin_time) {
  cur_state_data_idx_ = index;
  cur_out_hourse_stage_ = -1;
  // Counts the outings up to this entry, starting from -1. With OutHouse at indexes 1 and 3, entry
  // 1 gives stage 0 and entry 3 gives stage 1, so each outing has its own shop.
  for (int i = 0; i <= index; ++i)
    cur_out_hourse_stage_ += state_time_list_[i].state_type == OutHouse;

  auto& [window, state] = state_time_list_[index];
  // The run time may begin before the window does. An entry for 600 to 720 that is reached early
  // at 580 runs from 580 to 720; with its own begin time it would be ended at the next check.
  window.run_time_begin_time = begin_time;
  window.run_time_end_time = window.end_time;
  EnterState(state);
}

void RenterStateData::EnterState(RenterStateType state) {
  cur_renter_state_ = state;
  SetAndResetOtherTriggers(TriggerOf(state));
}

// Back to idle from anywhere, also from a state that has been chosen and not yet entered.
void RenterStateData::Interrupt() {
  CurrentState() ? CurrentState()->ForceEndState() : SetPlayerIdle();
}

void RenterStateData::ReplaceInHouseState() {
  Interrupt();
  // Set after the interruption, because ending a trouble resets the forced state to InValid.
  SetForceNextState(InHouse);
}

// Only the pet goes at once. The tenant is interrupted by the next DetermineNextAction, and
// ChooseState then sends it to check out.
void RenterStateData::LetRenterLeave() {
  let_renter_level_ = true;
  LetPetLeave();
}

bool RenterStateData::IgnorePlayer() const {
  // A state that has been chosen but not entered has no CurrentState, and does not count yet.
  return CurrentState() && (cur_renter_state_ == InTrouble || cur_renter_state_ == CheckIn ||
                            cur_renter_state_ == CheckOut || cur_renter_state_ == Sleep);
}

bool RenterStateData::IsOnItsWayHome() const {
  if (renter_in_room_ || IsLeaving()) return false;
  if (cur_renter_state_ == InHouse) return true;  // Its home state begins at the street.
  const int64_t now = TimeManager::Instance().GetCurrentTimeForSeconds();
  // The window that the day would choose now, as ChooseState does.
  const auto window = std::ranges::find_if(state_time_list_, [now](const StateTimeData& entry) {
    return InTimeRange(now, entry.time.begin_time, entry.time.end_time);
  });
  return window != state_time_list_.end() && window->state_type == InHouse;
}

}  // namespace doorstep
