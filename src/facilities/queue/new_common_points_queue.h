#pragma once

#include <map>
#include <memory>
#include <vector>

#include "facilities/queue/queue_info.h"
#include "facilities/queue/queue_messages.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"

namespace doorstep {

class ConsumePointBase;
class InteractionServiceBase;
class NewCommonPointsQueue;
class RoleStateData;

enum class QueueState {
  Idle = 0,
  MoveFirstRole = 1,
  WaitForMoving = 2,
  GoAvailableServerPoint = 3
};

// The last stage of every queue: visitors walk to its finish point, and their visit ends there.
class ExitService {
 public:
  explicit ExitService(NewCommonPointsQueue& queue) : queue_(queue) {}
  virtual ~ExitService() = default;

  void OnExitOneRole(Ref<RenterStateData> tenant);
  void ForceRoleLeaveQueue(Ref<RenterStateData> tenant);
  void Update();
  bool HasServiceTarget() const { return !finished_roles_.empty(); }
  // Ends the visits of everyone on the way out.
  void DismissAllRoles();

 protected:
  virtual bool HasArriveFinishPos(RenterStateData& tenant) const;

 private:
  NewCommonPointsQueue& queue_;
  std::vector<Ref<RenterStateData>> finished_roles_;
};

// The visitor queue of one shop or amenity, on the building's own object. A tenant who reaches the
// entrance asks to join; the queue serves it at once or lines it up, feeds the head of the line to
// the first step, hands visitors from step to step, and last to the exit.
//
// Attributes: queuePoints (each may have children "AnimPos" and "pet"), FinishPos, NeedMoveQueue
// (true), ban (false).
class NewCommonPointsQueue : public Component {
 public:
  NewCommonPointsQueue();
  ~NewCommonPointsQueue() override;

  virtual void Init(Ref<IQueueInfo> queue_info);
  Ref<IQueueInfo> OwnerQueueInfo() const { return owner_queue_info_; }
  bool NeedMoveQueue() const { return need_move_queue_; }
  QueueState CurState() const { return cur_state_; }
  int Length() const { return static_cast<int>(roles_.size()); }
  const std::vector<std::shared_ptr<QueueInfoData>>& Roles() const { return roles_; }

  int AddQueue(Ref<RenterStateData> tenant);
  int InQueueIndex(Ref<RenterStateData> tenant) const;
  void ForceRoleLeaveQueue(Ref<RenterStateData> tenant);
  void DismissAllRoles();
  void OnNoValidInteraction();
  virtual bool AddRoleToNextInteraction(Ref<RenterStateData> tenant, int next_idx);
  virtual bool BeginServerOneRole(Ref<RenterStateData> tenant, bool from_queue);
  bool HasServiceTarget() const;
  int GetCurServingRoleCount() const;
  std::vector<Ref<RoleStateData>> GetCurServingRoles() const;
  Vec2 GetQueueWorldPos(int index) const;
  Vec2 GetPetQueueWorldPos(int index) const;
  Vec2 GetFinishPos() const;
  InteractionServiceBase* GetNextInteractionService(int id) const;
  Ref<ConsumePointBase> GetNextInteractionConsumePoint(int id, int index) const;
  const std::vector<std::unique_ptr<InteractionServiceBase>>& InteractionServiceList() const {
    return interaction_service_list_;
  }
  ExitService& Exit() { return *exit_service_; }
  // The pool holds back its side trips late in a swim.
  virtual bool IsSwimmingPool() const { return false; }
  // Ends the tenant's visit here, if it is still on one.
  void EndVisit(Ref<RenterStateData> tenant) const;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;
  // What a queue of another kind does as it goes.
  virtual void OnQueueDestroyed() {}
  // The top-level step that takes this tenant first.
  bool OfferTo(InteractionServiceBase& step, Ref<RenterStateData> tenant, bool from_queue);

  std::vector<std::unique_ptr<InteractionServiceBase>> interaction_service_list_;

 private:
  Routine MoveQueue();
  void StartMoveQueue();
  void SendToPlace(const QueueInfoData& entry) const;
  int RandomFreePoint() const;
  void UpdateLine();
  std::vector<InteractionServiceBase*> AllServices() const;
  void ReleaseEntry(size_t position);

  Links<Object> queue_points_{this, "queuePoints"};
  Link<Object> finish_pos_{this, "FinishPos"};
  Value<bool> need_move_queue_{this, "NeedMoveQueue", true};
  Value<bool> ban_{this, "ban", false};

  Ref<IQueueInfo> owner_queue_info_;
  std::vector<std::shared_ptr<QueueInfoData>> roles_;
  QueueState cur_state_ = QueueState::Idle;
  std::vector<Ref<Object>> queue_points_for_pet_;
  double next_action_time_ = 0;
  std::map<int, std::unique_ptr<InteractionServiceBase>> next_interaction_service_dic_;
  std::unique_ptr<ExitService> exit_service_;
};

}  // namespace doorstep
