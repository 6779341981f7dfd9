#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "facilities/queue/queue_messages.h"
#include "platform/base/math.h"
#include "tables/common_queue_interaction_regular.h"
#include "tables/common_regular_consume_info.h"

namespace doorstep {

class ConsumePointBase;
class IQueueInfo;
class InteractionData;
class InteractionMoodStaff;
class InteractionServerStaff;
class NewCommonPointsQueue;
class RoleStateData;

// One step of a service at one queue: it serves visitors at the building's points of one kind,
// with the staff that its row asks for, and decides when they pay and where they go next. A
// visitor goes from top-level step to top-level step at any free point, and along the row's
// NextId chain at the point of the same number, keeping its record.
class InteractionServiceBase : public Tracked {
 public:
  InteractionServiceBase(NewCommonPointsQueue& queue, int cfg_id, int interaction_idx);
  ~InteractionServiceBase() override;

  NewCommonPointsQueue& CommonPointsQueue() const { return queue_; }
  IQueueInfo& QueueInfo() const;
  const CommonQueueInteractionRegularRow& InteractionRegularCfg() const { return cfg_; }
  int Id() const { return cfg_.Id(); }
  int InteractionIdx() const { return interaction_idx_; }
  const std::vector<Ref<ConsumePointBase>>& ServingConsumePointList() const {
    return serving_consume_point_list_;
  }

  // From the queue. A step that cannot work sends the whole queue away.
  bool BeginServerOneRole(Ref<RenterStateData> role);
  // It has an open point and the staff that it needs.
  bool CanWork() const;
  // Along the chain, with the record of the step before.
  bool BeginServerOneRole(const std::shared_ptr<InteractionData>& data, Ref<RenterStateData> role,
                          int index);
  void Update();
  void DismissAllRoles();
  bool ForceRoleLeaveQueue(Ref<RenterStateData> role);
  int GetInteractingCount() const;
  bool HasServiceTarget() const;
  void GetCurServingRoles(std::vector<Ref<RoleStateData>>& roles) const;

  // From the points.
  void UpdateRoleState(InteractionData& data);
  void MoveToServePoint(InteractionData& data);
  bool WaitForMoving(InteractionData& data) const;
  void OnBeginService(InteractionData& data);
  void OnRandomConsumePointBeginService(InteractionData& data);
  void OnInteractionEnd(InteractionData& data);
  void OnEndService(InteractionData& data);
  bool AddRoleToExit(InteractionData& data);
  void AddNextInteractionForSame(const std::shared_ptr<InteractionData>& data);
  bool WaitForAddNextInteraction(InteractionData& data);
  Ref<InteractionServerStaff> GetNextInteractionServerStaff(const InteractionData& data) const;
  Ref<InteractionServerStaff> GetServeEmployeeInteractionData(const ConsumePointBase& point) const;
  std::vector<Ref<InteractionMoodStaff>> GetMoodStaffInteractionData(
      const ConsumePointBase& point) const;
  Ref<RoleStateData> GetMainRole(Ref<RenterStateData> tenant) const;
  Ref<RoleStateData> GetPartnerRole(Ref<RenterStateData> tenant,
                                    const ConsumePointBase& point) const;
  int GetRandomConsumePointId() const;
  // The point's row for this step, by the point's number.
  CommonRegularConsumeInfoRow ConsumeInfo(int index) const;

  // From the roles.
  int GetRenterAnimCfgId(int index, bool is_random_consume_point) const;
  int GetRenterWalk2ServerAnimCfgId(int index) const;
  Ref<ConsumePointBase> TryTriggerRandomEvent(Ref<RenterStateData> tenant, InteractionData& data);

  // From the staff.
  bool IsAllRenterInSeat() const;

  // A point that nobody uses, nor its twins along the chain.
  bool IsConsumeValid(const ConsumePointBase& point) const;
  // A group step calls it when a visitor sits down.
  virtual void OnReachConsumePoint() {}

 protected:
  virtual void OnUpdate() {}
  virtual Vec2 ShowServicePointCDPos(const InteractionData& data) const;
  virtual bool CheckCanServeRenter() const { return true; }

  Ref<ConsumePointBase> GetOneValidConsumePoint(int consume_id, bool check_can_serve);
  bool HasValidInteractionConsume(int consume_id) const;
  bool HasValidInteractionEmployee() const;
  void AddServing(Ref<ConsumePointBase> point);

  NewCommonPointsQueue& queue_;
  CommonQueueInteractionRegularRow cfg_;
  // Its points' rows, by point, looked up once: each is asked for in every step.
  std::vector<CommonRegularConsumeInfoRow> infos_;
  std::map<int, std::unique_ptr<InteractionServerStaff>> interacting_staff_dic_;
  std::map<int, std::unique_ptr<InteractionMoodStaff>> interacting_mood_staff_dic_;
  int interaction_idx_;
  std::vector<Ref<ConsumePointBase>> serving_consume_point_list_;
  std::map<std::string, int> param_json_dic_;

 private:
  void OnReceiveRenterAnimEvent(const RenterAnimEventEvent& event);
  std::vector<int> MoodStaffKeys(const CommonRegularConsumeInfoRow& info) const;
};

// Serves each visitor on its own.
class InteractionServiceNormal final : public InteractionServiceBase {
 public:
  using InteractionServiceBase::InteractionServiceBase;
};

// Gathers visitors at its points and starts them together.
class InteractionServiceTeam final : public InteractionServiceBase {
 public:
  InteractionServiceTeam(NewCommonPointsQueue& queue, int cfg_id, int interaction_idx);

  ServiceTeamState CurServiceState() const { return cur_service_state_; }
  void OnReachConsumePoint() override;

 private:
  void OnUpdate() override;
  bool CheckCanServeRenter() const override;
  void SetState(ServiceTeamState state);

  ServiceTeamState cur_service_state_ = ServiceTeamState::Idle;
  double service_next_state_time_ = -1;
  int can_begin_role_count_ = 0;
  int time_condition_ = 3;
};

// Makes the step that a row describes, or none.
std::unique_ptr<InteractionServiceBase> MakeInteractionService(NewCommonPointsQueue& queue,
                                                               int cfg_id, int interaction_idx);

}  // namespace doorstep
