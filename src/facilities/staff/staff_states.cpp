/*
 * Carries out the walk to work, the shift and the walk home as animator states. Each state resets
 * cur_go_type_ on entry, starts a walk or places the worker directly, and finishes in
 * OnFinishPathFinding. Arrival at the door leads through GoToNextState into the shift, while
 * arrival at home leaves the next move to the clock check, or destroys a dismissed worker.
 */
#include "facilities/staff/staff_states.h"

#include "facilities/staff/staff_state_data.h"

namespace doorstep {
namespace {

constexpr int kPublicServiceWorkOrder = 20;
constexpr int kAtHomeOrder = 3;
constexpr int kForcedEndOrder = 15;

}  // namespace

// The names must match the triggers that StaffStateData fires.
void AddStaffStates(Animator& animator) {
  animator.AddState<PathFindingForStaffStore>("Idle");
  animator.AddState<StaffGoWork>("GoWork");
  animator.AddState<StaffWorking>("Working");
  animator.AddState<StaffGoHome>("GoHome");
}

// Dereferences without a test, so a role must be set. ForceEndState therefore asks CurRoleData
// first.
StaffStateData& StaffState::Staff() const { return *CurRoleAs<StaffStateData>(); }

// The walk to work: from home to the shop's door.

void StaffGoWork::SetNormalAction() {
  OnStateEnterStaff();
  Staff().SetPosition(Staff().StaffHomePos);
  // Keeps the clock check from ending the walk if the shift begins while the worker is still on
  // its way. Arrival lifts it.
  SetCanExitState(false);
  GotoPosByNodeList(BuildingLayer::Floor0, Staff().FacilityOpenPos, true);
}

void StaffGoWork::OnFinishPathFinding() {
  PathFinding::OnFinishPathFinding();
  cur_go_type_ = GoType::Arrived;
  StaffStateData& staff = Staff();
  if (staff.OwnerFacility()) {
    staff.RefreshOwnerShowState(staff.OwnerFacility()->GetFacilityOpenTimeState());
  }
  SetCanExitState(true);
  staff.GoToNextState();
}

// The shift, at the work position.

void StaffWorking::SetNormalAction() {
  OnStateEnterStaff();
  GotoPosByNodeList(BuildingLayer::Floor0, Staff().StaffWorkPos(), true);
}

// Puts the worker at its post with no walk, and shows the shop as open unless it still lacks
// staff.
void StaffWorking::SetFirstInitState() {
  OnStateEnterStaff();
  StaffStateData& staff = Staff();
  if (staff.OwnerFacility() && !staff.OwnerFacility()->NoEmployeeStateNew()) {
    staff.OwnerFacility()->RefreshFacilityShowState(eFacilityShowStateType::OpenTime, false);
  }
  Settle();
}

void StaffWorking::OnFinishPathFinding() {
  PathFinding::OnFinishPathFinding();
  cur_go_type_ = GoType::Arrived;
  Settle();
}

// Shared by both ways of starting the shift. Shop staff are drawn on their shop's floor in their
// row's order, amenity staff on Floor0 with a looping idle.
void StaffWorking::Settle() {
  StaffStateData& staff = Staff();
  staff.SetPosition(staff.StaffWorkPos());
  if (staff.OwnerIsFacility()) {
    staff.SetRendererLayer(staff.OwnerFloor(), staff.WorkOrder(), false);
  } else {
    staff.SetRendererLayer(BuildingLayer::Floor0, kPublicServiceWorkOrder, false);
    staff.SetAnimByName("huxi", true);
  }
  staff.SetInWorkingPos(true);
}

void StaffWorking::ForceEndState() {
  if (CurRoleData()) {
    StaffStateData& staff = Staff();
    // One still walking to its post is left where it is.
    if (staff.InWorkingPos()) {
      staff.SetPosition(staff.StaffWorkPos());
      if (staff.OwnerIsFacility()) {
        staff.SetRendererLayer(staff.OwnerFloor(), kForcedEndOrder, false);
      }
    }
  }
  PathFinding::ForceEndState();
}

// The walk home.

void StaffGoHome::SetFirstInitState() {
  OnStateEnterStaff();
  StaffStateData& staff = Staff();
  staff.SetRendererLayer(BuildingLayer::Default, 0, false);
  staff.SetPosition(staff.StaffHomePos);
  // A dismissed worker who never set out has no walk to end, so leaves here.
  if (staff.Fired()) staff.DestroyObject();
}

void StaffGoHome::SetNormalAction() {
  OnStateEnterStaff();
  StaffStateData& staff = Staff();
  SetCanExitState(false);
  GotoPosByNodeList(BuildingLayer::Floor0, staff.StaffHomePos, true);
  // Only worker number 0 changes the sign, so colleagues leaving later do not set it again. A
  // dismissal does not close the shop.
  if (staff.OwnerIsFacility() && !staff.Fired() && staff.StaffIndex() == 0) {
    staff.RefreshOwnerShowState(eFacilityShowStateType::CloseTime);
  }
}

void StaffGoHome::OnFinishPathFinding() {
  PathFinding::OnFinishPathFinding();
  Arrive();
}

// One who cannot find the way home is taken off the street at once.
void StaffGoHome::OnWalkFailed() {
  Staff().SetPosition(Staff().StaffHomePos);
  Arrive();
}

// Ends the walk whether it succeeded or failed. Destroying comes last, as nothing may use the
// worker after it.
void StaffGoHome::Arrive() {
  cur_go_type_ = GoType::Arrived;
  StaffStateData& staff = Staff();
  SetCanExitState(true);
  staff.SetRendererLayer(BuildingLayer::Default, kAtHomeOrder, false);
  if (staff.Fired()) staff.DestroyObject();
}

}  // namespace doorstep
