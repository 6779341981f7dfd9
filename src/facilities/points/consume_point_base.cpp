/*
 * Takes visitors in at a place of service, steps each one through the states of a visit and lets
 * go of them again. BeginServerOneRole stores the owning service and appends a record to
 * interacting_list_; UpdateVisitors then passes each record to Step, which asks the service and
 * the staff when to move on. Exits are only noted in tmp_list_ and release_list_, and ClearTmpData
 * carries them out, so the list does not change under a walk. An ordinary point can have a side
 * trip to a random point, linked both ways by TriggerRandomConsumePoint and OwnerConsumePoint;
 * ending the ordinary visit ends the side trip too.
 */
#include "facilities/points/consume_point_base.h"

#include <algorithm>
#include <array>
#include <span>

#include "characters/tenant/renter_state_data.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/interaction_staff.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_info.h"
#include "facilities/queue/queue_messages.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "ui/feedback/common_cd_show.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

using enum RenterInConsumePointState;

constexpr float kCountdownAbove = 3;
constexpr double kEffectSeconds = 3;

Ref<Object> FindAnimPos(const Ref<Object>& parent) {
  return parent ? parent->Find("AnimPos") : nullptr;
}

}  // namespace

void ConsumePointBase::OnCreate() {
  // Stays null when the parent has no such child; GetMainRoleAnimPos then falls back to the
  // interactive position.
  main_role_anim_trans_ = FindAnimPos(main_role_pos_parent_);
  OwnerGroup = nullptr;
  cur_consume_cfg_ = CommonQueueConsumeReps().GetByPK(consume_id_);
  // An unknown ID, or one of 0 or less, leaves an empty row behind, which GetMaintainPay reads as
  // no cost.
  if (!cur_consume_cfg_ || consume_id_ <= 0) {
    cur_consume_cfg_ = {};
    LogError("ConsumePointBase中的ConsumeId： {}在表里找不到", *consume_id_);
  }
  event_id_ = EventDispatchers::AddEventListener<ConsumePointChangeEvent>(
      NewQueueMessageCenter::Instance(), this, &ConsumePointBase::OnConsumePointChanged);
  // One driver for each renderer that is set, so the list holds none, one or two.
  if (consume_renderer_) anim_consume_list_.push_back(GetInteractionConsume(consume_renderer_, 0));
  if (consume_renderer2_)
    anim_consume_list_.push_back(GetInteractionConsume(consume_renderer2_, 1));
}

void ConsumePointBase::OnDestroy() {
  // The listener was registered with this point as its target, so it has to be removed before the
  // point goes away.
  EventDispatchers::RemoveEventListener(NewQueueMessageCenter::Instance(), event_id_);
}

std::unique_ptr<InteractionConsume> ConsumePointBase::GetInteractionConsume(
    Ref<SkeletonAnimation> renderer, int index) {
  return std::make_unique<InteractionConsume>(*this, renderer, index);
}

std::unique_ptr<InteractionRole> ConsumePointBase::GetInteractionRoleData(
    Ref<RoleStateData> character, bool is_main_role, bool auto_play_anim) {
  return std::make_unique<InteractionRole>(*owner_service_, this, character, is_main_role,
                                           auto_play_anim);
}

float ConsumePointBase::GetMaintainPay() const {
  if (!is_unlock_ || !cur_consume_cfg_) return 0;
  const auto prices = cur_consume_cfg_.MaintainPrice();
  // A closed point costs nothing, and neither does an index beyond the prices: with two prices,
  // index 2 gives 0.
  return index_ >= 0 && index_ < prices.size() ? static_cast<float>(prices[index_]) : 0;
}

// Open or closed

