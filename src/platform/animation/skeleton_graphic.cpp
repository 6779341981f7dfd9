/*
 * Draws a skeleton as a canvas graphic, which is stepped while it is enabled.
 */
#include "platform/animation/skeleton_graphic.h"

#include "platform/render/painter.h"

namespace doorstep {

void SkeletonGraphic::Load(const Attributes& attributes) {
  Graphic::Load(attributes);
  LoadSkeleton(attributes);
}

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  StartStepping();
}

void SkeletonGraphic::OnDisable() {
  Graphic::OnDisable();
  StopStepping();
}

Affine SkeletonGraphic::RigToWorld() const {
  // The scaling applies first: with a unit of 100, a rig point at height 2 lies 200 canvas units
  // from the pivot before the object's own transform.
  return GetObject().ToWorld() * Affine{.x = {*unit_, 0}, .y = {0, *unit_}};
}

void SkeletonGraphic::Draw(Painter& painter, const Affine&, const Paint& paint) {
  if (painter.IsVisible(ReachInWorld(), {})) DrawPose(painter, paint);
}

REGISTER_COMPONENT(SkeletonGraphic, RectTransform);

}  // namespace doorstep
