// The pool: grown-ups swim in lanes, children in the paddling pool, and a swimmer may climb out for
// a juice and swim back.
#pragma once

#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/new_common_points_queue.h"
#include "platform/animation/tween.h"

namespace doorstep {

// Children are served by its second step and everybody else by its first; the two are choices,
// not a chain, so a visit ends after one.
class SwimmingNewPointsQueue final : public NewCommonPointsQueue {
 public:
  bool BeginServerOneRole(Ref<RenterStateData> tenant, bool from_queue) override;
  bool AddRoleToNextInteraction(Ref<RenterStateData> tenant, int next_idx) override;
  bool IsSwimmingPool() const override { return true; }

  static bool IsChild(const RenterStateData& tenant);
};

// A swimmer, who glides to its lane and back to the edge.
class SwimmingInteractionRole final : public InteractionRole {
 public:
  using InteractionRole::InteractionRole;

  void PlayRcAnim() override;
  void PlayTcAnim() override;
  // Swims to the edge; answers how long it takes.
  float Swim2PoolSide(Vec2 side);
};

// A lane. Its "AnimPos" is the place in the water, and the point itself the edge.
class SwimmingConsumePoint final : public NormalConsumePoint {
 public:
  Vec2 GetMainRoleAnimPos() const override { return GetMainRoleInteractivePos(); }
  Vec2 LanePos() const { return ConsumePointBase::GetMainRoleAnimPos(); }
  bool IsRoleMoving(InteractionData& /*data*/) override { return role_moving_for_rnd_; }
  void OnSubRandomConsumePointEnd() override;
  std::unique_ptr<InteractionRole> GetInteractionRoleData(Ref<RoleStateData> character,
                                                          bool is_main_role,
                                                          bool auto_play_anim) override;

  Vec2 OriPosition{0};

 private:
  void OnDestroy() override;

  bool role_moving_for_rnd_ = false;
};

// The juice stand: a swimmer first swims to the edge, then walks over.
class SwimmingRndConsumePoint final : public NormalConsumePoint {
 public:
  void MoveToServePoint(InteractionData& data) override;
};

}  // namespace doorstep
