/*
 * Drives the characters who work at a service step, each place as a small state machine.
 * UpdateStaffWorkState acts on the current state, and finished clips, arrivals and clock waits
 * move it on. A place starts without a character and gets or changes it in OnEmployeeChanged.
 * Points are put on lists, CheckNextAction picks one of them, SetServingConsumePoint loads the
 * clips for it, and GoPos sends the character there. Serving staff then wait to be told what to
 * play by the visitor's state, while mood staff go on playing by themselves. Steps can share a
 * character, so the step id stored on it tells which of them may drive it.
 */
#include "facilities/queue/interaction_staff.h"

#include <algorithm>

#include "characters/role_state_data.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/queue/queue_utility.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"

namespace doorstep {
namespace {

using enum StaffWorkStatus;

// StateComplete looks for this name inside the finished clip's name. The back variant contains it
// too, so one search matches both; renaming either clip must keep that true.
constexpr std::string_view kVanish = "xz_sx";
constexpr std::string_view kVanishBack = "xz_sx_b";

}  // namespace

InteractionStaff::InteractionStaff(InteractionServiceBase& step, int employee_id,
                                   int employee_index)
    : owner_service_(step),
      employee_id_(employee_id),
      employee_index_(employee_index),
      employee_cfg_(CommonQueueEmployeeReps().GetByPK(employee_id)) {
  EventDispatchers::AddEventListener<EmployeeChangeEvent>(NewQueueMessageCenter::Instance(), this,
                                                          &InteractionStaff::OnEmployeeChanged);
}

InteractionStaff::~InteractionStaff() {
  EventDispatchers::RemoveEventListener<EmployeeChangeEvent>(
      NewQueueMessageCenter::Instance(), this, &InteractionStaff::OnEmployeeChanged);
}

// Null while the place has no character, so callers check the result or pass it on as a raw
// pointer that may be null.
Ref<SkeletonAnimation> InteractionStaff::Figure() const {
  return staff_ ? staff_->StaffRole().SkeletonAnim() : nullptr;
}

// The event tells just which kind of employee changed, so the place asks the building who now
// stands at its own index. The order matters: the listener comes off the old figure and ResetAll
// frees the old character while staff_ still points to it, and OnTakenOver runs last because
// CheckNextAction does nothing without staff_.
void InteractionStaff::OnEmployeeChanged(const EmployeeChangeEvent& event) {
  if (event.QueueEmployeeId != employee_id_) return;
  const Ref<IQueueStaff> now =
      owner_service_.QueueInfo().GetEmployeeByIdx(employee_id_, employee_index_);
  if (now == staff_) return;
  if (staff_) {
    if (const Ref<SkeletonAnimation> figure = Figure(); figure && complete_listener_) {
      figure->on_complete.Remove(complete_listener_);
    }
    complete_listener_ = 0;
  }
  ResetAll();
  staff_ = now;
  if (const Ref<SkeletonAnimation> figure = Figure()) {
    complete_listener_ =
        figure->on_complete.Add(this, [this](const std::string& name) { StateComplete(name); });
  }
  if (staff_) OnTakenOver();
}

void InteractionStaff::ResetAll() {
  OnReset();
  SetServingConsumePoint(nullptr);
  cur_work_state_ = None;
  if (staff_) staff_->SetServingInteractionRegularId(0);
}

// Everything that belongs to the former point is cleared first, so a null point, or one whose row
// names no animation for this employee, leaves no clips or events behind.
void InteractionStaff::SetServingConsumePoint(Ref<ConsumePointBase> point) {
  serving_consume_point_ = point;
  anim_cfg_ = {};
  event_anim_dic_.clear();
  use_back_anim_ = false;
  if (!point) return;
  const CommonRegularConsumeInfoRow info = owner_service_.ConsumeInfo(point->Index());
  int anim_id = 0;
  if (info) {
    for (const ConsumeNeedEmployeeInfo& need : info.NeedMoodEmployee()) {
      if (need.employee_id == employee_id_) anim_id = need.anim_id;
    }
    // For a server the row's server entry replaces whatever the mood list gave. If the row has no
    // such entry, the id becomes 0 and no animation row is loaded.
    if (employee_cfg_ && employee_cfg_.IsServer() == 1) {
      const auto server = info.NeedServerEmployee();
      anim_id = server ? server->anim_id : 0;
    }
  }
  if (anim_id > 0) anim_cfg_ = CommonQueueAnimationReps().GetByPK(anim_id);
  if (!anim_cfg_) return;
  use_back_anim_ = anim_cfg_.UseBack() == 1;
  for (const EventAnimPair pair : anim_cfg_.StaffEvents()) {
    // If an event name occurs twice in the row, the first clip stays.
    event_anim_dic_.try_emplace(pair.EventName(), pair.AnimName());
  }
}

// Ends by the clock and not by the clip: StateComplete does not move on from WaitingAnimEndForTime
// while the character is at work. With 2 seconds at time 10, the first update at 12 or later
// enters the next state.
void InteractionStaff::WaitThen(float seconds, StaffWorkStatus next) {
  next_state_time_ = Clock::Now() + seconds;
  cur_work_state_ = WaitingAnimEndForTime;
  next_work_state_ = next;
}

void InteractionStaff::UpdateStaffWorkState() {
  if (!staff_) return;
  const int serving = staff_->ServingInteractionRegularId();
  // Another step has claimed the character, so this one leaves it alone. An id of 0 means that
  // nobody has claimed it.
  if (serving > 0 && serving != owner_service_.Id()) return;
  // The visitor has gone, so whatever was under way for this point, even a timed wait, gives way
  // to a new choice.
  if (serving_consume_point_ && !serving_consume_point_->HasServiceTarget()) {
    cur_work_state_ = CheckNextTarget;
  }
  switch (cur_work_state_) {
    case PlayIdleAnim:
      PlayStaffIdleAnim();
      cur_work_state_ = WaitingAnimEnd;
      break;
    case CheckNextTarget:
      CheckNextAction();
      break;
    case GoServerTrans:
      GoPos(false);
      break;
    case WaitingPathFindingEnd:
      if (CheckStaffReachTargetPos()) OnReachTargetPos();
      break;
    case PlayServeAnim:
      // Serving staff stay in this state until InteractionServerStaff::PlayServeAnim is called
      // with the visitor's state; mood staff have no such call and start their clip here.
      if (dynamic_cast<InteractionMoodStaff*>(this)) PlayRandomAnim();
      break;
    case WaitingAnimEndForTime:
      // The queued state is emptied as it is taken, or the next finished clip would enter it a
      // second time.
      if (Clock::Now() >= next_state_time_) cur_work_state_ = std::exchange(next_work_state_, None);
      break;
    case GoIdlePos:
      GoPos(true);
      break;
    case None:
    case WaitingAnimEnd:
      break;
  }
}

void InteractionStaff::PlayStaffIdleAnim() {
  if (staff_) QueueUtility::PlayStaffIdleAnim(employee_cfg_, Figure().Get(), staff_->StaffIndex());
}

// Starts the move and leaves its end to others. SX is finished by StateComplete, a walk when path
// finding stops, and with no way set the next update counts as arrival at once.
void InteractionStaff::GoPos(bool go_work_pos) {
  const auto way = employee_cfg_ ? employee_cfg_.GoServerWay() : EmployeeGoServePointType::None;
  if (way == EmployeeGoServePointType::SX) {
    if (const Ref<SkeletonAnimation> figure = Figure()) {
      const std::string_view clip = use_back_anim_ ? kVanishBack : kVanish;
      if (figure->HasAnimation(clip)) figure->SetAnimation(0, clip, false);
    }
    // Marks the first of two clip endings: after the first the character is moved, after the
    // second it starts to work or idle.
    staff_moving_ = true;
  } else if (way == EmployeeGoServePointType::Walk && staff_) {
    QueueUtility::GoInteractionPos(&staff_->StaffRole(), GetTargetPosition(go_work_pos));
  }
  cur_work_state_ = WaitingPathFindingEnd;
}

Vec2 InteractionStaff::GetTargetPosition(bool go_work_pos) const {
  // Without a point there is nowhere else to stand, so the work position is used whatever was
  // asked for.
  if (go_work_pos || !serving_consume_point_) return staff_ ? staff_->StaffWorkPos() : Vec2(0);
  return serving_consume_point_->GetStaffInteractivePos();
}

bool InteractionStaff::CheckStaffReachTargetPos() const {
  switch (employee_cfg_ ? employee_cfg_.GoServerWay() : EmployeeGoServePointType::None) {
    case EmployeeGoServePointType::Walk:
      return staff_ && !staff_->StaffRole().IsPlayerInPathFinding();
    case EmployeeGoServePointType::SX:
      // Arrival by SX is not found by polling. StateComplete changes the state itself, so
      // OnReachTargetPos is not called for this way.
      return false;
    default:
      return true;
  }
}

bool InteractionStaff::IsStaffInServePosition() const {
  return staff_ && cur_work_state_ == PlayServeAnim;
}

Vec2 InteractionStaff::GetStaffCurrentPos() const {
  return staff_ ? staff_->StaffRole().Position() : Vec2(0);
}

// Called when a clip of the figure ends. It just sets the state, and the next update acts on it.
void InteractionStaff::StateComplete(const std::string& anim_name) {
  if (!staff_) return;
  if (!staff_->InWorkingPos()) {
    cur_work_state_ = None;
    return;
  }
  // A state queued by an earlier call goes first, such as GoIdlePos after a mood clip; otherwise
  // the staff look for their next target.
  if (cur_work_state_ == None || cur_work_state_ == WaitingAnimEnd) {
    cur_work_state_ =
        next_work_state_ != None ? std::exchange(next_work_state_, None) : CheckNextTarget;
  } else if (cur_work_state_ == WaitingPathFindingEnd &&
             anim_name.find(kVanish) != std::string::npos) {
    // First ending: the flag drops, the character is set down at the target and the same clip
    // plays again there. Its second ending finds the flag false and goes on to serving, or to
    // idling if there is no point.
    if (std::exchange(staff_moving_, false)) {
      staff_->StaffRole().SetPosition(GetTargetPosition(!serving_consume_point_));
      if (const Ref<SkeletonAnimation> figure = Figure();
          figure && figure->HasAnimation(anim_name)) {
        figure->SetAnimation(0, anim_name, false);
      }
    } else {
      cur_work_state_ = serving_consume_point_ ? PlayServeAnim : PlayIdleAnim;
    }
  }
}

void InteractionStaff::PlayRcAnim() {
  const float length = QueueUtility::PlayNewQueueRcAnim(anim_cfg_, Figure().Get());
  if (length > 0) {
    // Staff who can be interrupted look round for another point after the opening clip; the others
    // stay with this one.
    WaitThen(length, employee_cfg_.CanInterupt() != 0 ? CheckNextTarget : PlayServeAnim);
  } else {
    PlayRandomAnim();
  }
  if (const Ref<Object> music = staff_ ? staff_->MusicGo() : nullptr) {
    // Switched off first, so that an object that is already active is activated afresh.
    music->SetActive(false);
    music->SetActive(true);
  }
}

// Ends in WaitingAnimEnd, so the end of the clip leads back to CheckNextTarget. For mood staff
// this makes the loop that keeps them performing.
void InteractionStaff::PlayRandomAnim() {
  const ConsumePointBase::Record first =
      serving_consume_point_ ? serving_consume_point_->GetFirstPointData() : nullptr;
  QueueUtility::PlayNewQueueRandomAnim(owner_service_, anim_cfg_, Figure().Get(), first.get());
  cur_work_state_ = WaitingAnimEnd;
}

void InteractionStaff::PlayTcAnim() {
  const float length = QueueUtility::PlayNewQueueTcAnim(anim_cfg_, Figure().Get());
  if (length > 0) {
    WaitThen(length, CheckNextTarget);
  } else {
    PlayStaffIdleAnim();
  }
  if (const Ref<Object> music = staff_ ? staff_->MusicGo() : nullptr) music->SetActive(false);
}

// Events without a clip in the point's animation row are ignored. The state becomes WaitingAnimEnd
// so that the staff choose again when the clip ends.
void InteractionStaff::PlayAnimEvent(const std::string& event_name) {
  const auto found = event_anim_dic_.find(event_name);
  if (found == event_anim_dic_.end() || !staff_) return;
  QueueUtility::SetAnimByName(Figure().Get(), found->second, false, 1, 1);
  cur_work_state_ = WaitingAnimEnd;
  staff_->PlayQipaoAnim();
}

// Serving staff

void InteractionServerStaff::AddWaitingBeginList(Ref<ConsumePointBase> point) {
  if (std::ranges::find(waiting_begin_list_, point) == waiting_begin_list_.end()) {
    waiting_begin_list_.push_back(point);
  }
  // Staff who are busy are not disturbed: the point stays on the list until their next
  // CheckNextAction.
  if (waiting_begin_list_.size() == 1 &&
      (cur_work_state_ == WaitingAnimEnd || cur_work_state_ == None)) {
    CheckNextAction();
  }
}

void InteractionServerStaff::AddWaitingEndList(Ref<ConsumePointBase> point,
                                               Ref<InteractionServerStaff> next_server_staff) {
  if (std::ranges::find(waiting_end_list_, point) == waiting_end_list_.end()) {
    waiting_end_list_.push_back(point);
  }
  // Taken off here, or GetOneServingTarget could still pick a point whose visitor is already
  // finishing.
  std::erase(serving_list_, point);
  // If the same character also serves the visitor's next step, it need not go back to its work
  // position in between.
  need_go_work_pos_ = !next_server_staff || next_server_staff->Staff() != staff_;
  // As a visitor who begins does: staff with nothing to do come to one who is done.
  if (waiting_end_list_.size() == 1 &&
      (cur_work_state_ == WaitingAnimEnd || cur_work_state_ == None)) {
    CheckNextAction();
  }
}

void InteractionServerStaff::PlayServeAnim(Ref<ConsumePointBase> point, int inter_state) {
  // The state needs its full name, because PlayServeAnim alone means this method here. Calls made
  // before the staff have arrived, or while a clip is running, are dropped.
  if (cur_work_state_ != StaffWorkStatus::PlayServeAnim) return;
  const auto state = static_cast<RenterInConsumePointState>(inter_state);
  // Returns before the point is put on the serving list, since AddWaitingEndList has removed it
  // from there.
  if (state == RenterInConsumePointState::WaitEndServer) return PlayTcAnim();
  if (std::ranges::find(serving_list_, point) == serving_list_.end())
    serving_list_.push_back(point);
  if (state == RenterInConsumePointState::InterActing) {
    PlayRandomAnim();
  } else if (state == RenterInConsumePointState::JustWaiting) {
    PlayRcAnim();
  }
}

void InteractionServerStaff::OnExitServer(ConsumePointBase& point) {
  const auto same = [&](const Ref<ConsumePointBase>& each) { return each.Get() == &point; };
  std::erase_if(waiting_begin_list_, same);
  std::erase_if(serving_list_, same);
  std::erase_if(waiting_end_list_, same);
  if (serving_consume_point_.Get() == &point) cur_work_state_ = CheckNextTarget;
}

// Rebuilds the lists from the visitors' records instead of keeping them. The records name this
// place and not its character, so they still match after a change of staff.
void InteractionServerStaff::OnReset() {
  waiting_begin_list_.clear();
  serving_list_.clear();
  waiting_end_list_.clear();
  // Visitors who wait for this place's staff still wait when its staff changes: whoever comes
  // next serves them, or they would wait at the counter for ever.
  for (const Ref<ConsumePointBase>& point : owner_service_.ServingConsumePointList()) {
    if (!point) continue;
    for (const auto& data : point->InteractingList()) {
      if (data->ServerStaff.Get() != this) continue;
      switch (data->CurState) {
        case RenterInConsumePointState::JustWaiting:
          waiting_begin_list_.push_back(point);
          break;
        case RenterInConsumePointState::InterActing:
          serving_list_.push_back(point);
          break;
        case RenterInConsumePointState::WaitEndServer:
          waiting_end_list_.push_back(point);
          break;
        default:
          break;
      }
    }
  }
}

// After a reset the state is None, which updates do nothing with, so the new character has to be
// started here if visitors are waiting.
void InteractionServerStaff::OnTakenOver() {
  if (!waiting_begin_list_.empty() || !serving_list_.empty() || !waiting_end_list_.empty()) {
    CheckNextAction();
  }
}

// Takes the point that has waited longest off the list, after dropping references that have become
// null.
Ref<ConsumePointBase> InteractionServerStaff::GetServerTargetIdx(
    std::vector<Ref<ConsumePointBase>>& list) {
  std::erase_if(list, [](const Ref<ConsumePointBase>& point) { return !point; });
  if (list.empty()) return nullptr;
  const Ref<ConsumePointBase> first = list.front();
  list.erase(list.begin());
  return first;
}

Ref<ConsumePointBase> InteractionServerStaff::GetOneServingTarget() {
  std::erase_if(serving_list_, [](const Ref<ConsumePointBase>& point) { return !point; });
  if (serving_list_.empty()) return nullptr;
  // About half the time the staff stay where they are. Otherwise one point is drawn and taken off
  // the list; PlayServeAnim puts it back once it is served. The index relies on Range leaving out
  // its upper bound: with three points it gives 0 to 2.
  if (Random::Range(0, 100) >= 50 && serving_consume_point_) return serving_consume_point_;
  const size_t index = Random::Range(0, static_cast<int>(serving_list_.size()));
  const Ref<ConsumePointBase> chosen = serving_list_[index];
  serving_list_.erase(serving_list_.begin() + static_cast<std::ptrdiff_t>(index));
  return chosen;
}

// Picks in a fixed order: the current point if the staff cannot be interrupted, then visitors who
// wait to begin, then those who wait to end, then those being served, and last idling.
void InteractionServerStaff::CheckNextAction() {
  if (!staff_) return;
  if (employee_cfg_.CanInterupt() == 0 && serving_consume_point_ &&
      serving_consume_point_->IsUnlock() && serving_consume_point_->HasServiceTarget()) {
    cur_work_state_ = StaffWorkStatus::PlayServeAnim;
    return;
  }
  if (const Ref<ConsumePointBase> begin = GetServerTargetIdx(waiting_begin_list_)) {
    SetServingConsumePoint(begin);
    cur_work_state_ = GoServerTrans;
    // Claims the character, so that its places in other steps stop driving it until the id goes
    // back to 0.
    staff_->SetServingInteractionRegularId(owner_service_.Id());
    return;
  }
  Ref<ConsumePointBase> target = GetServerTargetIdx(waiting_end_list_);
  if (!target) target = GetOneServingTarget();
  if (!target) {
    if (serving_consume_point_) {
      SetServingConsumePoint(nullptr);
      // Must follow the clearing of the point, so that the move that comes next aims at the work
      // position.
      cur_work_state_ = need_go_work_pos_ ? GoIdlePos : PlayIdleAnim;
      staff_->SetServingInteractionRegularId(0);
    } else {
      cur_work_state_ = PlayIdleAnim;
    }
    return;
  }
  if (target != serving_consume_point_) {
    SetServingConsumePoint(target);
    cur_work_state_ = GoServerTrans;
  } else {
    cur_work_state_ = StaffWorkStatus::PlayServeAnim;
  }
}

void InteractionServerStaff::OnReachTargetPos() {
  cur_work_state_ = serving_consume_point_ ? StaffWorkStatus::PlayServeAnim : PlayIdleAnim;
  // Puts the character exactly on the spot. For staff with no way of going set, this is the whole
  // move.
  if (staff_) staff_->StaffRole().SetPosition(GetTargetPosition(!serving_consume_point_));
}

// Mood staff

void InteractionMoodStaff::SetConsumingPointData(Ref<ConsumePointBase> point, bool add) {
  // Staff of this type react at once, starting with the first point and closing when the last one
  // is removed. The others notice a change the next time they choose a target.
  const bool interrupts =
      employee_cfg_ && employee_cfg_.BeginServeType() == StaffBeginServeType::InteruptIdle;
  if (add) {
    if (std::ranges::find(consuming_list_, point) == consuming_list_.end()) {
      consuming_list_.push_back(point);
    }
    if (consuming_list_.size() == 1 && interrupts) CheckNextAction();
  } else if (std::erase(consuming_list_, point) > 0 && consuming_list_.empty() && interrupts) {
    PlayTcAnim();
  }
}

void InteractionMoodStaff::OnExitServer(ConsumePointBase& point) {
  std::erase_if(consuming_list_,
                [&](const Ref<ConsumePointBase>& each) { return each.Get() == &point; });
  if (serving_consume_point_.Get() == &point) cur_work_state_ = CheckNextTarget;
}

// Points stay on the list when drawn, unlike with serving staff. The draw may also give the
// current point again: with two points in use, the staff stay with about 75 in 100, 50 by not
// drawing and 25 by drawing the same one.
Ref<ConsumePointBase> InteractionMoodStaff::GetOneServingTarget() {
  std::erase_if(consuming_list_, [](const Ref<ConsumePointBase>& point) { return !point; });
  if (consuming_list_.empty()) return nullptr;
  if (Random::Range(0, 100) < 50 || !serving_consume_point_) {
    return consuming_list_[Random::Range(0, static_cast<int>(consuming_list_.size()))];
  }
  return serving_consume_point_;
}

void InteractionMoodStaff::CheckNextAction() {
  if (!staff_ || !employee_cfg_) return;
  const StaffBeginServeType type = employee_cfg_.BeginServeType();
  if (employee_cfg_.CanInterupt() == 0 && serving_consume_point_ &&
      serving_consume_point_->IsUnlock() && serving_consume_point_->HasServiceTarget()) {
    cur_work_state_ = StaffWorkStatus::PlayServeAnim;
    return;
  }
  // Holds back just the start of the performance; once there is a point, visitors who are not yet
  // seated no longer stop it.
  if (!serving_consume_point_ && type == StaffBeginServeType::NeedAllReachPoint &&
      !owner_service_.IsAllRenterInSeat()) {
    cur_work_state_ = PlayIdleAnim;
    return;
  }
  if (const Ref<ConsumePointBase> target = GetOneServingTarget()) {
    if (target != serving_consume_point_) {
      const bool had = static_cast<bool>(serving_consume_point_);
      SetServingConsumePoint(target);
      // The first point has to be gone to in any case. After that, NoNeedChange staff perform for
      // another point from where they stand.
      cur_work_state_ = !had || type != StaffBeginServeType::NoNeedChange
                            ? GoServerTrans
                            : StaffWorkStatus::PlayServeAnim;
    } else {
      cur_work_state_ = StaffWorkStatus::PlayServeAnim;
    }
    return;
  }
  if (serving_consume_point_) {
    // The closing clip must come before the point is cleared, because clearing it also empties the
    // animation row that the clip is taken from. InteruptIdle staff play theirs from
    // SetConsumingPointData; here their state is left alone, so an update in CheckNextTarget comes
    // back and then idles.
    if (type != StaffBeginServeType::InteruptIdle) PlayTcAnim();
    SetServingConsumePoint(nullptr);
  } else {
    cur_work_state_ = PlayIdleAnim;
  }
}

void InteractionMoodStaff::OnReachTargetPos() {
  // The cast gives both branches the type void, which the conditional operator needs here.
  serving_consume_point_ ? PlayRcAnim() : void(cur_work_state_ = PlayIdleAnim);
}

// InteruptIdle staff close on the spot and then look for a new target. The others go back to their
// work position, after the clip if there is one.
void InteractionMoodStaff::PlayTcAnim() {
  if (employee_cfg_ && employee_cfg_.BeginServeType() == StaffBeginServeType::InteruptIdle) {
    return InteractionStaff::PlayTcAnim();
  }
  const float length = QueueUtility::PlayNewQueueTcAnim(anim_cfg_, Figure().Get());
  if (length > 0) {
    cur_work_state_ = WaitingAnimEnd;
    // Picked up by StateComplete when the clip ends, so this wait follows the clip itself and not
    // the clock.
    next_work_state_ = GoIdlePos;
  } else {
    cur_work_state_ = GoIdlePos;
  }
}

}  // namespace doorstep
