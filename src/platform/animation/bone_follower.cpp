#include "platform/animation/bone_follower.h"

#include "platform/animation/skeleton.h"

namespace doorstep {

void BoneFollower::Follow(Ref<Skeleton> skeleton, std::string bone) {
  skeleton_.Set(skeleton);
  bone_ = std::move(bone);
  OnLateUpdate();
}

void BoneFollower::OnStart() {
  const Ref<Object> parent = GetObject().Parent();
  if (!skeleton_ && parent) skeleton_.Set(parent->GetInParent<Skeleton>());
}

void BoneFollower::OnLateUpdate() {
  if (!skeleton_ || !skeleton_->CurrentRig() || bone_->empty()) return;
  Object& object = GetObject();
  const Affine to_world = skeleton_->BoneToWorld(*bone_);
  object.SetPosition(to_world.origin);
  if (follow_rotation_) {
    const Ref<Object> parent = object.Parent();
    // By the bone's upright, which mirroring does not turn over.
    const Vec2 up = parent ? parent->ToWorld().Inverse().Vector(to_world.y) : to_world.y;
    object.SetLocalRotation(Degrees(std::atan2(-up.x, up.y)));
  }
  if (follow_scale_) object.SetLocalScale(skeleton_->BonePose(*bone_).scale);
}

REGISTER_COMPONENT(BoneFollower);

}  // namespace doorstep
