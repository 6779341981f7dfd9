// The cafe on the boardwalk: two chairs to a table, and a guest who sits down across from another
// is greeted, and the two chat a while before each goes on with its coffee.
#pragma once

#include <string>

#include "facilities/points/consume_point_base.h"
#include "facilities/points/consume_point_group.h"
#include "facilities/queue/interaction_data.h"

namespace doorstep {

class OutdoorCafeConsumePoint;

// One table: a point with an even Index is its left chair, an odd one its right.
class ConsumeGroupItemOutdoorCafe final : public ConsumeGroupItemBase {
 public:
  using ConsumeGroupItemBase::ConsumeGroupItemBase;

  Ref<ConsumePointBase> LeftConsumePoint() const { return left_consume_point_; }
  Ref<ConsumePointBase> RightConsumePoint() const { return right_consume_point_; }
  // The two greet each other as a guest sits down at `newcomer`.
  void Greet(const ConsumePointBase& newcomer) const;
  // The two chat: the same entry of both lists, drawn by the weights.
  void Chat() const;

 protected:
  void OnConsumePointAddGroup(Ref<ConsumePointBase> point) override;

 private:
  Ref<ConsumePointBase> left_consume_point_;
  Ref<ConsumePointBase> right_consume_point_;
};

// A guest at a cafe table.
class OutdoorCafeInteractionRole final : public InteractionRole {
 public:
  using InteractionRole::InteractionRole;

  void PlayRcAnim() override;
  void PlayRandomAnim() override;
  // Plays one of the table's clips, and goes on with the visit once it is over.
  void PlayTableAnim(const std::string& name);

 private:
  Ref<OutdoorCafeConsumePoint> OwnerConsumePoint() const;
};

class OutdoorCafeConsumePoint final : public NormalConsumePoint {
 public:
  void PlayEndServeAnim() override;
  std::unique_ptr<InteractionRole> GetInteractionRoleData(Ref<RoleStateData> character,
                                                          bool is_main_role,
                                                          bool auto_play_anim) override;
  Ref<ConsumeGroupItemOutdoorCafe> Table() const;

  int interact_count = 0;  // The chats still to come with the guest across the table.
  bool is_new_player = false;
};

}  // namespace doorstep
