// The wharf's boats, one tied up at each of its places, and the locked moorings of the places it
// has not built yet. The painted boats come with its second stage.
#pragma once

#include <vector>

#include "platform/scene/parts.h"
#include "rooms/furniture/furniture_item_base.h"

namespace doorstep {

class SkeletonAnimation;

// Attributes: BoatAnimList (a boat per place), PetPosTrans (the pet seat of each boat) and
// LockObjList (a locked mooring per place).
class FishingFurnitureInfo final : public FurnitureItemBase {
 public:
  // The places from `interactive_count` on show their locks and hide their boats.
  void Refresh(int stage_idx, int interactive_count);

  Ref<SkeletonAnimation> GetServerPointBoat(int idx) const;
  Vec2 GetBoatOriPosition(int idx) const;
  Ref<Object> GetPetServerPointOnBoat(int idx) const;
  Vec2 GetPetOnBoatOriPosition(int idx) const;

 private:
  void OnCreate() override;

  Links<Object> pet_pos_trans_{this, "PetPosTrans"};
  Links<Object> lock_obj_list_{this, "LockObjList"};
  Links<SkeletonAnimation> boat_anim_list_{this, "BoatAnimList"};
  // Where each stood when the wharf was built, to row back to.
  std::vector<Vec2> boat_ori_pos_list_;
  std::vector<Vec2> pet_on_boat_ori_pos_list_;
};

}  // namespace doorstep
