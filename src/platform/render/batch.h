#pragma once

// Private to the platform.

#include <SDL.h>

#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/painter.h"

namespace doorstep {

// Gathers triangles, in pixels from the top left, and hands them to SDL whenever the texture, the
// blending or the clip changes.
class Batch {
 public:
  Batch(Gpu& gpu, Vec2 screen_size);
  ~Batch();

  TextureCache& Textures() { return gpu_.Textures(); }
  void SetLight(Color light) { light_ = light; }
  SDL_Color Shade(Color color, bool additive) const;

  // Starts a shape, whose indices count from its first vertex. No raster means flat colour.
  void Begin(const Raster* raster, bool opaque = false);
  void AddVertex(Vec2 pixel, Vec2 uv, SDL_Color color);
  void AddIndex(int index) { indices_.push_back(first_ + index); }
  // A convex polygon of consecutive vertices.
  void AddFan(int count);
  // Quads between vertices that were added row by row.
  void AddGrid(int columns, int rows);

  const Rect& Clip() const { return clips_.back(); }
  void PushClip(const Rect& pixels);
  void PopClip();

 private:
  void ApplyClip();
  void Flush();

  Gpu& gpu_;
  Color light_;
  std::vector<Rect> clips_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  const Raster* raster_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool opaque_ = false;
  int first_ = 0;
};

}  // namespace doorstep
