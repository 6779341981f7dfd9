// The landlord's lodge and the figures at it.
#pragma once

#include "platform/render/collider.h"
#include "platform/scene/parts.h"

namespace doorstep {

// Puts the rig on an object, if it has one, in its everyday or its festive skin.
void DressLandlord(Object& figure, bool festive);

// A collider that makes the landlord speak when it is tapped.
class LandlordTapTarget : public Component {
 protected:
  void OnCreate() override;
  // Tells whether the tap was for something more pressing.
  virtual bool TakeTap() = 0;

 private:
  void OnRelease();

  Child<Collider> collider_{this, "."};
  Vec2 mouse_position_{0};
  double last_show_click_time_ = 0;
};

// One figure.
class LandlordStateData final : public LandlordTapTarget {
 public:
  // In the festive skin while a festival runs.
  void RefreshLandlordSkin();

 private:
  bool TakeTap() override;
};

// The lodge. The attribute `charactors` lists its figures.
class LandlordRoomInfo final : public LandlordTapTarget {
 public:
  void ResetSkeleton();
  void RefreshSkin();

 private:
  void OnCreate() override;
  void OnEnable() override { ResetSkeleton(); }
  bool TakeTap() override;

  Links<LandlordStateData> charactors_{this, "charactors"};
};

}  // namespace doorstep
