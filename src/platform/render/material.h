#pragma once

#include "platform/render/painter.h"

namespace doorstep {

// A way of drawing an outlined picture so that it catches the eye: with a halo round it, and
// breathing, on unscaled time, between its plain self and a brighter or fainter one.
struct Material {
  // The light that turns the halo from the outline's ink to its colour.
  Color halo = kBlack;
  float halo_width = 0;  // World units.
  // The light added to the picture, and its opacity, at the bottom and at the top of a breath.
  Vec2 shine{0, 0};
  Vec2 opacity{1, 1};
  float period = 1.2f;

  void Draw(Painter& painter, const Sprite& sprite, const Affine& to_world, Paint paint) const;
};

}  // namespace doorstep
