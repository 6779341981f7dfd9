// The staff of a service step: those who serve visitors at points, and those who perform for them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "facilities/queue/queue_info.h"
#include "platform/base/math.h"
#include "tables/common_queue_animation.h"
#include "tables/common_queue_employee.h"

namespace doorstep {

class ConsumePointBase;
class InteractionServiceBase;
class SkeletonAnimation;
struct EmployeeChangeEvent;

enum class StaffWorkStatus {
  None = 0,
  PlayIdleAnim = 1,
  CheckNextTarget = 2,
  GoServerTrans = 3,
  WaitingPathFindingEnd = 4,
  PlayServeAnim = 5,
  WaitingAnimEnd = 6,
  WaitingAnimEndForTime = 7,
  GoIdlePos = 8,
};

// One place of staff that a step needs. The building hands it its character, and it drives that
// character while it works for this step.
class InteractionStaff : public Tracked {
 public:
  InteractionStaff(InteractionServiceBase& step, int employee_id, int employee_index);
  ~InteractionStaff() override;

  Ref<IQueueStaff> Staff() const { return staff_; }
  Ref<ConsumePointBase> ServingConsumePoint() const { return serving_consume_point_; }
  StaffWorkStatus WorkState() const { return cur_work_state_; }
  bool UseBackAnim() const { return use_back_anim_; }

  void UpdateStaffWorkState();
  void OnEmployeeChanged(const EmployeeChangeEvent& event);
  void PlayAnimEvent(const std::string& event_name);
  void PlayRcAnim();
  void PlayRandomAnim();
  void PlayStaffIdleAnim();
  void GoPos(bool go_work_pos);
  bool CheckStaffReachTargetPos() const;
  bool IsStaffInServePosition() const;
  Vec2 GetStaffCurrentPos() const;
  void ResetAll();
  void SetWorkState(StaffWorkStatus status) { cur_work_state_ = status; }

  virtual void CheckNextAction() {}
  virtual void OnExitServer(ConsumePointBase& /*point*/) {}
  virtual void PlayTcAnim();

 protected:
  virtual Vec2 GetTargetPosition(bool go_work_pos) const;
  virtual void OnReachTargetPos() {}
  virtual void OnReset() {}
  // A new member of staff has just taken the place over.
  virtual void OnTakenOver() {}

  void SetServingConsumePoint(Ref<ConsumePointBase> point);
  void StateComplete(const std::string& anim_name);
  Ref<SkeletonAnimation> Figure() const;
  void WaitThen(float seconds, StaffWorkStatus next);

  InteractionServiceBase& owner_service_;
  Ref<IQueueStaff> staff_;
  int employee_id_;
  int employee_index_;
  CommonQueueEmployeeRow employee_cfg_;
  bool staff_moving_ = false;
  StaffWorkStatus cur_work_state_ = StaffWorkStatus::None;
  StaffWorkStatus next_work_state_ = StaffWorkStatus::None;
  double next_state_time_ = 0;
  Ref<ConsumePointBase> serving_consume_point_;
  CommonQueueAnimationRow anim_cfg_;
  std::map<std::string, std::string> event_anim_dic_;
  bool use_back_anim_ = false;
  uint64_t complete_listener_ = 0;
};

// A waiter or a cashier: goes to the points whose visitors wait for it.
class InteractionServerStaff final : public InteractionStaff {
 public:
  using InteractionStaff::InteractionStaff;

  void AddWaitingBeginList(Ref<ConsumePointBase> point);
  void AddWaitingEndList(Ref<ConsumePointBase> point,
                         Ref<InteractionServerStaff> next_server_staff);
  void PlayServeAnim(Ref<ConsumePointBase> point, int inter_state);
  void CheckNextAction() override;
  void OnExitServer(ConsumePointBase& point) override;

 private:
  void OnReachTargetPos() override;
  void OnReset() override;
  void OnTakenOver() override;
  Ref<ConsumePointBase> GetServerTargetIdx(std::vector<Ref<ConsumePointBase>>& list);
  Ref<ConsumePointBase> GetOneServingTarget();

  std::vector<Ref<ConsumePointBase>> waiting_begin_list_;
  std::vector<Ref<ConsumePointBase>> serving_list_;
  std::vector<Ref<ConsumePointBase>> waiting_end_list_;
  bool need_go_work_pos_ = true;
};

// A singer or a coach: performs for the points in use.
class InteractionMoodStaff final : public InteractionStaff {
 public:
  using InteractionStaff::InteractionStaff;

  void SetConsumingPointData(Ref<ConsumePointBase> point, bool add);
  void CheckNextAction() override;
  void OnExitServer(ConsumePointBase& point) override;
  void PlayTcAnim() override;

 private:
  void OnReachTargetPos() override;
  void OnReset() override { consuming_list_.clear(); }
  Ref<ConsumePointBase> GetOneServingTarget();

  std::vector<Ref<ConsumePointBase>> consuming_list_;
};

}  // namespace doorstep
