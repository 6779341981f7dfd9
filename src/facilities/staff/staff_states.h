// The walks and the shift of the staff, each a state of the staff member's animator.
#pragma once

#include "characters/path_finding.h"

namespace doorstep {

class StaffStateData;

void AddStaffStates(Animator& animator);

class StaffState : public PathFinding {
 protected:
  enum class GoType { None, Arrived, End };
  StaffStateData& Staff() const;
  void OnStateEnterStaff() { cur_go_type_ = GoType::None; }
  GoType cur_go_type_ = GoType::None;
};

class StaffGoWork final : public StaffState {
 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
};

class StaffWorking final : public StaffState {
 public:
  void ForceEndState() override;

 private:
  void SetFirstInitState() override;
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
  void Settle();
};

class StaffGoHome final : public StaffState {
 private:
  void SetFirstInitState() override;
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
  void OnWalkFailed() override;
  void Arrive();
};

// A staff member at rest, at home or where its shift ended.
class PathFindingForStaffStore final : public StateBehaviour {};

}  // namespace doorstep
