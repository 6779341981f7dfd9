#include "platform/render/material.h"

#include "platform/base/clock.h"

namespace doorstep {
namespace {

constexpr int kHaloCopies = 16;

void DrawRing(Painter& painter, const Sprite& sprite, const Affine& to_world, float radius,
              const Paint& paint) {
  for (int i = 0; i < kHaloCopies; ++i) {
    const float angle = Radians(360.f * static_cast<float>(i) / kHaloCopies);
    Affine shifted = to_world;
    shifted.origin += radius * Vec2(std::cos(angle), std::sin(angle));
    painter.DrawSprite(sprite, shifted, paint);
  }
}

}  // namespace

void Material::Draw(Painter& painter, const Sprite& sprite, const Affine& to_world,
                    Paint paint) const {
  const auto phase = static_cast<float>(std::fmod(Clock::UnscaledNow() / period, 1));
  const float breath = (1 - std::cos(Radians(360 * phase))) / 2;

  // There are no shaders to make a silhouette, so tinted copies are lit until they saturate.
  // The halo stays the same as the picture breathes, so it is made into a picture of its own once
  // rather than drawn in its 32 layers in every frame.
  if (halo_width > 0) {
    const Rect bounds = to_world.Bounds(sprite.Bounds());
    painter.DrawFlattened(sprite, to_world, reinterpret_cast<uintptr_t>(this),
                          {bounds.min - halo_width, bounds.max + halo_width}, [&](Painter& onto) {
                            DrawRing(onto, sprite, to_world, halo_width, {.color = halo});
                            DrawRing(onto, sprite, to_world, halo_width,
                                     {.color = halo, .additive = true});
                          });
  }
  paint.color.a *= Lerp(opacity.x, opacity.y, breath);
  painter.DrawSprite(sprite, to_world, paint);
  painter.DrawSprite(sprite, to_world,
                     {.color = kWhite.WithAlpha(Lerp(shine.x, shine.y, breath)), .additive = true});
}

}  // namespace doorstep
