// What every face puzzle level shares: the face on its display and where its missing organ
// belongs, the loose organ that the player stops, and the choice of look-alike pictures.
#pragma once

#include <string>
#include <vector>

#include "events/face_puzzle/play/face_grading.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace doorstep {

class Image;
class SkeletonGraphic;

// One face for one level. The display holds "Bones" (the organ objects "eyes" and "mouth", which
// follow their bones, the marker "pos" and the corners "top", "bottom", "left" and "right") and
// "Outlines" (one child per skin, at the lowest height that still counts as on that face).
class RoleAnimation {
 public:
  RoleAnimation(Ref<SkeletonGraphic> display, std::string skin, std::string organ, std::string slot,
                std::string result_suffix);

  Ref<Object> BonesTrans;
  Ref<Object> OrganTrans;
  Ref<Object> OutlineTrans;
  std::string ResultAnimation;

  Vec2 CorrectPosition() const;
  Vec2 CorrectLocalPosition() const;
  const std::string& Skin() const { return _skin; }
  Ref<SkeletonGraphic> Display() const { return _skeletonGraphic; }

  // The face's own organ fades out, or is back at once.
  void HideSlot();
  void ShowSlot();
  // Keeps what the player ended with, once the organ is a child of the organ object.
  void CalculateResult(const class Organ& organ);

  // The recorded face on another display, for the result: with the player's organ when given.
  void InitSkeletonGraphic(Ref<SkeletonGraphic> display, Ref<Image> organ) const;
  void SetOrganPosition(Ref<SkeletonGraphic> display, Ref<Image> organ) const;
  // Frozen in the pose the player stopped at.
  void SetSkeletonGraphicAnimation(Ref<SkeletonGraphic> display) const;

  static void SetSkin(SkeletonGraphic& display, const std::string& skin);
  // The corners' rectangle in the bones' frame.
  static Rect GetRect(const Object& bones);
  // A point of the bones' frame as a share of the rectangle.
  static Vec2 CalculatePosMaxMin(Vec2 point, const Object& bones);

 private:
  Ref<SkeletonGraphic> _skeletonGraphic;
  std::string _organ;
  std::string _skin;
  std::string _slotName;
  std::string _currentAnimation;
  float _currentTime = 0;
  Sprite _style;
  float _scaleTimes = 1;
  Vec2 _organPosMaxMin;
  Ref<Object> _pos;
};

// A loose organ picture.
class Organ {
 public:
  explicit Organ(Ref<Object> trans);

  Ref<Object> Trans() const { return _trans; }
  Vec2 Position() const { return _trans->Position(); }
  Vec2 LocalPosition() const { return _trans->LocalPosition(); }
  float ScaleTimes() const;
  const Sprite& Style() const;
  Vec2 CorrectScale() const { return _correctScale; }
  float Alpha() const;

  Organ& SetScale(float times);
  Organ& SetSprite(const Sprite& sprite);
  Organ& SetAlpha(float alpha);
  Organ& SetPosition(Vec2 world);
  void Destroy();

 private:
  Ref<Object> _trans;
  Ref<Image> _image;
  Vec2 _correctScale;
};

// All eyes or all mouths, the one of this face, and which of them look alike.
class OrganSpriteSet {
 public:
  OrganSpriteSet(std::vector<Sprite> set, int correct_index, std::span<const std::string> groups);

  const Sprite& Correct() const { return _set.at(_correctIndex); }
  int CorrectIndex() const { return _correctIndex; }
  // The correct picture and `count` unlike others, in random order.
  std::vector<Sprite> GetSubset(int count) const;
  std::vector<int> SubsetIndices(int count) const;
  std::vector<Sprite> Pictures(const std::vector<int>& indices) const;

 private:
  std::vector<Sprite> _set;
  int _correctIndex;
  face_puzzle::Groups _groups;
};

}  // namespace doorstep
