#pragma once

#include <vector>

#include "platform/animation/rig.h"

namespace doorstep {

// A rig at one moment: where its bones are and what its slots show. Reset it, apply the clips (a
// later one wins where both have keys) and finish it. It keeps its memory from one use to the next.
class Pose {
 public:
  struct Bone {
    Vec2 position;
    float rotation;
    Vec2 scale;
    Affine to_rig;
  };
  struct Slot {
    int attachment;
    Color color;
  };

  void Reset(const Rig& rig);
  void Apply(const RigClip& clip, float time);
  void Finish();

  const std::vector<Bone>& Bones() const { return bones_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  // The slots from back to front.
  const std::vector<int>& DrawOrder() const { return order_; }

 private:
  void Set(RigClip::Channel channel, int target, float value);

  const Rig* rig_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> order_;
};

}  // namespace doorstep
