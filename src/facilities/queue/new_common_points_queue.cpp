/*
 * Runs a building's visitor line frame by frame and passes each tenant through the service steps
 * to the exit. AddQueue serves a tenant at once or gives it a record in roles_; UpdateLine then
 * brings up the head and offers it to the first step through BeginServerOneRole. Steps hand
 * visitors on through AddRoleToNextInteraction, and ExitService ends the visit once the walk out
 * is over. Init must come first, because it builds the steps and the exit that OnUpdate waits for.
 * Ending a visit can call back into the queue, so several loops detach or copy their list before
 * they act on it.
 */
#include "facilities/queue/new_common_points_queue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "characters/activities/sub_state.h"
#include "characters/path_finding.h"
#include "characters/tenant/renter_state_data.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_service.h"
#include "facilities/queue/queue_utility.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

constexpr float kCrowdedShare = 0.95f;
constexpr double kMoveFirstSeconds = 0.5;
constexpr float kStepUpMin = 0.2f, kStepUpMax = 0.5f;

// The place to stand is the "AnimPos" child where there is one, otherwise the point itself; an
// empty link gives Vec2(0).
Vec2 StandingSpot(const Ref<Object>& point) {
  if (!point) return Vec2(0);
  const Ref<Object> spot = point->Find("AnimPos");
  return spot ? spot->Position() : point->Position();
}

}  // namespace

NewCommonPointsQueue::NewCommonPointsQueue() = default;
NewCommonPointsQueue::~NewCommonPointsQueue() = default;

void NewCommonPointsQueue::Init(Ref<IQueueInfo> queue_info) {
  // Set up again: the visits of the old steps end before the steps go.
  if (exit_service_) DismissAllRoles();
  owner_queue_info_ = queue_info;
  queue_points_for_pet_.clear();
  for (const Ref<Object>& point : queue_points_) {
    const Ref<Object> pet = point ? point->Find("pet") : nullptr;
    // Stops at the first point without a pet spot instead of skipping it, so that entry i here
    // still belongs to queue point i. If points 0 and 1 have one and point 2 has none, the list
    // ends at two entries, even if point 3 has one.
    if (!pet) break;
    queue_points_for_pet_.push_back(pet);
  }
  interaction_service_list_.clear();
  next_interaction_service_dic_.clear();
  const std::vector<int> steps = queue_info->GetInteractionRegularList();
  for (int idx = 0; idx < static_cast<int>(steps.size()); ++idx) {
    std::unique_ptr<InteractionServiceBase> step = MakeInteractionService(*this, steps[idx], idx);
    if (!step) continue;
    // Read before the step is moved into the list, since `step` is empty afterwards.
    int next = step->InteractionRegularCfg().NextId();
    interaction_service_list_.push_back(std::move(step));
    // Follows the NextId links and builds each linked step once under its id. The contains test
    // lets two chains share a step and also ends a loop: with 7 -> 9 -> 7, the second 7 is already
    // there and the walk stops.
    while (next > 0 && !next_interaction_service_dic_.contains(next)) {
      std::unique_ptr<InteractionServiceBase> chained = MakeInteractionService(*this, next, idx);
      if (!chained) break;
      const int after = chained->InteractionRegularCfg().NextId();
      next_interaction_service_dic_[next] = std::move(chained);
      next = after;
    }
  }
  exit_service_ = std::make_unique<ExitService>(*this);
}

// Top-level steps come first in visit order, then the linked ones by rising id. The pointers are
// borrowed and hold only until Init or OnDestroy clears the lists.
std::vector<InteractionServiceBase*> NewCommonPointsQueue::AllServices() const {
  std::vector<InteractionServiceBase*> all;
  for (const auto& step : interaction_service_list_) all.push_back(step.get());
  for (const auto& [id, step] : next_interaction_service_dic_) all.push_back(step.get());
  return all;
}

void NewCommonPointsQueue::EndVisit(Ref<RenterStateData> tenant) const {
  if (!tenant || !tenant->CurrentState()) return;
  const Ref<ISubState> visit = tenant->CurrentState()->CurSubState();
  // A tenant may already be on a visit to another queue, and that one must not be cut short from
  // here.
  if (visit && visit->IsVisitOf(*this)) tenant->ExitSubState();
}

// Joining and waiting

