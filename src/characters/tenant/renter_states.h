#pragma once

#include <string_view>

#include "characters/path_finding.h"
#include "characters/tenant/renter_state_data.h"

namespace doorstep {

// The name of the animator's state, and of its trigger.
std::string_view TriggerOf(RenterStateType state);
void AddRenterStates(Animator& animator);

// The tenant stands, and asks its schedule what is next.
class RenterIdleState : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override;
};

// The base of a tenant's other states. It steps the activity and passes arrivals on to it, and an
// end by force tidies up as any other does.
class RenterState : public PathFinding {
 public:
  void OnStateUpdate(Animator& animator) override;

 protected:
  RenterStateData& Renter() const { return *CurRenterData(); }
  RoomInfo& Room() const;
  void WalkInRoom(Vec2 position);
  void WalkToWorkExit();
  bool IsOnGrid() const;

  void OnFinishPathFinding() override;
  void OnWalkFailed() override;
  void FinishForcedEnd() override { EndState(); }
};

}  // namespace doorstep
