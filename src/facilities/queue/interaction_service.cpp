/*
 * Runs one step of a queue's service: it admits visitors to the step's points, starts and ends
 * their service, and hands them to the next step or out. Progress is split between the visit
 * record, whose state and times are set here, and the list of serving points, which Update steps
 * once per call. Steps link up in two ways: a chained step takes over the same record at the point
 * with the same index, while an unchained one passes the tenant back to the queue. Staff objects
 * belong to the step and are found again by a key built from the configuration rows. The group
 * step adds a small state machine that holds its visitors until enough have come, then starts them
 * together.
 */
#include "facilities/queue/interaction_service.h"

#include <algorithm>
#include <set>

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "core/util/ut_helper.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/interaction_staff.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_info.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "tables/common_queue_employee.h"
#include "tables/enums.h"
#include "ui/feedback/common_cd_show.h"

namespace doorstep {
namespace {

// Employee 7 with number 2 gets key 702, and 702 / 100 and 702 % 100 give both back. This holds
// while numbers stay between 0 and 99; number 100 of employee 7 would share key 800 with number 0
// of employee 8.
constexpr int kStaffKey = 100;  // A record's key is its kind x 100 + its number.
constexpr float kCountdownAbove = 2.5f;
constexpr int kDefaultTeamSeconds = 3;

}  // namespace

// Returns null both for a missing row, which is logged, and for a type without a class here, which
// is not, so the caller must test the result.
std::unique_ptr<InteractionServiceBase> MakeInteractionService(NewCommonPointsQueue& queue,
                                                               int cfg_id, int interaction_idx) {
  const CommonQueueInteractionRegularRow row = CommonQueueInteractionRegularReps().GetByPK(cfg_id);
  if (!row || cfg_id <= 0) {
    LogError(".CommonQueueInteraction表中找不到id为{}的数据", cfg_id);
    return nullptr;
  }
  switch (row.InteractiveType()) {
    case QueueInteractionType::Team:
      return std::make_unique<InteractionServiceTeam>(queue, cfg_id, interaction_idx);
    case QueueInteractionType::Normal:
      return std::make_unique<InteractionServiceNormal>(queue, cfg_id, interaction_idx);
    default:
      return nullptr;
  }
}

// The base reads the parameters and builds the staff before a derived constructor body runs; the
// group step relies on this when it looks up its own parameters.
InteractionServiceBase::InteractionServiceBase(NewCommonPointsQueue& queue, int cfg_id,
                                               int interaction_idx)
    : queue_(queue),
      cfg_(CommonQueueInteractionRegularReps().GetByPK(cfg_id)),
      interaction_idx_(interaction_idx) {
  // Integer members of a JSON object are kept. Text that does not parse, or a member of another
  // type, leaves no entry, and readers must bring their own default.
  if (!cfg_.Param().empty()) {
    if (const auto json = Json::TryParse(cfg_.Param()); json && json->IsObject()) {
      for (const auto& [name, value] : json->Members()) {
        if (value.IsInteger()) param_json_dic_[name] = value.AsInt();
      }
    }
  }
  EventDispatchers::AddEventListener<RenterAnimEventEvent>(
      NewQueueMessageCenter::Instance(), this, &InteractionServiceBase::OnReceiveRenterAnimEvent);
  // Rows that were not found are stored too, because a row's place in infos_ must stay equal to
  // the index of the point it describes. Skipping one would shift the rows after it onto the wrong
  // points.
  const auto infos = cfg_.InteractionRegularInfoID();
  for (int i = 0; i < infos.size(); ++i) {
    infos_.push_back(CommonRegularConsumeInfoReps().GetByPK(infos[i]));
  }
  for (const CommonRegularConsumeInfoRow& info : infos_) {
    if (!info) continue;
    if (const auto need = info.NeedServerEmployee(); need && need->employee_id > 0) {
      const int key = need->employee_id * kStaffKey + need->employee_idx;
      // Several points may name the same employee. The first one creates the object and the rest
      // share it, so one employee is not driven by two objects.
      if (!interacting_staff_dic_.contains(key)) {
        interacting_staff_dic_[key] =
            std::make_unique<InteractionServerStaff>(*this, need->employee_id, need->employee_idx);
      }
    }
    for (const int key : MoodStaffKeys(info)) {
      if (!interacting_mood_staff_dic_.contains(key)) {
        interacting_mood_staff_dic_[key] =
            std::make_unique<InteractionMoodStaff>(*this, key / kStaffKey, key % kStaffKey);
      }
    }
  }
}

// The listener was registered with this object's address, so it has to be removed before the
// object goes; a later clip event would otherwise call into freed memory.
InteractionServiceBase::~InteractionServiceBase() {
  EventDispatchers::RemoveEventListener<RenterAnimEventEvent>(
      NewQueueMessageCenter::Instance(), this, &InteractionServiceBase::OnReceiveRenterAnimEvent);
}

IQueueInfo& InteractionServiceBase::QueueInfo() const { return *queue_.OwnerQueueInfo(); }

// Used both to build the mood staff and to look them up again, so the two sides agree on the keys.
// Needs without a positive employee id are skipped.
std::vector<int> InteractionServiceBase::MoodStaffKeys(
    const CommonRegularConsumeInfoRow& info) const {
  std::vector<int> keys;
  for (const ConsumeNeedEmployeeInfo& need : info.NeedMoodEmployee()) {
    if (need.employee_id <= 0) continue;
    if (need.employee_idx >= 0) {
      keys.push_back(need.employee_id * kStaffKey + need.employee_idx);
      continue;
    }
    // A negative number stands for all numbers of that employee, counted by the entries of
    // EmployeeMoney. Employee 4 with three entries gives 400, 401 and 402; an employee without a
    // row gives none.
    const CommonQueueEmployeeRow row = CommonQueueEmployeeReps().GetByPK(need.employee_id);
    const int count = row ? row.EmployeeMoney().size() : 0;
    for (int j = 0; j < count; ++j) keys.push_back(need.employee_id * kStaffKey + j);
  }
  return keys;
}

// An index outside the rows, including the -1 used for "no point", gives an empty row, which
// callers test before reading.
CommonRegularConsumeInfoRow InteractionServiceBase::ConsumeInfo(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= infos_.size()) return {};
  return infos_[static_cast<size_t>(index)];
}

