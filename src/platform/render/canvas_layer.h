#pragma once

// Private to the platform.

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/recording.h"

namespace doorstep {

class Gpu;

// The canvases of the last frame shown, the HUD and any panel, drawn in their order on a layer of
// their own at the screen's size that is transparent wherever they draw nothing. Everything is
// drawn premultiplied with one blend mode, and laying pictures over one another so does not depend
// on how they are grouped: the layer put over the world looks as the canvases drawn over it one by
// one, but for rounding where translucent steps overlap. So a box in which the world changed under
// the HUD draws the world alone, and the layer is put over all such boxes in one call.
// Whether the steps of `frame` from `begin` on, drawn in order on a transparent layer that is then
// put over what lies under them, look as they do drawn over it one by one. They do but for rounding
// unless a piece drawn additive, or from a picture that adds light (a glow made into a picture), is
// overlapped by a later translucent one: where the sum of what
// lies under it and what it adds saturates, the layer has not yet added what lies under it and
// saturates later, or not at all, and what is laid over it then dims another brightness.
bool ComposesOnALayer(const Recording& frame, size_t begin);

// Where what the canvases' layer holds begins in `frame`: the first step over the world, or past
// the last that drifts if any comes after it, such as falling snow, which is drawn on the screen
// and moves in every frame.
size_t CanvasesBegin(const Recording& frame);

class CanvasLayer {
 public:
  explicit CanvasLayer(Gpu& gpu) : gpu_(gpu) {}
  ~CanvasLayer();
  CanvasLayer(const CanvasLayer&) = delete;
  CanvasLayer& operator=(const CanvasLayer&) = delete;

  // Whether it holds the canvases of the last frame shown, at this size.
  bool Holds(Vec2i screen_size) const { return holds_ && size_ == screen_size; }
  // Holds nothing from now on, as after a frame drawn some other way.
  void Forget() { holds_ = false; }
  // Makes the layer the renderer's target, at the screen's size, with `boxes` cleared to
  // transparent for the canvases to be drawn again there; all of it if it held nothing, and then
  // `boxes` is made the whole screen. False, the target left as it was, where the blending does not
  // compose so or no layer can be made.
  bool BeginDrawing(Vec2i screen_size, std::vector<Rect>& boxes);
  // Once the canvases are drawn in the boxes: it holds them from now on.
  void Drawn() { holds_ = true; }
  // Puts the layer over the target in each of the rects, which must not overlap, in one call.
  void PutOver(std::span<const std::vector<Rect>* const> rects) const;

 private:
  Gpu& gpu_;
  SDL_Texture* layer_ = nullptr;
  Vec2i size_{0, 0};
  bool holds_ = false;
};

}  // namespace doorstep
