#pragma once

#include <string>

#include "platform/scene/parts.h"
#include "rooms/furniture/furniture_item_base.h"

namespace doorstep {

class SkeletonAnimation;
struct RenterAnimEventEvent;

// The gym's machines, which move with whoever uses them: the sandbag swings at each punch and a
// bike's wheel turns at each lap of its rider. The bikes are known by the places of their points.
//
// Attributes, each optional: ShaBao, Bike1, Bike2, Bike3.
class GymFurnitureItem final : public FurnitureItemBase {
 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnRenterAnimEvent(const RenterAnimEventEvent& event);
  void Play(const Ref<SkeletonAnimation>& machine, const std::string& name);

  Link<SkeletonAnimation> sha_bao_{this, "ShaBao"};
  Link<SkeletonAnimation> bike1_{this, "Bike1"};
  Link<SkeletonAnimation> bike2_{this, "Bike2"};
  Link<SkeletonAnimation> bike3_{this, "Bike3"};
};

}  // namespace doorstep