// Whether it can work at all

bool InteractionServiceBase::HasValidInteractionConsume(int consume_id) const {
  if (QueueInfo().GetConsumeOpenCount(consume_id) == 0) return false;
  // A step's points may open with another step's (`AttachConsumeId`), whose count is then the one
  // that matters: with them all shut, the head of the line would wait for ever.
  const std::vector<Ref<ConsumePointBase>> points = QueueInfo().GetConsumePointList();
  return std::ranges::any_of(points, [&](const Ref<ConsumePointBase>& point) {
    return point && point->ConsumeId() == consume_id && point->IsUnlock();
  });
}

// The number is divided out of the key, so one hired employee of the right kind is enough
// whichever number the row names. A step that needs no staff passes, since all_of is true on an
// empty map.
bool InteractionServiceBase::HasValidInteractionEmployee() const {
  return std::ranges::all_of(interacting_staff_dic_, [&](const auto& entry) {
    return entry.first < kStaffKey ||
           QueueInfo().GetHiredEmployeeCount(entry.first / kStaffKey) != 0;
  });
}

// A point counts as free when it has no visitor and the points with the same index further down
// the chain have none either, because the visitor will move along that index. Without this look
// ahead, a visitor could finish here and find the next place taken.
bool InteractionServiceBase::IsConsumeValid(const ConsumePointBase& point) const {
  if (point.HasServiceTarget()) return false;
  std::set<int> seen{Id()};
  // The set of seen ids ends the walk when a chain leads back on itself: from step 5 through 6 to
  // 5 again, the second insert of 5 fails and the loop stops.
  for (int next = cfg_.NextId(); next > 0 && seen.insert(next).second;) {
    const Ref<ConsumePointBase> twin = queue_.GetNextInteractionConsumePoint(next, point.Index());
    if (!twin) return true;
    if (twin->HasServiceTarget()) return false;
    const InteractionServiceBase* step = queue_.GetNextInteractionService(next);
    next = step ? step->InteractionRegularCfg().NextId() : 0;
  }
  return true;
}