int NewCommonPointsQueue::AddQueue(Ref<RenterStateData> tenant) {
  // The result is -1 for a refusal, 0 when the first step takes the tenant at once, and otherwise
  // a place in the line.
  if (ban_ || !owner_queue_info_ || !tenant) return -1;
  const int length = Length();
  const int max = owner_queue_info_->GetMaxQueueCount();
  // Tested before the refusal below, so a tenant who is turned away can still set off the remark.
  // With a maximum of 20 it starts at 19 waiting; with 10 the bound is 9.5, so only a full line of
  // 10 reaches it.
  if (static_cast<float>(max) * kCrowdedShare <= static_cast<float>(length)) {
    owner_queue_info_->ShowVeryCrowdedLeaderTalking();
  }
  if (length >= max) return -1;
  if (length == 0 && BeginServerOneRole(tenant, false)) {
    owner_queue_info_->ShowEmptyLeaderTalking();
    return 0;
  }
  if (length >= max / 2) owner_queue_info_->ShowCrowdedTalking();
  // The general remark comes at every length from half upwards, this one only at exactly half:
  // with a maximum of 10, at 5 waiting but not at 6.
  if (length == max / 2) owner_queue_info_->ShowCrowdedLeaderTalking();
  if (const int index = InQueueIndex(tenant); index >= 0) return index;
  std::shared_ptr<QueueInfoData> entry = InteractionServiceDataPool::QueueInfoDataPool().Aquire();
  entry->Role = tenant;
  // In a moving line the place follows from the position in roles_, and MoveQueue writes it into
  // the record a frame later. That is why the result is taken from the length and not from the
  // record.
  if (need_move_queue_) {
    roles_.push_back(entry);
    StartMoveQueue();
    return Length() - 1;
  }
  // In a line that does not move, the tenant keeps this random place until it leaves. Serving
  // order still follows roles_, so whoever joined first goes first wherever it stands.
  entry->Index = RandomFreePoint();
  roles_.push_back(entry);
  SendToPlace(*entry);
  return entry->Index;
}

int NewCommonPointsQueue::InQueueIndex(Ref<RenterStateData> tenant) const {
  for (const auto& entry : roles_) {
    if (tenant && entry->Role == tenant) return entry->Index;
  }
  return -1;
}

int NewCommonPointsQueue::RandomFreePoint() const {
  std::vector<int> free;
  for (int i = 0; i < owner_queue_info_->GetMaxQueueCount(); ++i) {
    if (std::ranges::none_of(roles_, [i](const auto& entry) { return entry->Index == i; })) {
      free.push_back(i);
    }
  }
  // Indexing with the drawn number relies on Range leaving out its upper bound. AddQueue has
  // already refused a full line, so 0 is only a fallback.
  return free.empty() ? 0 : free[Random::Range(0, static_cast<int>(free.size()))];
}

void NewCommonPointsQueue::SendToPlace(const QueueInfoData& entry) const {
  if (!entry.Role) return;
  QueueUtility::GoInteractionPos(entry.Role.Get(), GetQueueWorldPos(entry.Index));
  if (entry.Role->HasPartner()) {
    QueueUtility::GoInteractionPos(entry.Role->GetParnter().Get(),
                                   GetPetQueueWorldPos(entry.Index));
  }
}

void NewCommonPointsQueue::StartMoveQueue() {
  if (need_move_queue_) StartRoutine(MoveQueue());
}

// Sends the line forward one tenant at a time, with a random pause after each. The line can change
// during a pause, so the size and the entry are read afresh on every pass.
Routine NewCommonPointsQueue::MoveQueue() {
  co_await NextFrame();
  for (size_t i = 0; i < roles_.size();) {
    const std::shared_ptr<QueueInfoData> entry = roles_[i];
    if (!entry || !entry->Role) {
      // The next entry slides into position i, so i is not advanced here.
      ReleaseEntry(i);
      continue;
    }
    entry->Index = static_cast<int>(i);
    SendToPlace(*entry);
    co_await Seconds(Random::Range(kStepUpMin, kStepUpMax));
    ++i;
  }
}

void NewCommonPointsQueue::ReleaseEntry(size_t position) {
  // Holds the record beyond the erase, because the pool blanks it and keeps it for the next
  // tenant.
  const std::shared_ptr<QueueInfoData> entry = roles_.at(position);
  roles_.erase(roles_.begin() + static_cast<std::ptrdiff_t>(position));
  InteractionServiceDataPool::QueueInfoDataPool().Release(entry);
}

// Removes the tenant from the line, the exit and every step, but does not call EndVisit itself,
// unlike DismissAllRoles.
void NewCommonPointsQueue::ForceRoleLeaveQueue(Ref<RenterStateData> tenant) {
  if (!tenant) return;
  for (size_t i = 0; i < roles_.size(); ++i) {
    if (roles_[i]->Role == tenant) {
      ReleaseEntry(i);
      break;
    }
  }
  if (roles_.empty()) cur_state_ = QueueState::Idle;
  if (exit_service_) exit_service_->ForceRoleLeaveQueue(tenant);
  for (InteractionServiceBase* step : AllServices()) step->ForceRoleLeaveQueue(tenant);
}

