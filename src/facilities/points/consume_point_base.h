#pragma once

#include <memory>
#include <vector>

#include "facilities/queue/interaction_data.h"
#include "platform/scene/parts.h"
#include "tables/common_queue_consume.h"

namespace doorstep {

class ConsumeGroupItemBase;
class IQueueInfo;
class InteractionServiceTeam;
class SkeletonAnimation;
struct ConsumePointChangeEvent;

// One place of service in a building: a seat, a counter, a machine, a lane. The building gives it
// its owner; a step starts a visitor here, and the point then drives each of its visitors through
// the states of a visit, once a frame, for the step that uses it.
//
// Attributes: ConsumeId, Index, AttachConsumeId (-1), Stage (-1), MainRolePosParent (with an
// optional child "AnimPos"), and optionally PartnerPosParent, StaffPos, OpenStateObj,
// CloseStateObj, ConsumeRenderer and ConsumeRenderer2.
class ConsumePointBase : public Component {
 public:
  using Record = std::shared_ptr<InteractionData>;

  bool Equals(const ConsumePointBase& other) const {
    return other.ConsumeId() == ConsumeId() && other.Index() == Index();
  }
  int ConsumeId() const { return consume_id_; }
  int Index() const { return index_; }
  int Stage() const { return stage_; }
  bool IsUnlock() const { return is_unlock_; }
  const CommonQueueConsumeRow& ConsumeCfg() const { return cur_consume_cfg_; }
  Ref<IQueueInfo> QueueInfo() const { return queue_info_; }
  Ref<InteractionServiceBase> OwnerService() const { return owner_service_; }
  const std::vector<Record>& InteractingList() const { return interacting_list_; }

  void InitQueueInfo(Ref<IQueueInfo> queue_info) { queue_info_ = queue_info; }
  float GetMaintainPay() const;
  void OnConsumePointChanged(const ConsumePointChangeEvent& event);
  void UpdateState();
  // The visitors' states, stepped by the step that uses the point.
  void UpdateVisitors();
  bool BeginServerOneRole(InteractionServiceBase& owner, Ref<RenterStateData> renter,
                          Record record);
  bool CanInteractive() const;
  bool IsConsumeIdle() const;
  void PlayBeginServeAnim();
  bool HasMoveTargetTrans(bool is_main_role) const;
  int InteractingCount() const { return static_cast<int>(interacting_list_.size()); }
  bool HasServiceTarget() const { return !interacting_list_.empty(); }
  Record GetFirstPointData() const;
  Record GetPointData(Ref<RenterStateData> renter) const;
  bool HasInteractingTarget() const;
  InteractionRole* GetInteractingRole() const;
  bool IsAllRenterInSeat() const;
  void AllRoleBeginServer();
  void ForceEndRandomConsumePoint();
  void DismissAllRoles();
  bool ForceRoleLeaveQueue(Ref<RenterStateData> renter);
  void ClearTmpData();
  void RefreshCdShowPosition(InteractionData& data);
  void PlayChangeEffect(InteractionData& data);

  virtual bool HasPartnerPos() const { return static_cast<bool>(partner_pos_parent_); }
  virtual void PlayEndServeAnim();
  Vec2 GetMainRoleInteractivePos() const;
  virtual Vec2 GetMainRoleAnimPos() const;
  Vec2 GetPartnerInteractivePos() const;
  Vec2 GetStaffInteractivePos() const;
  bool IsCurrentConsumeValid() const { return interacting_list_.empty(); }
  virtual void MoveToServePoint(InteractionData& data);
  virtual bool IsRoleMoving(InteractionData& data);
  virtual void OnSubRandomConsumePointEnd();
  virtual std::unique_ptr<InteractionRole> GetInteractionRoleData(Ref<RoleStateData> character,
                                                                  bool is_main_role,
                                                                  bool auto_play_anim);

  Ref<ConsumeGroupItemBase> OwnerGroup;
  Ref<ConsumePointBase> OwnerConsumePoint;          // On a side trip's point: where it came from.
  Ref<ConsumePointBase> TriggerRandomConsumePoint;  // On an ordinary one: where it went.
  bool IsRandomConsumePoint = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  virtual void OnCheckNextState(InteractionData& /*data*/) {}
  virtual void OnJustWaiting(InteractionData& /*data*/) {}
  virtual void OnConsumeStateRefresh() {}
  // The last visitor has just left.
  virtual void OnPointEmptied() {}
  void OnInteractionDataExit(InteractionData& data, bool release);
  // The driver of one of the point's own animated pieces.
  virtual std::unique_ptr<InteractionConsume> GetInteractionConsume(Ref<SkeletonAnimation> renderer,
                                                                    int index);
  // Lets go of a visitor for good, and of its side trip with it.
  void Exit(const Record& data);

  Link<Object> main_role_pos_parent_{this, "MainRolePosParent"};
  Link<Object> partner_pos_parent_{this, "PartnerPosParent"};
  Link<Object> staff_pos_{this, "StaffPos"};
  Link<Object> open_state_obj_{this, "OpenStateObj"};
  Link<Object> close_state_obj_{this, "CloseStateObj"};
  Link<SkeletonAnimation> consume_renderer_{this, "ConsumeRenderer"};
  Link<SkeletonAnimation> consume_renderer2_{this, "ConsumeRenderer2"};
  Ref<Object> main_role_anim_trans_;
  std::vector<Record> interacting_list_;
  Ref<InteractionServiceBase> owner_service_;
  std::vector<Record> tmp_list_;
  std::vector<Record> release_list_;  // Those of tmp_list_ that go back to the pool.

 private:
  void Step(const Record& data);

  Value<int> consume_id_{this, "ConsumeId"};
  Value<int> attach_consume_id_{this, "AttachConsumeId", -1};
  Value<int> index_{this, "Index"};
  Value<int> stage_{this, "Stage", -1};
  Ref<IQueueInfo> queue_info_;
  bool is_unlock_ = false;
  CommonQueueConsumeRow cur_consume_cfg_;
  int64_t event_id_ = 0;
  std::vector<std::unique_ptr<InteractionConsume>> anim_consume_list_;
};

// Serves one visitor at a time, with staff or without.
class NormalConsumePoint : public ConsumePointBase {
 protected:
  void OnCheckNextState(InteractionData& data) override;
  void OnJustWaiting(InteractionData& data) override;
};

// A place in a group whose visitors all start together.
class TeamConsumePoint final : public ConsumePointBase {
 public:
  Ref<InteractionServiceTeam> TeamOwner() const;

 protected:
  void OnCheckNextState(InteractionData& data) override;
};

}  // namespace doorstep
