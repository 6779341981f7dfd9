#pragma once

#include <string>

#include "platform/scene/parts.h"

namespace doorstep {

class Skeleton;

// Keeps its object on a bone, in every late update.
//
//   <BoneFollower skeleton="Car" bone="body" followRotation="true" followScale="true"/>
//
// With no `skeleton` it follows the nearest one above it.
class BoneFollower : public Component {
 public:
  void Follow(Ref<Skeleton> skeleton, std::string bone);
  void SetFollowRotation(bool follow) { follow_rotation_ = follow; }
  // Takes the bone's own scale as the object's.
  void SetFollowScale(bool follow) { follow_scale_ = follow; }

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Link<Skeleton> skeleton_{this, "skeleton"};
  Value<std::string> bone_{this, "bone"};
  Value<bool> follow_rotation_{this, "followRotation"};
  Value<bool> follow_scale_{this, "followScale"};
};

}  // namespace doorstep