void NewCommonPointsQueue::DismissAllRoles() {
  // Taken first: ending a visit may bring a tenant back to ask again.
  for (const auto& entry : std::exchange(roles_, {})) {
    // Copied out first, since giving the record back clears its Role.
    const Ref<RenterStateData> tenant = entry->Role;
    InteractionServiceDataPool::QueueInfoDataPool().Release(entry);
    EndVisit(tenant);
  }
  for (InteractionServiceBase* step : AllServices()) step->DismissAllRoles();
  if (exit_service_) exit_service_->DismissAllRoles();
}

void NewCommonPointsQueue::OnNoValidInteraction() {
  DismissAllRoles();
  cur_state_ = QueueState::Idle;
}

// From step to step

bool NewCommonPointsQueue::OfferTo(InteractionServiceBase& step, Ref<RenterStateData> tenant,
                                   bool from_queue) {
  // The head leaves the line only after the step has accepted it. A refused head keeps its place
  // and the state stays as it was, so UpdateLine offers it again on the next frame.
  if (!step.BeginServerOneRole(tenant)) return false;
  if (from_queue && !roles_.empty()) ReleaseEntry(0);
  cur_state_ = QueueState::Idle;
  return true;
}

bool NewCommonPointsQueue::BeginServerOneRole(Ref<RenterStateData> tenant, bool from_queue) {
  if (interaction_service_list_.empty()) return false;
  return OfferTo(*interaction_service_list_.front(), tenant, from_queue);
}

bool NewCommonPointsQueue::AddRoleToNextInteraction(Ref<RenterStateData> tenant, int next_idx) {
  // An index outside the list means the visit is over: with two steps, 0 and 1 are served and 2
  // leads to the exit.
  if (next_idx >= 0 && next_idx < static_cast<int>(interaction_service_list_.size())) {
    InteractionServiceBase& step = *interaction_service_list_[next_idx];
    // A step that is shut or has nobody to serve sends the visitor on its way, not the queue.
    if (step.CanWork()) return step.BeginServerOneRole(tenant);
  }
  if (exit_service_) exit_service_->OnExitOneRole(tenant);
  return true;
}

// Each frame

void NewCommonPointsQueue::OnUpdate() {
  if (GameDataManager::DoubleSpeedForChangeScene() || !exit_service_) return;
  UpdateLine();
  // Gathered first, since a step may change the lists, into a list kept for the next queue: every
  // queue does this in every step. A nested update finds it taken and makes its own.
  static std::vector<InteractionServiceBase*> kept;
  std::vector<InteractionServiceBase*> steps = std::exchange(kept, {});
  steps.clear();
  for (const auto& step : interaction_service_list_) steps.push_back(step.get());
  for (const auto& [id, step] : next_interaction_service_dic_) steps.push_back(step.get());
  for (InteractionServiceBase* step : steps) step->Update();
  // Hands the storage back for reuse. The pointers left in it are not read again, because the next
  // taker clears the list first.
  kept = std::move(steps);
  exit_service_->Update();
}

// Makes at most one change of state per call, so a tenant goes through the states over several
// frames before it is offered to a step.
void NewCommonPointsQueue::UpdateLine() {
  switch (cur_state_) {
    case QueueState::Idle:
      if (!roles_.empty()) cur_state_ = QueueState::MoveFirstRole;
      break;
    case QueueState::MoveFirstRole:
      StartMoveQueue();
      next_action_time_ = Clock::Now() + kMoveFirstSeconds;
      cur_state_ = QueueState::WaitForMoving;
      break;
    case QueueState::WaitForMoving:
      if (roles_.empty()) {
        cur_state_ = QueueState::Idle;
      } else if (Clock::Now() >= next_action_time_ &&
                 !(roles_.front()->Role && roles_.front()->Role->IsPlayerInPathFinding())) {
        cur_state_ = QueueState::GoAvailableServerPoint;
      }
      break;
    case QueueState::GoAvailableServerPoint: {
      if (roles_.empty()) {
        cur_state_ = QueueState::Idle;
        break;
      }
      const Ref<RenterStateData> head = roles_.front()->Role;
      // A tenant who has gone is taken out of the line, not offered.
      if (!head) {
        ReleaseEntry(0);
        break;
      }
      BeginServerOneRole(head, true);
      break;
    }
  }
}

void NewCommonPointsQueue::OnDestroy() {
  // Called while the steps still exist, so an override can still use them.
  OnQueueDestroyed();
  interaction_service_list_.clear();
  next_interaction_service_dic_.clear();
}

// Questions