void ConsumePointBase::OnConsumePointChanged(const ConsumePointChangeEvent& event) {
  // An attached point goes by the other ID in everything below. With ConsumeId 5 and
  // AttachConsumeId 9 it reacts to events for 9, ignores those for 5 and counts the open places of
  // 9. An event whose ID is 0 or less reaches every listening point.
  const int followed = attach_consume_id_ != -1 ? *attach_consume_id_ : *consume_id_;
  if (event.ConsumePointId > 0 && event.ConsumePointId != followed) return;
  if (!queue_info_) return;
  const bool was_open = is_unlock_;
  // The open count works as a bound on the index: a count of 2 opens indexes 0 and 1. A stage of
  // -1 sets no condition; any other has to be reached by the queue's owner as well.
  is_unlock_ = index_ < queue_info_->GetConsumeOpenCount(followed) &&
               (stage_ == -1 || queue_info_->GetQueueOwnerStage() >= stage_);
  if (close_state_obj_) close_state_obj_->SetActive(!is_unlock_);
  if (open_state_obj_) open_state_obj_->SetActive(is_unlock_);
  // The drivers hear only of a real change, while the refresh hook below runs at every event that
  // gets this far.
  if (was_open != is_unlock_) {
    for (const auto& drive : anim_consume_list_) drive->OnConsumeOpenStateChanged(is_unlock_);
  }
  OnConsumeStateRefresh();
}

bool ConsumePointBase::CanInteractive() const {
  if (!is_unlock_) return false;
  // Without a service there is no staff to ask about, so being open is enough.
  if (!owner_service_) return true;
  const Ref<InteractionServerStaff> staff = owner_service_->GetServeEmployeeInteractionData(*this);
  // A point with no staff data needs nobody; one that has the data is usable only while Staff()
  // yields something.
  return !staff || staff->Staff();
}

bool ConsumePointBase::IsConsumeIdle() const {
  // A point without animated pieces counts as idle, since all_of holds for an empty list.
  return std::ranges::all_of(anim_consume_list_,
                             [](const auto& drive) { return drive->IsConsumeIdle(); });
}

void ConsumePointBase::PlayBeginServeAnim() {
  if (!owner_service_) return;
  for (const auto& drive : anim_consume_list_) drive->PlayBeginServeAnim(*owner_service_);
}

void ConsumePointBase::PlayEndServeAnim() {
  for (const auto& drive : anim_consume_list_) drive->PlayEndServeAnim();
}

bool ConsumePointBase::HasMoveTargetTrans(bool is_main_role) const {
  return static_cast<bool>(is_main_role ? main_role_pos_parent_ : partner_pos_parent_);
}

Vec2 ConsumePointBase::GetMainRoleInteractivePos() const {
  return main_role_pos_parent_ ? main_role_pos_parent_->Position() : Position();
}

Vec2 ConsumePointBase::GetMainRoleAnimPos() const {
  if (main_role_anim_trans_) return main_role_anim_trans_->Position();
  return GetMainRoleInteractivePos();
}

Vec2 ConsumePointBase::GetPartnerInteractivePos() const {
  if (partner_pos_parent_) return partner_pos_parent_->Position();
  LogError("没有可以返回的位置");
  return Vec2(0);
}

Vec2 ConsumePointBase::GetStaffInteractivePos() const {
  return staff_pos_ ? staff_pos_->Position() : Vec2(0);
}

// Starting a visitor

bool ConsumePointBase::BeginServerOneRole(InteractionServiceBase& owner,
                                          Ref<RenterStateData> renter, Record record) {
  // Stored before the check, because CanInteractive looks up the staff through owner_service_.
  owner_service_ = &owner;
  if (!CanInteractive() || !renter) return false;
  IsRandomConsumePoint = consume_id_ == owner.GetRandomConsumePointId();
  const Ref<InteractionServerStaff> staff = owner.GetServeEmployeeInteractionData(*this);
  std::vector<Ref<InteractionMoodStaff>> mood = owner.GetMoodStaffInteractionData(*this);
  std::unique_ptr<InteractionRole> main_role =
      GetInteractionRoleData(owner.GetMainRole(renter), true, false);
  std::unique_ptr<InteractionRole> partner;
  if (const Ref<RoleStateData> other = owner.GetPartnerRole(renter, *this)) {
    partner = GetInteractionRoleData(other, false,
                                     owner.InteractionRegularCfg().CheckParnterMoving() == 0);
  }
  // A caller may hand in a record to go on with; only a null one is drawn from the pool and filled
  // from the owner.
  if (!record) {
    record = InteractionServiceDataPool::InteractionDataPool().Aquire();
    record->RefreshInteractionInfo(owner);
  }
  record->OnBeginServer(std::move(main_role), this, staff, std::move(partner), std::move(mood));
  // The callback tests its reference to the point before the call, and OnInteractionDataExit in
  // turn ignores a record this point does not hold.
  record->SetExitCallback(
      [point = Ref<ConsumePointBase>(this)](InteractionData& data, bool release) {
        if (point) point->OnInteractionDataExit(data, release);
      });
  interacting_list_.push_back(record);
  if (queue_info_ && queue_info_->GetQueueType() == QueueType::Facility &&
      queue_info_->LeaderIsWorking()) {
    renter->ShowBuffVFX(true);
  }
  return true;
}

