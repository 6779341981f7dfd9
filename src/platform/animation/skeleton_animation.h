#pragma once

#include "platform/animation/skeleton.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"

namespace doorstep {

// A skeleton in the world, with the rig's origin on the object.
//
//   <SkeletonAnimation rig="Rigs/People/Teacher" skin="2" animation="huxi" layer="Floor1"/>
//
// Also color, and the other attributes of Skeleton and Renderer.
class SkeletonAnimation : public Renderer, public Skeleton {
 public:
  SkeletonAnimation() : Skeleton(this) {}

  Color GetColor() const { return paint_.color; }
  void SetColor(Color color) { paint_.color = color; }
  void SetAlpha(float alpha) { paint_.color.a = alpha; }
  // A hidden figure goes on playing.
  void SetVisible(bool visible) { visible_ = visible; }

  std::optional<Rect> WorldBounds() const override { return ReachInWorld(); }
  void Draw(Painter& painter) override;

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Affine RigToWorld() const override { return GetObject().ToWorld(); }

  Paint paint_;
  bool visible_ = true;
};

}  // namespace doorstep
