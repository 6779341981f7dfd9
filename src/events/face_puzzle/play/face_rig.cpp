/*
 * Ties a loose organ picture to the place it belongs on a skeleton face, and carries what the
 * player ended with over to another display. A RoleAnimation puts on its skin and parks the marker
 * on the organ object; CalculateResult later reads picture, size and place from the Organ, and the
 * const methods replay them on the display they are given. The place travels as a share of the
 * corners' rectangle, so it fits a face whose corners lie elsewhere. CalculateResult therefore has
 * to come before a replay that shows the player's organ or pose.
 */
#include "events/face_puzzle/play/face_rig.h"

#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"

namespace doorstep {

namespace {

Ref<Object> Bones(const SkeletonGraphic& display) { return display.GetObject().Find("Bones"); }

}  // namespace

RoleAnimation::RoleAnimation(Ref<SkeletonGraphic> display, std::string skin, std::string organ,
                             std::string slot, std::string result_suffix)
    : ResultAnimation("fankui_" + result_suffix),
      _skeletonGraphic(display),
      _organ(std::move(organ)),
      _skin(std::move(skin)),
      _slotName(std::move(slot)) {
  SetSkin(*display, _skin);
  BonesTrans = Bones(*display);
  OrganTrans = BonesTrans->Find(_organ);
  display->Loop("huxi");
  // The organ's picture is drawn around its bone, so the right place is the organ object itself;
  // the marker rides along with it as the face breathes.
  _pos = BonesTrans->Search("pos");
  _pos->SetParent(OrganTrans, false);
  _pos->SetLocalPosition({0, 0});
  OutlineTrans = display->GetObject().Find("Outlines")->Find(_skin);
}

Vec2 RoleAnimation::CorrectPosition() const { return _pos->Position(); }

// Measured against the marker's present parent: the organ object until CalculateResult hands the
// marker back to the bones.
Vec2 RoleAnimation::CorrectLocalPosition() const { return _pos->LocalPosition(); }

void RoleAnimation::SetSkin(SkeletonGraphic& display, const std::string& skin) {
  display.SetSkin(skin);
  display.SetSlotsToSetupPose();
}

void RoleAnimation::HideSlot() {
  // The fade captures copies of the display and the slot name instead of `this`, so it does not
  // need this object to outlive it.
  const Ref<SkeletonGraphic> display = _skeletonGraphic;
  const std::string slot = _slotName;
  Tweens::Value(display, 1, 0, 0.2f, [display, slot](float alpha) {
    display->SetSlotColor(slot, Color{1, 1, 1, alpha});
  });
}

void RoleAnimation::ShowSlot() {
  if (_skeletonGraphic) _skeletonGraphic->SetSlotColor(_slotName, Color{1, 1, 1, 1});
}

Rect RoleAnimation::GetRect(const Object& bones) {
  const float left = bones.Find("left")->LocalPosition().x;
  const float right = bones.Find("right")->LocalPosition().x;
  const float bottom = bones.Find("bottom")->LocalPosition().y;
  const float top = bones.Find("top")->LocalPosition().y;
  return {{left, bottom}, {right, top}};
}

// With corners at x -100 and 100 and y -50 and 150, the point (50, 0) becomes (0.75, 0.25).
// Nothing is clamped, so a point outside the corners gives a share below 0 or above 1. Width and
// height are divisors and must not be zero.
Vec2 RoleAnimation::CalculatePosMaxMin(Vec2 point, const Object& bones) {
  const Rect rect = GetRect(bones);
  return (point - rect.min) / rect.Size();
}

void RoleAnimation::CalculateResult(const Organ& organ) {
  _currentAnimation = _skeletonGraphic->AnimationName(0);
  _currentTime = _skeletonGraphic->TrackTime(0);
  _style = organ.Style();
  _scaleTimes = organ.ScaleTimes();
  const Ref<Object> parent = organ.Trans()->Parent();
  Vec2 point{0, 0};
  if (parent == BonesTrans) {
    point = organ.LocalPosition();
  } else if (parent == OrganTrans) {
    // The organ's coordinates are relative to the organ object here, so that object's own offset
    // brings them into the bones' frame: (10, 40) plus (0, 5) gives (10, 45).
    point = OrganTrans->LocalPosition() + organ.LocalPosition();
  }
  _organPosMaxMin = CalculatePosMaxMin(point, *BonesTrans);
  // The next level's face finds the marker where this one did.
  _pos->SetParent(BonesTrans, false);
}

void RoleAnimation::InitSkeletonGraphic(Ref<SkeletonGraphic> display, Ref<Image> organ) const {
  SetSkin(*display, _skin);
  if (!organ) return;
  organ->SetSprite(_style);
  organ->SetNativeSize();
  // The player's factor multiplies the scale the image already has, so the image must arrive at
  // its normal size; a second call on it would multiply again.
  organ->GetObject().SetLocalScale(organ->GetObject().LocalScale() * _scaleTimes);
  SetOrganPosition(display, organ);
  // Hides the face's own organ so that only the player's shows. Without an organ the method has
  // returned by now and the slot stays as it was.
  display->SetSlotColor(_slotName, Color{1, 1, 1, 0});
}

void RoleAnimation::SetOrganPosition(Ref<SkeletonGraphic> display, Ref<Image> organ) const {
  const Ref<Object> bones = Bones(*display);
  const Ref<Object> organ_object = bones->Find(_organ);
  // In the face's own frame, at the size it had there: that display may be drawn larger or smaller.
  organ->GetObject().SetParent(organ_object, false);
  const Rect rect = GetRect(*bones);
  // Undoes CalculatePosMaxMin with this display's corners, then goes from the bones' frame to the
  // organ object's. A share of 0.75 between -150 and 150 is x 75, and under an organ object at x
  // 10 that is 65.
  organ->GetObject().SetLocalPosition(rect.min + _organPosMaxMin * rect.Size() -
                                      organ_object->LocalPosition());
}

void RoleAnimation::SetSkeletonGraphicAnimation(Ref<SkeletonGraphic> display) const {
  if (_currentAnimation.empty()) return;
  display->SetAnimation(1, _currentAnimation, true);
  display->SetTrackTime(1, _currentTime);
  display->SetTimeScale(0);
}

Organ::Organ(Ref<Object> trans)
    : _trans(trans), _image(trans->Get<Image>()), _correctScale(trans->LocalScale()) {}

float Organ::ScaleTimes() const { return _trans->LocalScale().x / _correctScale.x; }

const Sprite& Organ::Style() const { return _image->GetSprite(); }

float Organ::Alpha() const { return _image->GetColor().a; }

// Counts from the scale the object had at construction, not from the present one, so calls do not
// pile up: 1.2 and then 1 is back at the original size.
Organ& Organ::SetScale(float times) {
  _trans->SetLocalScale(_correctScale * times);
  return *this;
}

Organ& Organ::SetSprite(const Sprite& sprite) {
  _image->SetSprite(sprite);
  _image->SetNativeSize();
  return *this;
}

Organ& Organ::SetAlpha(float alpha) {
  _image->SetColor(Color{1, 1, 1, alpha});
  return *this;
}

Organ& Organ::SetPosition(Vec2 world) {
  _trans->SetPosition(world);
  return *this;
}

void Organ::Destroy() {
  if (_trans) _trans->Destroy();
}

OrganSpriteSet::OrganSpriteSet(std::vector<Sprite> set, int correct_index,
                               std::span<const std::string> groups)
    : _set(std::move(set)),
      _correctIndex(correct_index),
      _groups(face_puzzle::ParseGroups(groups)) {}

std::vector<Sprite> OrganSpriteSet::GetSubset(int count) const {
  return Pictures(SubsetIndices(count));
}

std::vector<int> OrganSpriteSet::SubsetIndices(int count) const {
  return face_puzzle::PickSubset(static_cast<int>(_set.size()), _correctIndex, _groups, count);
}

std::vector<Sprite> OrganSpriteSet::Pictures(const std::vector<int>& indices) const {
  std::vector<Sprite> pictures;
  for (int index : indices) pictures.push_back(_set.at(index));
  return pictures;
}

}  // namespace doorstep
