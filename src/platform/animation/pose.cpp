/*
 * Works out a rig's pose for one moment. Reset copies the rest pose, Apply overwrites it with a
 * clip's values, and Finish multiplies the transforms down the bone tree, so to_rig is out of date
 * until Finish has run. Bone keys are offsets or factors on the rest value, not on the pose so
 * far: with a rest x of 10, a key of 5 gives 15 even if an earlier clip had moved the bone.
 */
#include "platform/animation/pose.h"

namespace doorstep {

void Pose::Reset(const Rig& rig) {
  rig_ = &rig;
  bones_.clear();
  slots_.clear();
  order_.clear();
  for (const Rig::Bone& bone : rig.Bones()) {
    bones_.push_back({bone.position, bone.rotation, bone.scale, {}});
  }
  for (const Rig::Slot& slot : rig.Slots()) {
    order_.push_back(static_cast<int>(slots_.size()));
    slots_.push_back({slot.attachment, kWhite});
  }
}

void Pose::Apply(const RigClip& clip, float time) {
  for (const RigClip::Timeline& timeline : clip.timelines) {
    Set(timeline.channel, timeline.target, timeline.curve.Evaluate(time));
  }
  for (const RigClip::Show& show : clip.shows) {
    // Keys are in time order, so the last one reached wins; before the first, the attachment
    // stands as it was.
    if (show.time <= time) slots_[show.slot].attachment = show.attachment;
  }
  for (const RigClip::Order& order : clip.orders) {
    if (order.time <= time) order_ = order.slots;
  }
}

void Pose::Set(RigClip::Channel channel, int target, float value) {
  const std::vector<Rig::Bone>& rest = rig_->Bones();
  switch (channel) {
    case RigClip::kX:
    case RigClip::kY: {
      const int axis = channel - RigClip::kX;
      bones_[target].position[axis] = rest[target].position[axis] + value;
      break;
    }
    case RigClip::kRotate:
      bones_[target].rotation = rest[target].rotation + value;
      break;
    case RigClip::kScaleX:
    case RigClip::kScaleY: {
      const int axis = channel - RigClip::kScaleX;
      bones_[target].scale[axis] = rest[target].scale[axis] * value;
      break;
    }
    default: {
      constexpr std::array kTints{&Color::r, &Color::g, &Color::b, &Color::a};
      slots_[target].color.*kTints[channel - RigClip::kRed] = Clamp01(value);
    }
  }
}

void Pose::Finish() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    const Affine local = Affine::From(bone.position, bone.rotation, bone.scale);
    const int parent = rig_->Bones()[i].parent;
    // The parent comes earlier in the list, so its to_rig is already final here.
    bone.to_rig = parent == Rig::kNone ? local : bones_[parent].to_rig * local;
  }
}

}  // namespace doorstep