void ConsumePointBase::OnInteractionDataExit(InteractionData& data, bool release) {
  // The callback brings a plain reference, so the shared record is found by its address. It is
  // only noted here, not erased, because an exit can come while the visitors are being walked.
  const auto found = std::ranges::find_if(interacting_list_,
                                          [&](const Record& each) { return each.get() == &data; });
  if (found == interacting_list_.end()) return;
  const Record record = *found;
  if (std::ranges::find(tmp_list_, record) == tmp_list_.end()) tmp_list_.push_back(record);
  // Given back once, when the point lets go of it.
  if (release && std::ranges::find(release_list_, record) == release_list_.end()) {
    release_list_.push_back(record);
  }
}

void ConsumePointBase::Exit(const Record& data) {
  // The link is emptied before the side point is told to end, so that this trip cannot be ended a
  // second time through it. A random point skips this, as it is the side trip itself.
  if (!IsRandomConsumePoint) {
    if (const Ref<ConsumePointBase> side = std::exchange(TriggerRandomConsumePoint, nullptr)) {
      side->ForceEndRandomConsumePoint();
    }
  }
  data->OnExitServer(true);
}

// Each frame

void ConsumePointBase::UpdateState() {
  UpdateVisitors();
  for (const auto& drive : anim_consume_list_) drive->UpdateConsumePointState();
}

void ConsumePointBase::UpdateVisitors() {
  // Carries out exits noted since the last step, which may leave the point without visitors and so
  // without a service. The call at the end does the same for exits noted during the walk.
  ClearTmpData();
  if (!owner_service_) return;
  // Visitors may leave, and the list be emptied, while it is walked: walk a copy. A point has a
  // visitor or two, held on the stack: this runs for every point in every step.
  std::array<Record, 4> few;
  std::vector<Record> many;
  // Only a view of few or many, so both are declared outside the branches and outlive it. Four
  // records still fit in few; five go to many.
  std::span<const Record> records;
  if (interacting_list_.size() <= few.size()) {
    std::ranges::copy(interacting_list_, few.begin());
    records = std::span(few).first(interacting_list_.size());
  } else {
    many = interacting_list_;
    records = many;
  }
  for (auto each = records.rbegin(); each != records.rend(); ++each) {
    const Record& data = *each;
    // Stepping one visitor may move another to a different point or take the service away, so both
    // are checked again for each record.
    if (data->ConsumePoint.Get() != this || !owner_service_) continue;
    Step(data);
  }
  ClearTmpData();
}