// With check_can_serve the step may refuse before any point is looked at, as a group step does
// once its group is closed. Side events pass false, since they pick a point for someone already
// being served.
Ref<ConsumePointBase> InteractionServiceBase::GetOneValidConsumePoint(int consume_id,
                                                                      bool check_can_serve) {
  if (check_can_serve && !CheckCanServeRenter()) return nullptr;
  std::vector<Ref<ConsumePointBase>> candidates;
  for (const Ref<ConsumePointBase>& point : QueueInfo().GetConsumePointList()) {
    if (point && point->ConsumeId() == consume_id && point->IsUnlock() && IsConsumeValid(*point)) {
      candidates.push_back(point);
    }
  }
  if (candidates.empty()) return nullptr;
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

// Keeps a point in the list once. A second entry would step it twice in one Update and count its
// visitors double.
void InteractionServiceBase::AddServing(Ref<ConsumePointBase> point) {
  if (std::ranges::find(serving_consume_point_list_, point) == serving_consume_point_list_.end()) {
    serving_consume_point_list_.push_back(point);
  }
}

// Admission

bool InteractionServiceBase::CanWork() const {
  return HasValidInteractionConsume(cfg_.ConsumeId()) && HasValidInteractionEmployee();
}

// Entry for a visitor coming from the line. A step that cannot work at all is reported to the
// queue; having no free point just now simply returns false, and the visitor can be tried again.
bool InteractionServiceBase::BeginServerOneRole(Ref<RenterStateData> role) {
  if (!CanWork()) {
    queue_.OnNoValidInteraction();
    return false;
  }
  const Ref<ConsumePointBase> point = GetOneValidConsumePoint(cfg_.ConsumeId(), true);
  if (!point || !point->BeginServerOneRole(*this, role, nullptr)) return false;
  // The begin event goes out when a point newly joins the list. A point that is still listed, for
  // instance one emptied since the last Update, takes the visitor without another event.
  if (std::ranges::find(serving_consume_point_list_, point) != serving_consume_point_list_.end()) {
    return true;
  }
  serving_consume_point_list_.push_back(point);
  DispatchQueueEvent(OnRoleBeginService{.NewQueueId = QueueInfo().GetQueueOwnerId()});
  return true;
}

// Entry for a visitor arriving along a chain. It keeps its record and its index, so there is no
// random pick, no check of the whole step and no begin event.
bool InteractionServiceBase::BeginServerOneRole(const std::shared_ptr<InteractionData>& data,
                                                Ref<RenterStateData> role, int index) {
  const Ref<ConsumePointBase> point = queue_.GetNextInteractionConsumePoint(Id(), index);
  if (!point) return false;
  if (!point->BeginServerOneRole(*this, role, data)) return false;
  AddServing(point);
  return true;
}

// Arrival, service and the way on

Ref<RoleStateData> InteractionServiceBase::GetMainRole(Ref<RenterStateData> tenant) const {
  // With IsRoleInteractive at 1 the tenant is the main role, and a null tenant is passed through
  // as null.
  if (cfg_.IsRoleInteractive() == 1 || !tenant) return tenant;
  // Here the pet is the one served, when it has come along.
  return tenant->HasPartner() ? Ref<RoleStateData>(tenant->renter_pet) : Ref<RoleStateData>(tenant);
}

// The counterpart of GetMainRole: with the tenant as main role the companion is the partner, and
// with the pet as main role the tenant is. Both must read IsRoleInteractive the same way, or one
// character would fill both roles.
Ref<RoleStateData> InteractionServiceBase::GetPartnerRole(Ref<RenterStateData> tenant,
                                                          const ConsumePointBase& point) const {
  // No partner is placed at the side event's point, at a point without a partner position, or for
  // a tenant who came alone.
  if (!tenant || point.ConsumeId() == GetRandomConsumePointId() || !point.HasPartnerPos() ||
      !tenant->HasPartner()) {
    return nullptr;
  }
  return cfg_.IsRoleInteractive() == 1 ? tenant->GetParnter() : Ref<RoleStateData>(tenant);
}

int InteractionServiceBase::GetRandomConsumePointId() const {
  const QueueRndConsumeInfo event = cfg_.RandomEvent();
  return event ? event.ConsumeId() : 0;
}

void InteractionServiceBase::UpdateRoleState(InteractionData& data) {
  if (data.MainRole) data.MainRole->UpdateRoleState(data);
  if (data.PartnerRole) data.PartnerRole->UpdateRoleState(data);
}

void InteractionServiceBase::MoveToServePoint(InteractionData& data) {
  if (data.MainRole) data.MainRole->MoveToServePoint();
  if (data.PartnerRole) data.PartnerRole->MoveToServePoint();
}

// The main role must have arrived. The partner holds up the start only when CheckParnterMoving is
// 1, so otherwise service may begin while the partner is still walking.
bool InteractionServiceBase::WaitForMoving(InteractionData& data) const {
  if (!data.MainRole || !data.MainRole->IsRoleInPosition()) return false;
  return cfg_.CheckParnterMoving() != 1 || !data.PartnerRole ||
         data.PartnerRole->IsRoleInPosition();
}

// Without a main role the position is taken from the origin, giving (0, 2.5).
Vec2 InteractionServiceBase::ShowServicePointCDPos(const InteractionData& data) const {
  return (data.MainRole ? data.MainRole->GetRolePosition() : Vec2(0)) + Vec2(0, kCountdownAbove);
}

// Starts the service part of a visit. The countdown has to be in place before the step's wait is
// added to it, and the clips of point, staff and characters start from here.
void InteractionServiceBase::OnBeginService(InteractionData& data) {
  IQueueInfo& owner = QueueInfo();
  owner.NotifyReceptionMission();
  // A record that came along a chain may bring a paused countdown. Resuming it keeps one countdown
  // running across the steps; any other leftover is released before a new one is shown.
  if (data.CdShow && data.CdShow->Pause()) {
    data.CdShow->SetPauseState(false);
  } else {
    if (data.CdShow) data.CdShow->Release();
    // The time reduction is looked up for facility queues alone; other queue types pass 0.
    const int buff = owner.GetQueueType() == QueueType::Facility
                         ? LeaderBuffs().GetBuffValueByFacilityId(owner.GetQueueOwnerId(),
                                                                  ELeaderBuff::TimeReduce)
                         : 0;
    data.CdShow = CommonCdShowPool::Instance()->ShowAtPos(
        ShowServicePointCDPos(data), owner.GetQueueInteractionTime(cfg_.FacilityUpgradeType()), 0,
        static_cast<float>(buff));
  }
  if (data.ConsumePoint) data.ConsumePoint->PlayBeginServeAnim();
  data.CurState = RenterInConsumePointState::InterActing;
  // This step's share of the visit's time. The same value sets the moment of the next action, the
  // countdown's pause time and CurInteractTime, so these must change together.
  const float wait = data.GetInteractionWaitTime(Id());
  data.NextActionTime = Clock::Now() + wait;
  if (data.CdShow) data.CdShow->AddPauseTime(wait);
  data.CurInteractTime = wait;
  for (const Ref<InteractionMoodStaff>& mood : data.MoodServerStaff) {
    if (mood) mood->SetConsumingPointData(data.ConsumePoint, true);
  }
  // Roles with AutoPlayAnim set are left out here, so that their opening clip is not started from
  // this place.
  if (data.MainRole && !data.MainRole->AutoPlayAnim()) data.MainRole->BeginPlayRcAnim();
  if (data.PartnerRole && !data.PartnerRole->AutoPlayAnim()) data.PartnerRole->BeginPlayRcAnim();
  if (owner.GetQueueType() == QueueType::PublicService) {
    ActivityMissionManager::Report(
        ActivityMissionType::PublicServiceReception, [&](std::vector<int>& v) {
          v.insert(v.end(), {owner.GetQueueOwnerId(), -1, GetInteractingCount()});
        });
  }
}

// Begins service at the side event's point. The visit's countdown and mood staff are not touched,
// and the length comes from the event instead of the step's share.
void InteractionServiceBase::OnRandomConsumePointBeginService(InteractionData& data) {
  const QueueRndConsumeInfo event = cfg_.RandomEvent();
  // WaitTime is in hundredths of a second: 250 gives 2.5 seconds. Without an event the wait is 0.
  const float wait = event ? static_cast<float>(event.WaitTime()) * 0.01f : 0;
  if (data.ConsumePoint) data.ConsumePoint->PlayBeginServeAnim();
  data.CurState = RenterInConsumePointState::InterActing;
  data.NextActionTime = Clock::Now() + wait;
  if (data.MainRole && !data.MainRole->AutoPlayAnim()) data.MainRole->BeginPlayRcAnim();
  if (data.PartnerRole && !data.PartnerRole->AutoPlayAnim()) data.PartnerRole->BeginPlayRcAnim();
}

// Returns the side point once it has accepted the tenant, or null when nothing happens. It does
// not put the point on the serving list itself.
Ref<ConsumePointBase> InteractionServiceBase::TryTriggerRandomEvent(Ref<RenterStateData> tenant,
                                                                    InteractionData& data) {
  const int consume_id = GetRandomConsumePointId();
  if (consume_id <= 0 || !tenant) return nullptr;
  // In a swimming pool no side event starts once less than half of the countdown remains; at
  // exactly 0.5 it still may.
  if (queue_.IsSwimmingPool() && data.CdShow && data.CdShow->GetRemainProgress() < 0.5f) {
    return nullptr;
  }
  // Rate is a percentage: with 30, draws of 0 to 29 go on and 30 or more stop here. A rate of 0
  // lets none through.
  if (Random::Range(0, 100) >= cfg_.RandomEvent().Rate()) return nullptr;
  const Ref<ConsumePointBase> side = GetOneValidConsumePoint(consume_id, false);
  if (!side || !side->BeginServerOneRole(*this, tenant, nullptr)) return nullptr;
  return side;
}

// Charges the tenant if this step is marked for it, so in a chain the marked steps decide how
// often a visit pays. The remark and the facility report belong to the charge and are skipped with
// it.
void InteractionServiceBase::OnInteractionEnd(InteractionData& data) {
  IQueueInfo& owner = QueueInfo();
  const Ref<RenterStateData> tenant = data.Renter();
  if (cfg_.NeedConsumeCoin() == 1 && tenant) {
    const int gold = owner.GetConsumeGold();
    const int base = owner.GetBaseConsumeGold();
    // The price is passed as base and extra: a base of 100 and a full price of 120 give 100 and
    // 20.
    tenant->ConsumeCoin(base, owner.IsHaveBuff(ELeaderBuff::IncomeAdd), gold - base);
    if (owner.GetQueueType() == QueueType::Facility) {
      ActivityMissionManager::Report(
          ActivityMissionType::FacilityReception, [&](std::vector<int>& v) {
            v.insert(v.end(), {owner.GetQueueOwnerId(), tenant->Career(), 1});
          });
    }
    owner.ShowServiceTalking(tenant);
  }
  if (data.MainRole && data.MainRole->CurRoleData())
    data.MainRole->CurRoleData()->ShowBuffVFX(false);
}

// Starts the closing clips and moves the record to the state in which it waits for them. Nobody
// leaves the point here; that waits until ReadyToMoveOn holds.
void InteractionServiceBase::OnEndService(InteractionData& data) {
  if (data.ConsumePoint) data.ConsumePoint->PlayEndServeAnim();
  if (data.MainRole) data.MainRole->BeginPlayTcAnim();
  if (data.PartnerRole) data.PartnerRole->BeginPlayTcAnim();
  data.CurState = RenterInConsumePointState::WaitToAddNextInteractionPoint;
  for (const Ref<InteractionMoodStaff>& mood : data.MoodServerStaff) {
    if (mood) mood->SetConsumingPointData(data.ConsumePoint, false);
  }
}

namespace {

// True when the closing clips are over for the main role, for the partner if there is one, and for
// the point's own animated parts. Moving on earlier would cut a clip short. A record without a
// main role or point is not ready.
bool ReadyToMoveOn(const InteractionData& data) {
  return data.MainRole && data.MainRole->IsRoleTcEnd() &&
         (!data.PartnerRole || data.PartnerRole->IsRoleTcEnd()) && data.ConsumePoint &&
         data.ConsumePoint->IsConsumeIdle();
}

}  // namespace

// Passes the same record to the next step of the chain. Until the clips are over, or when there is
// no next step, it returns with nothing changed, so it can be called again.
void InteractionServiceBase::AddNextInteractionForSame(
    const std::shared_ptr<InteractionData>& data) {
  if (!ReadyToMoveOn(*data)) return;
  InteractionServiceBase* next = queue_.GetNextInteractionService(cfg_.NextId());
  if (!next) return;
  // Tenant and index are read before the exit below, because the record leaves its point there and
  // the index is needed to find the matching point of the next step.
  const Ref<RenterStateData> tenant = data->Renter();
  const int index = data->ConsumePoint->Index();
  data->OnExitServer(false);
  // A chain step that cannot take the visitor sends it out, and the record back to the pool.
  if (!tenant || !next->BeginServerOneRole(data, tenant, index)) {
    // The countdown is released and cleared before the record goes back to the pool, so the next
    // visit to use that record does not start with an old one.
    if (data->CdShow) data->CdShow->Release();
    data->CdShow = nullptr;
    InteractionServiceDataPool::InteractionDataPool().Release(data);
    if (tenant) queue_.AddRoleToNextInteraction(tenant, -1);
  }
}

// Hands the tenant to the queue's next step, from step 0 to step 1 for instance. False means that
// the clips are still running or the queue did not take the tenant, so the caller has to ask
// again. A tenant that is gone counts as done.
bool InteractionServiceBase::WaitForAddNextInteraction(InteractionData& data) {
  if (!ReadyToMoveOn(data)) return false;
  const Ref<RenterStateData> tenant = data.Renter();
  return !tenant || queue_.AddRoleToNextInteraction(tenant, interaction_idx_ + 1);
}

// The index -1 asks the queue for the way out instead of a further step.
bool InteractionServiceBase::AddRoleToExit(InteractionData& data) {
  const Ref<RenterStateData> tenant = data.Renter();
  return !tenant || queue_.AddRoleToNextInteraction(tenant, -1);
}

// Finds who will serve this visitor after the current step, by looking at the point with the same
// index in the next step. Null when the chain ends, or when that point or its employee does not
// exist.
Ref<InteractionServerStaff> InteractionServiceBase::GetNextInteractionServerStaff(
    const InteractionData& data) const {
  if (!data.HasNextInteractionService(*this)) return nullptr;
  const int index = data.ConsumePoint ? data.ConsumePoint->Index() : -1;
  const Ref<ConsumePointBase> point = queue_.GetNextInteractionConsumePoint(cfg_.NextId(), index);
  const InteractionServiceBase* next = queue_.GetNextInteractionService(cfg_.NextId());
  return point && next ? next->GetServeEmployeeInteractionData(*point) : nullptr;
}

Ref<InteractionServerStaff> InteractionServiceBase::GetServeEmployeeInteractionData(
    const ConsumePointBase& point) const {
  // Rows are matched to points by index, and that index has meaning only among this step's own
  // points. Without this check, a side point with index 0 would be given the employee of the first
  // regular point.
  if (point.ConsumeId() != cfg_.ConsumeId()) return nullptr;
  const CommonRegularConsumeInfoRow info = ConsumeInfo(point.Index());
  if (!info) return nullptr;
  const auto need = info.NeedServerEmployee();
  if (!need || need->employee_id <= 0) return nullptr;
  const auto found =
      interacting_staff_dic_.find(need->employee_id * kStaffKey + need->employee_idx);
  return found == interacting_staff_dic_.end() ? nullptr
                                               : Ref<InteractionServerStaff>(found->second.get());
}

// Same matching as for the serving employee, but a point may have several mood staff. The step
// keeps ownership; the result holds references.
std::vector<Ref<InteractionMoodStaff>> InteractionServiceBase::GetMoodStaffInteractionData(
    const ConsumePointBase& point) const {
  std::vector<Ref<InteractionMoodStaff>> found;
  if (point.ConsumeId() != cfg_.ConsumeId()) return found;
  const CommonRegularConsumeInfoRow info = ConsumeInfo(point.Index());
  if (!info) return found;
  for (const int key : MoodStaffKeys(info)) {
    if (const auto entry = interacting_mood_staff_dic_.find(key);
        entry != interacting_mood_staff_dic_.end()) {
      found.emplace_back(entry->second.get());
    }
  }
  return found;
}

// Returns 0 when there is no clip row for the point. Side events have one entry per index; regular
// points may offer several ids, of which one is drawn by weight on each call, so two calls can
// differ.
int InteractionServiceBase::GetRenterAnimCfgId(int index, bool is_random_consume_point) const {
  if (is_random_consume_point) {
    const auto anims = cfg_.RandomEvent().RndRenterAnim();
    return index >= 0 && index < anims.size() ? anims[index] : 0;
  }
  const CommonRegularConsumeInfoRow info = ConsumeInfo(index);
  if (!info || info.RenterAnimId().empty()) return 0;
  const auto ids = info.RenterAnimId();
  if (ids.size() < 2) return ids[0];
  const int chosen = UT_Helper::GetRndWeightIndex(info.RenterAnimWeight());
  // If the weights give no usable index, the first id is taken, so a bad weight list still yields
  // a clip.
  return chosen >= 0 && chosen < ids.size() ? ids[chosen] : ids[0];
}

int InteractionServiceBase::GetRenterWalk2ServerAnimCfgId(int index) const {
  const CommonRegularConsumeInfoRow info = ConsumeInfo(index);
  return info ? info.Walk2ServerPointAnim() : 0;
}

// The message center is shared by the steps, so events meant for another step arrive here too and
// are dropped. The rest are passed to the staff of the point where the clip played.
void InteractionServiceBase::OnReceiveRenterAnimEvent(const RenterAnimEventEvent& event) {
  if (event.ServiceBase != this || !event.ConsumePoint) return;
  if (const Ref<InteractionServerStaff> staff =
          GetServeEmployeeInteractionData(*event.ConsumePoint)) {
    staff->PlayAnimEvent(event.EventName);
  }
  for (const Ref<InteractionMoodStaff>& mood : GetMoodStaffInteractionData(*event.ConsumePoint)) {
    if (mood) mood->PlayAnimEvent(event.EventName);
  }
}

// Each frame, and the whole

void InteractionServiceBase::Update() {
  // Points that have emptied or gone are dropped before the stepping, so a point that loses its
  // last visitor during this call stays listed until the next one.
  std::erase_if(serving_consume_point_list_, [](const Ref<ConsumePointBase>& point) {
    return !point || !point->HasServiceTarget();
  });
  // A point may leave the list while it steps, so step a copy.
  for (const Ref<ConsumePointBase>& point : std::vector(serving_consume_point_list_)) {
    if (point) point->UpdateState();
  }
  // Staff are stepped after the points and OnUpdate comes last, so both see the state the points
  // have reached in this call.
  for (auto& [key, staff] : interacting_staff_dic_) staff->UpdateStaffWorkState();
  for (auto& [key, staff] : interacting_mood_staff_dic_) staff->UpdateStaffWorkState();
  OnUpdate();
}

void InteractionServiceBase::DismissAllRoles() {
  // The list is emptied before the points are told, so changes they cause to it cannot disturb
  // this loop.
  for (const Ref<ConsumePointBase>& point : std::exchange(serving_consume_point_list_, {})) {
    if (point) point->DismissAllRoles();
  }
}

// Stops at the first point that had the tenant. The loop runs over a copy because leaving may
// change the list.
bool InteractionServiceBase::ForceRoleLeaveQueue(Ref<RenterStateData> role) {
  for (const Ref<ConsumePointBase>& point : std::vector(serving_consume_point_list_)) {
    if (point && point->ForceRoleLeaveQueue(role)) return true;
  }
  return false;
}

// Counts visits, not points: two points with two and one visits give 3. The group step compares
// this number with its limits.
int InteractionServiceBase::GetInteractingCount() const {
  int count = 0;
  for (const Ref<ConsumePointBase>& point : serving_consume_point_list_) {
    if (point) count += point->InteractingCount();
  }
  return count;
}

// Asks the points themselves, since the list may still hold some that have emptied since the last
// Update.
bool InteractionServiceBase::HasServiceTarget() const {
  return std::ranges::any_of(serving_consume_point_list_, [](const Ref<ConsumePointBase>& point) {
    return point && point->HasServiceTarget();
  });
}

// Appends to the given list without clearing it. Main roles alone are added, so where the pet is
// the one served, the pet is listed and not its tenant.
void InteractionServiceBase::GetCurServingRoles(std::vector<Ref<RoleStateData>>& roles) const {
  for (const Ref<ConsumePointBase>& point : serving_consume_point_list_) {
    if (!point) continue;
    for (const auto& data : point->InteractingList()) {
      if (data->MainRole && data->MainRole->CurRoleData())
        roles.push_back(data->MainRole->CurRoleData());
    }
  }
}

// An empty list counts as seated, as there is no one to wait for.
bool InteractionServiceBase::IsAllRenterInSeat() const {
  return std::ranges::all_of(serving_consume_point_list_, [](const Ref<ConsumePointBase>& point) {
    return !point || point->IsAllRenterInSeat();
  });
}

// The group step

InteractionServiceTeam::InteractionServiceTeam(NewCommonPointsQueue& queue, int cfg_id,
                                               int interaction_idx)
    : InteractionServiceBase(queue, cfg_id, interaction_idx) {
  // With {"time": 5} the group waits 5 seconds and has no minimum size, since a missing count
  // becomes -1. Parameters that do not parse give 3 seconds and no minimum; an empty string leaves
  // the members' initial values.
  if (!cfg_.Param().empty()) {
    const auto time = param_json_dic_.find("time");
    time_condition_ = time == param_json_dic_.end() ? kDefaultTeamSeconds : time->second;
    const auto count = param_json_dic_.find("count");
    can_begin_role_count_ = count == param_json_dic_.end() ? -1 : count->second;
  }
}

// Visitors may join until the group is closed. From the check of positions until the service time
// is over, newcomers are refused and stay with the queue.
bool InteractionServiceTeam::CheckCanServeRenter() const {
  return cur_service_state_ == ServiceTeamState::Idle ||
         cur_service_state_ == ServiceTeamState::WaitingBegin;
}

// Each arrival restarts the wait: with 3 seconds, arrivals at 10 and 12 move the deadline from 13
// to 15. A negative time condition stores -1, which OnUpdate reads as no wait.
void InteractionServiceTeam::OnReachConsumePoint() {
  if (cur_service_state_ == ServiceTeamState::Idle) SetState(ServiceTeamState::WaitingBegin);
  service_next_state_time_ = time_condition_ >= 0 ? Clock::Now() + time_condition_ : -1;
}

// State changes go through here so that listeners hear of them; setting the field directly would
// leave them with the old state.
void InteractionServiceTeam::SetState(ServiceTeamState state) {
  cur_service_state_ = state;
  DispatchQueueEvent(
      TeamQueueStateChangedEvent{.InteractionRegularId = Id(), .ChangedTeamState = state});
}

void InteractionServiceTeam::OnUpdate() {
  const double now = Clock::Now();
  switch (cur_service_state_) {
    case ServiceTeamState::WaitingBegin: {
      const bool time_up = service_next_state_time_ < 0 || now > service_next_state_time_;
      const int count = GetInteractingCount();
      // With a minimum of 2 and 3 open points, two visitors start once the time is up and three
      // start at once. If the time is up with one visitor, the group goes on waiting until the
      // minimum or the full number is reached.
      if ((time_up && (can_begin_role_count_ < 0 || count >= can_begin_role_count_)) ||
          count == QueueInfo().GetConsumeOpenCount(cfg_.ConsumeId())) {
        SetState(ServiceTeamState::CheckAllRoleInPos);
      }
      break;
    }
    case ServiceTeamState::CheckAllRoleInPos:
      if (IsAllRenterInSeat()) {
        // The group is marked Busy and its end time fixed before any point starts, so code run by
        // the points already finds the step closed.
        SetState(ServiceTeamState::Busy);
        service_next_state_time_ =
            now + QueueInfo().GetQueueInteractionTime(cfg_.FacilityUpgradeType());
        for (const Ref<ConsumePointBase>& point : std::vector(serving_consume_point_list_)) {
          if (point) point->AllRoleBeginServer();
        }
      }
      break;
    case ServiceTeamState::Busy:
      // The clock alone reopens the step; it does not look at whether the visitors have left.
      // Points still occupied are kept from newcomers by IsConsumeValid.
      if (now >= service_next_state_time_) SetState(ServiceTeamState::Idle);
      break;
    case ServiceTeamState::Idle:
      break;
  }
}

}  // namespace doorstep
