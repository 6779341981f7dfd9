#pragma once

#include "platform/render/material.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace doorstep {

// Shows one picture in the world, its pivot on the object.
//
//   <SpriteRenderer sprite="Scenery/Tree" color="#FFFFFF" flipX="true" layer="Floor1" order="3"/>
//
// Also flipY, grey, and additive for glows.
class SpriteRenderer : public Renderer {
 public:
  // Every setter marks the change, so that a frame draws it again.
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { Change(sprite_, std::move(sprite)); }
  Color GetColor() const { return paint_.color; }
  void SetColor(Color color) { Change(paint_.color, color); }
  void SetAlpha(float alpha) { Change(paint_.color.a, alpha); }
  void SetGrey(bool grey) { Change(paint_.grey, grey); }
  bool FlipX() const { return flip_x_; }
  void SetFlipX(bool flip) { Change(flip_x_, flip); }
  void SetFlipY(bool flip) { Change(flip_y_, flip); }
  // Null draws the picture plainly. The material must outlive its use.
  const Material* GetMaterial() const { return material_; }
  void SetMaterial(const Material* material) { Change(material_, material); }

  std::optional<Rect> WorldBounds() const override;
  void Draw(Painter& painter) override;
  // A material may draw from more than the sprite does.
  bool ReportsChanges() const override { return material_ == nullptr; }
  bool KeepsItsPlace() const override { return true; }

 protected:
  void Load(const Attributes& attributes) override;

 private:
  template <class T, class U>
  void Change(T& field, U&& value) {
    field = std::forward<U>(value);
    MarkChanged();
  }
  Affine PictureToWorld() const;

  // The bounds last worked out, and the changes and transform they were worked out from: what is in
  // view is found again whenever anything moves, and most sprites stand still.
  mutable Rect bounds_;
  mutable uint64_t bounds_changes_ = ~uint64_t{0};
  mutable uint32_t bounds_transform_ = 0;
  Sprite sprite_;
  Paint paint_;
  const Material* material_ = nullptr;
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace doorstep
