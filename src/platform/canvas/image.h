#pragma once

#include <string_view>

#include "platform/canvas/graphic.h"
#include "platform/render/sprite.h"

namespace doorstep {

// A picture on a canvas, or with none a plain colour. A picture with borders is stretched between
// them; any other keeps its shape unless keepAspect="false". With `fill`, only part of it shows.
// Attributes: sprite, keepAspect, borderScale, fill, amount, additive.
class Image : public Graphic {
 public:
  // The way in which the shown part grows. The two round ones start at the top.
  enum class Fill { kNone, kRight, kLeft, kUp, kDown, kClockwise, kAnticlockwise };

  Image() : Graphic(true) {}

  const Sprite& GetSprite() const { return sprite_; }
  // The empty sprite shows nothing.
  void SetSprite(Sprite sprite);
  void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }
  void SetNativeSize();
  void SetKeepsAspect(bool keeps) { Change(keeps_aspect_, keeps); }

  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { Change(fill_amount_, amount > 0 ? std::min(amount, 1.f) : 0); }
  void SetFill(Fill fill) { Change(fill_, fill); }

  // Presses fall through where the picture is less opaque than this.
  void SetAlphaHitThreshold(float alpha) { alpha_hit_threshold_ = alpha; }

  float PreferredWidth() const override { return sprite_ ? sprite_.Size().x : 0; }
  float PreferredHeight(float width) const override;
  bool IsSolidAt(Vec2 local) const override;
  void Draw(Painter& painter, const Affine& to_world, const Paint& paint) override;

 protected:
  void Load(const Attributes& attributes) override;

 private:
  bool KeepsShape() const { return sprite_ && keeps_aspect_ && !sprite_.Borders().Any(); }
  Rect PictureRect() const;
  void DrawWhole(Painter& painter, const Rect& rect, const Affine& to_world,
                 const Paint& paint) const;
  void DrawBar(Painter& painter, const Affine& to_world, const Paint& paint) const;
  void DrawSector(Painter& painter, const Affine& to_world, const Paint& paint) const;

  Sprite sprite_;
  // An image that has never had a picture is a block of colour, if it was given one.
  bool plain_ = true;
  bool keeps_aspect_ = true;
  bool additive_ = false;
  float border_scale_ = 1;
  Fill fill_ = Fill::kNone;
  float fill_amount_ = 1;
  float alpha_hit_threshold_ = 0;
};

}  // namespace doorstep