void ConsumePointBase::Step(const Record& data) {
  if (!data->HasValidRole()) return Exit(data);
  InteractionServiceBase& service = *owner_service_;
  // Applies when the point closes or loses its staff in mid-visit. The comparison rests on the
  // order of the enum, so a state moved into or out of this range changes who is sent away. A
  // NextActionTime of 0 makes the exit below due at once.
  if (data->CurState >= CheckNextState && data->CurState <= WaitEndServer && !CanInteractive()) {
    data->NextActionTime = 0;
    data->CurState = ServerEndForAngry;
  }
  if (data->ChangeEffectShow && Clock::Now() - data->LastPlayEffectTime > kEffectSeconds) {
    data->ChangeEffectShow->Release();
    data->ChangeEffectShow = nullptr;
  }
  service.UpdateRoleState(*data);
  // The service may have moved the visitor to another point in the call above; from then on the
  // record is no longer this point's to step.
  if (data->ConsumePoint.Get() != this) return;
  const double now = Clock::Now();
  const Ref<InteractionServerStaff> staff = data->ServerStaff;
  // Staff count as present only when they stand in position and are serving this very point, not
  // another one.
  const bool staff_here =
      staff && staff->IsStaffInServePosition() && staff->ServingConsumePoint().Get() == this;
  switch (data->CurState) {
    case ServerEndForAngry:
      // When the service does not accept the role yet, the state stays as it is and the next step
      // tries again.
      if (now >= data->NextActionTime && service.AddRoleToExit(*data)) {
        if (const Ref<RenterStateData> renter = data->Renter()) renter->ShowBuffVFX(false);
        Exit(data);
      }
      break;
    case MoveToTargetPoint:
      if (now >= data->NextActionTime) MoveToServePoint(*data);
      break;
    case WaitForMoving:
      // True means that the walk is over; IsRoleMoving is the negation of the same call.
      if (service.WaitForMoving(*data)) data->CurState = CheckNextState;
      break;
    case CheckNextState:
      OnCheckNextState(*data);
      break;
    case JustWaiting:
      OnJustWaiting(*data);
      break;
    case InterActing:
      if (now < data->NextActionTime) {
        if (staff_here) staff->PlayServeAnim(this, static_cast<int>(InterActing));
        // The visitor is away on a side trip, so the random point is stepped from here.
        // UpdateVisitors is enough for that and leaves its animated pieces alone.
        if (TriggerRandomConsumePoint) {
          TriggerRandomConsumePoint->UpdateVisitors();
        } else if (data->WaitingMoveForEndRndEvent && !IsRoleMoving(*data)) {
          if (data->MainRole) data->MainRole->ResumePlayRandomAnim();
          data->WaitingMoveForEndRndEvent = false;
        }
        break;
      }
      // The end of the interaction is reported by the ordinary point alone. If its time runs out
      // during a side trip, the trip is cut short here.
      if (!IsRandomConsumePoint) {
        service.OnInteractionEnd(*data);
        if (const Ref<ConsumePointBase> side = std::exchange(TriggerRandomConsumePoint, nullptr)) {
          side->ForceEndRandomConsumePoint();
        }
        data->WaitingMoveForEndRndEvent = false;
      }
      data->CurState = NeedEndServer;
      break;
    case NeedEndServer:
      // With staff the end is queued and finished in WaitEndServer once they are here; without
      // staff the service ends it in this same step.
      if (staff) {
        staff->AddWaitingEndList(this, service.GetNextInteractionServerStaff(*data));
        data->CurState = WaitEndServer;
      } else {
        service.OnEndService(*data);
      }
      break;
    case WaitEndServer:
      if (staff_here) {
        staff->PlayServeAnim(this, static_cast<int>(WaitEndServer));
        service.OnEndService(*data);
      }
      break;
    case WaitToAddNextInteractionPoint:
      if (staff_here) staff->CheckNextAction();
      // A side trip has no next service of its own, so its visitor leaves the random point
      // straight away.
      if (IsRandomConsumePoint) return Exit(data);
      // A visitor with a further service is handed on; any other stays until the service answers
      // true, and only then exits.
      if (data->HasNextInteractionService(service)) {
        service.AddNextInteractionForSame(data);
      } else if (service.WaitForAddNextInteraction(*data)) {
        Exit(data);
      }
      break;
    case InValid:
    case None:
      break;
  }
}

void ConsumePointBase::MoveToServePoint(InteractionData& data) {
  if (owner_service_) owner_service_->MoveToServePoint(data);
  data.CurState = WaitForMoving;
}

bool ConsumePointBase::IsRoleMoving(InteractionData& data) {
  // With no service to ask, the role counts as still moving.
  return !owner_service_ || !owner_service_->WaitForMoving(data);
}

void ConsumePointBase::OnSubRandomConsumePointEnd() {
  for (const Record& data : std::vector(interacting_list_)) {
    // Calls the service directly, not this class's MoveToServePoint, which would set
    // WaitForMoving. The visitor thus stays in InterActing and its interaction time goes on
    // running while it walks back.
    if (owner_service_) owner_service_->MoveToServePoint(*data);
    data->WaitingMoveForEndRndEvent = true;
  }
  // With the link gone, Step takes the branch that waits for the role's return.
  TriggerRandomConsumePoint = nullptr;
}

