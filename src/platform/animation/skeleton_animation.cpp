/*
 * Lets a skeleton play in the world as a renderer: it is stepped from being enabled until it is
 * disabled, and one stored paint colours the pose.
 */
#include "platform/animation/skeleton_animation.h"

#include "platform/scene/attributes.h"

namespace doorstep {

void SkeletonAnimation::Load(const Attributes& attributes) {
  Renderer::Load(attributes);
  LoadSkeleton(attributes);
  attributes.Read("color", paint_.color);
}

void SkeletonAnimation::OnEnable() {
  Renderer::OnEnable();
  StartStepping();
}

void SkeletonAnimation::OnDisable() {
  Renderer::OnDisable();
  StopStepping();
}

void SkeletonAnimation::Draw(Painter& painter) {
  if (visible_) DrawPose(painter, paint_);
}

REGISTER_COMPONENT(SkeletonAnimation);

}  // namespace doorstep
