#pragma once

// Private to the platform.

#include <SDL.h>

#include <vector>

#include "platform/base/math.h"

namespace doorstep {

// Rects of a picture at the screen's size laid on what is being drawn, each where it stands on the
// screen, all in one call of the driver's.
class LayerQuads {
 public:
  explicit LayerQuads(Vec2 picture_size) : size_(picture_size) {}

  // `rect` on the screen, taken from where it stands on the picture moved by `offset`.
  void Add(const Rect& rect, Vec2 offset = {0, 0});
  // Lays `picture` in every rect added, with its own blend mode.
  void Draw(SDL_Renderer* renderer, SDL_Texture* picture) const;

 private:
  Vec2 size_;
  std::vector<SDL_Vertex> corners_;
  std::vector<int> indices_;
};

}  // namespace doorstep