void ConsumePointBase::OnLateUpdate() {
  for (auto each = interacting_list_.rbegin(); each != interacting_list_.rend(); ++each) {
    if ((*each)->HasValidRole() && (*each)->CdShow) RefreshCdShowPosition(**each);
  }
}

void ConsumePointBase::RefreshCdShowPosition(InteractionData& data) {
  if (data.CdShow && data.MainRole) {
    data.CdShow->SetPosition(data.MainRole->GetRolePosition() + Vec2(0, kCountdownAbove));
  }
}

void ConsumePointBase::PlayChangeEffect(InteractionData& data) {
  if (!data.MainRole || !data.MainRole->CurRoleData()) return;
  // An effect still on show is released first, since its only handle here is about to be
  // overwritten.
  if (data.ChangeEffectShow) data.ChangeEffectShow->Release();
  data.ChangeEffectShow = EffectObjShowPool::Instance()->ShowAtPos(
      data.MainRole->GetRolePosition() + Vec2(0, 1), "EffectRenterChangeState");
  data.LastPlayEffectTime = Clock::Now();
}

void ConsumePointBase::ClearTmpData() {
  // Asked twice a step of every point, and mostly with nothing to clear.
  const bool someone_left = !tmp_list_.empty();
  if (someone_left) {
    // Taking the list out by exchange leaves tmp_list_ empty and ready for exits noted in the
    // meantime.
    for (const Record& gone : std::exchange(tmp_list_, {})) std::erase(interacting_list_, gone);
  }
  // Comes after the erasing, so that a record is no longer in interacting_list_ when it goes back
  // to the pool.
  if (!release_list_.empty()) {
    for (const Record& done : std::exchange(release_list_, {})) {
      InteractionServiceDataPool::InteractionDataPool().Release(done);
    }
  }
  // With two visitors of whom one has left, the point stops here and keeps its service. Only an
  // empty point goes on, even when nobody left in this call; OnPointEmptied is the part that needs
  // a departure.
  if (!interacting_list_.empty()) return;
  if (someone_left) OnPointEmptied();
  owner_service_ = nullptr;
  if (IsRandomConsumePoint) {
    // The side trip is over, so the point it came from is told to call its visitors back. The
    // exchange makes sure it is told once.
    if (const Ref<ConsumePointBase> owner = std::exchange(OwnerConsumePoint, nullptr)) {
      owner->OnSubRandomConsumePointEnd();
    }
  } else {
    TriggerRandomConsumePoint = nullptr;
  }
}

// Questions

ConsumePointBase::Record ConsumePointBase::GetFirstPointData() const {
  return interacting_list_.empty() ? nullptr : interacting_list_.front();
}

ConsumePointBase::Record ConsumePointBase::GetPointData(Ref<RenterStateData> renter) const {
  for (const Record& data : interacting_list_) {
    if (data->MainRole && data->Renter() == renter) return data;
  }
  return nullptr;
}

bool ConsumePointBase::HasInteractingTarget() const {
  // The test for an empty list is needed because all_of alone would answer true with no visitors.
  return !interacting_list_.empty() &&
         std::ranges::all_of(interacting_list_,
                             [](const Record& data) { return data->CurState == InterActing; });
}

InteractionRole* ConsumePointBase::GetInteractingRole() const {
  for (const Record& data : interacting_list_) {
    if (data->CurState == InterActing) return data->MainRole.get();
  }
  return nullptr;
}

bool ConsumePointBase::IsAllRenterInSeat() const {
  return std::ranges::none_of(interacting_list_, [](const Record& data) {
    // Relies on the enum's order: a state up to WaitForMoving, InValid apart, means not yet
    // seated. A point without visitors answers true.
    return data->CurState != InValid && data->CurState <= WaitForMoving;
  });
}

void ConsumePointBase::AllRoleBeginServer() {
  // Starting or ending one visitor may change the list, hence the copy. A record that has moved on
  // is passed over, and one without a valid role exits instead of starting.
  const std::vector<Record> records = interacting_list_;
  for (auto each = records.rbegin(); each != records.rend(); ++each) {
    if ((*each)->ConsumePoint.Get() != this || !owner_service_) continue;
    (*each)->HasValidRole() ? owner_service_->OnBeginService(**each) : Exit(*each);
  }
}

