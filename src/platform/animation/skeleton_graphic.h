#pragma once

#include "platform/animation/skeleton.h"
#include "platform/canvas/graphic.h"

namespace doorstep {

// A skeleton on a canvas. The rig's origin lies on the object's pivot, and a rig unit is `unit`
// canvas units (100), whatever the size of the rectangle; a person is 2.3 of them tall.
//
//   <SkeletonGraphic rig="Rigs/People/Landlady" animation="wave" unit="200" pivot="0.5 0"/>
//
// Also the other attributes of Skeleton and Graphic.
class SkeletonGraphic : public Graphic, public Skeleton {
 public:
  SkeletonGraphic() : Skeleton(this) {}

  void SetUnit(float canvas_units) { unit_ = canvas_units; }

  void Draw(Painter& painter, const Affine& to_world, const Paint& paint) override;
  // Its clip moves it every frame.
  bool Moving() const override { return true; }

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Affine RigToWorld() const override;

  Value<float> unit_{this, "unit", 100};
};

}  // namespace doorstep
