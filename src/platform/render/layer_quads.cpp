/*
 * Gathers rects as quads of four corners and six indices, then lays them all in one geometry call.
 */
#include "platform/render/layer_quads.h"

namespace doorstep {

void LayerQuads::Add(const Rect& rect, Vec2 offset) {
  // Taken before the corners go in, so a second rect's indices start at 4.
  const int at = static_cast<int>(corners_.size());
  for (const Vec2 corner :
       {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
    // On a picture 800 wide, x 100 moved by 300 reads at 0.5.
    const Vec2 uv = (corner + offset) / size_;
    corners_.push_back({{corner.x, corner.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
  }
  for (const int index : {0, 1, 2, 2, 3, 0}) indices_.push_back(at + index);
}

void LayerQuads::Draw(SDL_Renderer* renderer, SDL_Texture* picture) const {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer, picture, corners_.data(), static_cast<int>(corners_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace doorstep
