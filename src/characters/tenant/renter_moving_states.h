// Moving in and moving out.
#pragma once

#include "characters/tenant/renter_states.h"

namespace doorstep {

// Carries the luggage from the vehicle to the room, and cleans it for two game hours.
class RenterCheckIn : public RenterState {
 public:
  void EndState() override;
  void PlayInteractSound() override { PlayCleanSound(); }
  void PlayCleanSound() const;

 private:
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
  void OnWalkFailed() override;
  void ChangeDaSaoPosition();

  bool cleaning_ = false;
  int clean_pos_idx_ = -1;
};

// Gives up the room at once, carries the luggage from its middle to the way to work, and is gone.
class RenterCheckOut : public RenterState {
 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
  void OnWalkFailed() override { OnFinishPathFinding(); }
};

}  // namespace doorstep
