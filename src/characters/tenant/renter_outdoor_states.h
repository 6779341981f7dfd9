// The states that take a tenant out of its building.
#pragma once

#include <memory>

#include "characters/activities/sub_state.h"
#include "characters/tenant/renter_states.h"

namespace doorstep {

// An errand, which goes on past its window if its activity cannot be broken off.
class RenterErrand : public RenterState {
 public:
  void EndState() override;

 protected:
  void SetFirstInitState() override;
  void SetNormalAction() override { DoNextAction(); }
  // `last_act_idx_` is 0 for the first.
  virtual void BeginNextActivity() = 0;
  void Begin(ISubState& activity);

 private:
  void DoNextAction();
};

// Visits one shop, and goes straight on to the schedule's next entry.
class RenterOutHouse : public RenterErrand {
 private:
  void SetFirstInitState() override;
  void BeginNextActivity() override;
};

// Visits its amenity, if it has one, and strolls for the rest of the window.
class RenterOutPublicService : public RenterErrand {
 public:
  RenterOutPublicService();

 private:
  void BeginNextActivity() override;

  std::unique_ptr<ISubState> stroll_state_;
};

// The two ends of the working day.
class RenterCommute : public RenterState {
 protected:
  // One who is away comes out of the work exit; anyone else goes on to the next entry.
  void SetRenterOffworkPos();
};

// Walks to the work exit, and is off the map until the state ends.
class RenterWork : public RenterCommute {
 public:
  void OnStateExit(Animator& animator) override;

 private:
  void SetFirstInitState() override { Renter().SetPosition(kOffMap); }
  void SetNormalAction() override { WalkToWorkExit(); }
  void OnFinishPathFinding() override;
};

// A moment at the work exit, before the schedule's next entry.
class RenterOffWork : public RenterCommute {
 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
};

}  // namespace doorstep
