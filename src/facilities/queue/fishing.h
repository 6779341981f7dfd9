// The fishing wharf: a visitor climbs into a dinghy, with its pet on the pet seat, rows out to the
// fishing spot, fishes, rows back and climbs out.
#pragma once

#include <functional>
#include <memory>

#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/new_common_points_queue.h"
#include "platform/animation/tween.h"

namespace doorstep {

class FishingConsumePoint;
struct RenterAnimEventEvent;

// The wharf's own kind of queue; it serves like any other.
class FishingNewPointsQueue final : public NewCommonPointsQueue {};

// A fisher, or the pet that rows out with it. The fisher's role drives the whole trip: the boat,
// itself and the pet. Each link of the trip belongs to the role and to its visit, runs on game
// time, and does nothing once that visit has left the point.
class FishingInteractionRole final : public InteractionRole {
 public:
  using InteractionRole::InteractionRole;

  void PlayRcAnim() override;
  void PlayTcAnim() override;
  // How many times this role has rowed out and back, for the ones that watch it.
  int TripsOut() const { return trips_out_; }
  int TripsBack() const { return trips_back_; }

 private:
  // The visit this role belongs to, while it is still at the point.
  ConsumePointBase::Record Visit() const;
  Ref<FishingConsumePoint> Wharf() const;
  RoleStateData* Pet() const;
  void RowBoatGo(bool going_out, std::function<void()> done);
  void PlayRoleXCAnim(std::function<void()> done);
  // Walks the character there in a straight line at its own pace; answers how long it takes.
  float WalkTo(Ref<RoleStateData> character, Vec2 to);
  // The fisher's clips come in two forms: the first stage's, and the painted boat's after it.
  struct StagedClip {
    const char* first;
    const char* later;
  };
  static constexpr StagedClip kRowing{"ss_dy_kc1", "ss_dy_kc2"};
  static constexpr StagedClip kCasting{"ss_dy_zs1", "ss_dy_zs2"};
  static constexpr StagedClip kLanding{"ss_dy_fs1", "ss_dy_fs2"};
  // Plays the form of the wharf's stage; answers its length.
  float PlayStaged(StagedClip clip, bool loop);

  std::weak_ptr<InteractionData> visit_;
  int trips_out_ = 0;
  int trips_back_ = 0;
};

// The dinghy's own driver: it rocks as its fisher casts (the fisher's clip event "SC").
class FishingInteractionConsume final : public InteractionConsume {
 public:
  FishingInteractionConsume(ConsumePointBase& point, Ref<SkeletonAnimation> renderer, int index);

 private:
  void OnRenterAnimEvent(const RenterAnimEventEvent& event);
};

// A place on the wharf with its dinghy (ConsumeRenderer, whose child "pet" is the pet seat).
// Attribute: FishingTrans, the spot on the water.
class FishingConsumePoint final : public NormalConsumePoint {
 public:
  static constexpr int kSliceCount = 6;  // A row takes this share of the visit.

  std::unique_ptr<InteractionRole> GetInteractionRoleData(Ref<RoleStateData> character,
                                                          bool is_main_role,
                                                          bool auto_play_anim) override;
  Ref<SkeletonAnimation> Boat() const { return consume_renderer_; }
  Ref<Object> PetSeat() const { return pet_on_boat_trans_; }
  Vec2 FishingPos() const;
  Vec2 BoatOriPos() const { return boat_ori_pos_; }
  Vec2 PetOnBoatOriPos() const { return pet_on_boat_ori_pos_; }
  // The owner's stage, from 1.
  int OwnerStage() const;

 protected:
  void OnCreate() override;
  void OnConsumeStateRefresh() override;
  std::unique_ptr<InteractionConsume> GetInteractionConsume(Ref<SkeletonAnimation> renderer,
                                                            int index) override;
  // A visit that ended on the water leaves no boat out there.
  void OnPointEmptied() override;

 private:
  Link<Object> fishing_trans_{this, "FishingTrans"};
  Ref<Object> pet_on_boat_trans_;
  Vec2 boat_ori_pos_{0};
  Vec2 pet_on_boat_ori_pos_{0};
};

}  // namespace doorstep