// Ending

void ConsumePointBase::ForceEndRandomConsumePoint() {
  for (const Record& data : std::vector(interacting_list_)) {
    if (data->ConsumePoint.Get() == this) Exit(data);
  }
  // Cleared before ClearTmpData, which would otherwise call OnSubRandomConsumePointEnd on the
  // point that is ending this trip.
  OwnerConsumePoint = nullptr;
  ClearTmpData();
  interacting_list_.clear();
  owner_service_ = nullptr;
}

void ConsumePointBase::DismissAllRoles() {
  // Kept in a local, because owner_service_ can be reset before the loop has ended every visit.
  const Ref<InteractionServiceBase> service = owner_service_;
  for (const Record& data : std::vector(interacting_list_)) {
    if (data->ConsumePoint.Get() != this) continue;
    // Read before Exit, as it is still needed after the record has been let go.
    const Ref<RenterStateData> renter = data->Renter();
    if (const Ref<ConsumePointBase> side = std::exchange(TriggerRandomConsumePoint, nullptr)) {
      side->ForceEndRandomConsumePoint();
    }
    Exit(data);
    if (renter) {
      renter->ShowBuffVFX(false);
      if (service) service->CommonPointsQueue().EndVisit(renter);
    }
  }
  ClearTmpData();
  interacting_list_.clear();
  owner_service_ = nullptr;
}

bool ConsumePointBase::ForceRoleLeaveQueue(Ref<RenterStateData> renter) {
  for (const Record& data : std::vector(interacting_list_)) {
    if (!data->HasValidRole() || data->Renter() != renter || data->ConsumePoint.Get() != this) {
      continue;
    }
    // The side trip goes first, then the visitor, and ClearTmpData removes the record at once
    // instead of at the next step.
    if (const Ref<ConsumePointBase> side = std::exchange(TriggerRandomConsumePoint, nullptr)) {
      side->ForceEndRandomConsumePoint();
    }
    Exit(data);
    ClearTmpData();
    return true;
  }
  return false;
}

// The two kinds

void NormalConsumePoint::OnCheckNextState(InteractionData& data) {
  if (!owner_service_) return;
  if (IsRandomConsumePoint) return owner_service_->OnRandomConsumePointBeginService(data);
  // Without staff the service begins at once. With staff the point joins their waiting list, and
  // OnJustWaiting begins it when they arrive.
  if (!data.ServerStaff) {
    PlayChangeEffect(data);
    return owner_service_->OnBeginService(data);
  }
  data.ServerStaff->AddWaitingBeginList(this);
  data.CurState = JustWaiting;
}

void NormalConsumePoint::OnJustWaiting(InteractionData& data) {
  const Ref<InteractionServerStaff> staff = data.ServerStaff;
  // Asked again at every step, so the visitor simply stays in JustWaiting until the staff stand
  // here and serve this point.
  if (!owner_service_ || !staff || !staff->IsStaffInServePosition() ||
      staff->ServingConsumePoint().Get() != this) {
    return;
  }
  staff->PlayServeAnim(this, static_cast<int>(JustWaiting));
  if (data.MainRole) data.MainRole->FaceToStaff(staff->GetStaffCurrentPos());
  PlayChangeEffect(data);
  owner_service_->OnBeginService(data);
}

Ref<InteractionServiceTeam> TeamConsumePoint::TeamOwner() const {
  // Null when there is no service or when it is not a team's.
  return owner_service_.As<InteractionServiceTeam>();
}

void TeamConsumePoint::OnCheckNextState(InteractionData& data) {
  if (const Ref<InteractionServiceTeam> team = TeamOwner()) team->OnReachConsumePoint();
  // This class leaves OnJustWaiting empty, so Step alone does not take the visitor further.
  // AllRoleBeginServer is the way to start everyone at the point together.
  data.CurState = JustWaiting;
}

REGISTER_COMPONENT(NormalConsumePoint);
REGISTER_COMPONENT(TeamConsumePoint);

}  // namespace doorstep
