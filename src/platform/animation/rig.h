#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_event.h"
#include "platform/animation/curve.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace doorstep {

// What a rig does over a stretch of time. Every list of keys is in order of time.
struct RigClip {
  // The first five move a bone; the others tint a slot.
  enum Channel { kX, kY, kRotate, kScaleX, kScaleY, kRed, kGreen, kBlue, kAlpha };

  struct Timeline {
    Channel channel;
    int target;
    Curve curve;
  };
  struct Show {
    float time;
    int slot;
    int attachment;
  };
  struct Order {
    float time;
    std::vector<int> slots;
  };

  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;
  std::vector<Show> shows;
  std::vector<Order> orders;
  std::vector<ClipEvent> events;
};

// The data of a cut-out figure, shared by all the skeletons that show it: a tree of bones, slots
// that each show one attachment on a bone, skins that give the attachments their pictures, and
// clips. A rig may build on a base, whose clips and skins it shares. It is read once from
// "<path>.rig" and lasts for the run; a picture is read when it is first drawn.
class Rig {
 public:
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;  // Parents come before their children.
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
  };
  struct Slot {
    std::string name;
    int bone = 0;
    int attachment = kNone;
    bool readable = false;  // Never drawn mirrored.
  };
  struct Part {
    std::string path;
    mutable std::optional<Sprite> picture;
  };
  // By attachment.
  using Skin = std::map<int, Part>;

  // A missing or broken rig is a fault and gives null.
  static const Rig* Load(std::string_view path);
  // The quiet look-up, for a rig that may be absent.
  static const Rig* Find(std::string_view path);

  const std::string& Path() const { return path_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  // The skin worn until another is set; empty if there is only the default one.
  const std::string& FirstSkin() const { return first_skin_; }
  // No picture gets further from the origin than this, in any clip.
  float Reach() const { return reach_; }

  // These give kNone or null for an unknown name.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const RigClip* FindClip(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;

  // From the skin (which may be null), else from the default skin; null if neither has it.
  const Sprite* Picture(const Skin* skin, int attachment) const;

 private:
  friend class RigReader;

  std::string path_;
  std::string first_skin_;
  const Rig* base_ = nullptr;
  float reach_ = 0;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::map<std::pair<int, std::string>, int> attachments_;
  std::map<std::string, Skin, std::less<>> skins_;
  const Skin* default_skin_ = nullptr;
  std::map<std::string, RigClip, std::less<>> clips_;
};

}  // namespace doorstep