bool NewCommonPointsQueue::HasServiceTarget() const {
  const auto all = AllServices();
  return std::ranges::any_of(
             all, [](InteractionServiceBase* step) { return step->HasServiceTarget(); }) ||
         !roles_.empty() || (exit_service_ && exit_service_->HasServiceTarget());
}

// Counts visitors inside the steps only; those waiting in line or walking out are left out.
int NewCommonPointsQueue::GetCurServingRoleCount() const {
  int count = 0;
  for (InteractionServiceBase* step : AllServices()) count += step->GetInteractingCount();
  return count;
}

std::vector<Ref<RoleStateData>> NewCommonPointsQueue::GetCurServingRoles() const {
  std::vector<Ref<RoleStateData>> roles;
  for (InteractionServiceBase* step : AllServices()) step->GetCurServingRoles(roles);
  return roles;
}

Vec2 NewCommonPointsQueue::GetQueueWorldPos(int index) const {
  // Covers the -1 of a record that has been given back as well as places beyond the linked points.
  if (index < 0 || index >= static_cast<int>(queue_points_.size())) return Vec2(0);
  return StandingSpot(queue_points_[index]);
}

Vec2 NewCommonPointsQueue::GetPetQueueWorldPos(int index) const {
  if (index < 0 || index >= static_cast<int>(queue_points_for_pet_.size())) return Vec2(0);
  return queue_points_for_pet_[index] ? queue_points_for_pet_[index]->Position() : Vec2(0);
}

Vec2 NewCommonPointsQueue::GetFinishPos() const {
  return finish_pos_ ? finish_pos_->Position() : Position();
}

InteractionServiceBase* NewCommonPointsQueue::GetNextInteractionService(int id) const {
  const auto found = next_interaction_service_dic_.find(id);
  return found == next_interaction_service_dic_.end() ? nullptr : found->second.get();
}

// Here `id` names a linked step, not a point. The step's ConsumeId and the index select the point,
// and a locked one is passed over.
Ref<ConsumePointBase> NewCommonPointsQueue::GetNextInteractionConsumePoint(int id,
                                                                           int index) const {
  const InteractionServiceBase* step = GetNextInteractionService(id);
  if (!step || !owner_queue_info_) return nullptr;
  for (const Ref<ConsumePointBase>& point : owner_queue_info_->GetConsumePointList()) {
    if (point && point->ConsumeId() == step->InteractionRegularCfg().ConsumeId() &&
        point->Index() == index && point->IsUnlock()) {
      return point;
    }
  }
  return nullptr;
}

// The way out

void ExitService::OnExitOneRole(Ref<RenterStateData> tenant) {
  if (!tenant) return;
  // A tenant sent here twice is listed once, though its walk is ordered again.
  if (std::ranges::find(finished_roles_, tenant) == finished_roles_.end()) {
    finished_roles_.push_back(tenant);
  }
  tenant->SetIdleAnim();
  QueueUtility::GoInteractionPos(tenant.Get(), queue_.GetFinishPos());
  if (tenant->HasPartner()) {
    QueueUtility::GoInteractionPos(tenant->GetParnter().Get(), queue_.GetFinishPos());
  }
}

// Arrival means that the walking has stopped; no distance is measured. A partner still on its way
// holds the tenant back, a missing one does not.
bool ExitService::HasArriveFinishPos(RenterStateData& tenant) const {
  if (tenant.IsPlayerInPathFinding()) return false;
  return !tenant.HasPartner() || !tenant.GetParnter() ||
         !tenant.GetParnter()->IsPlayerInPathFinding();
}

void ExitService::Update() {
  for (size_t i = finished_roles_.size(); i-- > 0;) {
    // EndVisit may remove further tenants, so the index can lie beyond the end by now. If three
    // shrink to one after i = 2, then i = 1 is skipped and i = 0 still handled.
    if (i >= finished_roles_.size()) continue;
    const Ref<RenterStateData> tenant = finished_roles_[i];
    if (!tenant) {
      finished_roles_.erase(finished_roles_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (HasArriveFinishPos(*tenant)) {
      // Erased before the visit ends, so that a call coming back from EndVisit no longer finds the
      // tenant here.
      finished_roles_.erase(finished_roles_.begin() + static_cast<std::ptrdiff_t>(i));
      queue_.EndVisit(tenant);
    }
  }
}

void ExitService::ForceRoleLeaveQueue(Ref<RenterStateData> tenant) {
  std::erase(finished_roles_, tenant);
}

void ExitService::DismissAllRoles() {
  for (const Ref<RenterStateData>& tenant : std::exchange(finished_roles_, {})) {
    queue_.EndVisit(tenant);
  }
}

REGISTER_COMPONENT(NewCommonPointsQueue);

}  // namespace doorstep
