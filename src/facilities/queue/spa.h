// The spa: its tenants bring their pets, who swim in the warm pool beside them and wait by the
// couch, dripping, while their tenant has a massage.
#pragma once

#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_data.h"
#include "platform/animation/tween.h"

namespace doorstep {

class SpaConsumePoint;

// A tenant or its pet at the spa. A pet swims: into the pool from the edge, or across it and out
// to wait by the couch; a tenant is served as anywhere else.
class SpaInteractionRole final : public InteractionRole {
 public:
  static constexpr float kSwimmingTime = 1.3f;

  using InteractionRole::InteractionRole;

  void MoveToServePoint() override;
  void PlayRcAnim() override;
  // A pet stays where its end leaves it, in the water or by the couch.
  void OnWaitingEnd() override;

 private:
  Ref<SpaConsumePoint> Spa() const;
  void Swim(Vec2 to, Action then);
};

// A point of the spa, always with a place for a pet. Its pet's path is given by the template: a
// pool point has StartSwimTrans (the edge) and SwimmingTrans (in the water beside the tenant); a
// point past the pool has EndSwimTrans (where the pet climbs out) and JZWaitingTrans (where it
// waits).
class SpaConsumePoint final : public NormalConsumePoint {
 public:
  bool HasPartnerPos() const override { return true; }
  std::unique_ptr<InteractionRole> GetInteractionRoleData(Ref<RoleStateData> character,
                                                          bool is_main_role,
                                                          bool auto_play_anim) override;

  // The pet swims in from the edge here.
  bool IntoThePool() const { return start_swim_trans_ && swimming_trans_; }
  // The pet swims over from the pool and climbs out here.
  bool OutOfThePool() const { return end_swim_trans_ && jz_waiting_trans_; }
  Vec2 StartSwimPos() const { return start_swim_trans_->Position(); }
  Vec2 SwimmingPos() const { return swimming_trans_->Position(); }
  Vec2 EndSwimPos() const { return end_swim_trans_->Position(); }
  Vec2 WaitingPos() const { return jz_waiting_trans_->Position(); }

 private:
  Link<Object> swimming_trans_{this, "SwimmingTrans"};
  Link<Object> start_swim_trans_{this, "StartSwimTrans"};
  Link<Object> end_swim_trans_{this, "EndSwimTrans"};
  Link<Object> jz_waiting_trans_{this, "JZWaitingTrans"};
};

// A spa point whose tenants are served with their pets, by the common roles.
class SpaNoPartnerPosConsumePoint final : public NormalConsumePoint {
 public:
  bool HasPartnerPos() const override { return true; }
};

}  // namespace doorstep
