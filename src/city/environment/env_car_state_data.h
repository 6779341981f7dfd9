#pragma once

#include "characters/path_finding.h"

namespace doorstep {

// A car that drives through the district for the look of it, from the start of its route to the
// end, where it waits in the pool for another run. Its headlights show while it faces the viewer.
class EnvCarStateData final : public RoleStateData {
 public:
  EnvCarStateData();

  // Puts it on its mark, and sends it off a second later.
  void InitEnvCar();
  void CarRun();
  void SetCarIdle() { SetPlayerIdle(); }
  void SetCarLight(bool on);
  void SetCarTrans(int route) { num_ = route; }
  int Route() const { return num_; }
  Vec2 CarSpwanTrans() const;
  Vec2 CarEndRunTrans() const;
  BuildingLayer CarLayer() const { return car_layer_; }
  bool BackState() const { return back_state_; }

  void SetRenterWalkAnim(bool back, bool flip_x) override;

 private:
  void OnCreate() override;

  // Under the figure, so that it turns with it.
  Child<Object> car_light_{this, "Light"};
  BuildingLayer car_layer_ = BuildingLayer::Floor0;
  bool back_state_ = false;
  int num_ = 0;
};

// A car's only errand: from its route's start to its end, then back to the pool.
class EnvCarRun final : public PathFinding {
 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
  void OnReachGridNode(const GridNode& node) override;
};

}  // namespace doorstep
