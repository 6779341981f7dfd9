#include "platform/render/canvas_layer.h"

#include <algorithm>

#include "platform/render/driver_texture.h"
#include "platform/render/gpu.h"
#include "platform/render/layer_quads.h"

namespace doorstep {
namespace {

SDL_Rect ToSdl(const Rect& pixels) {
  const Vec2i corner(pixels.min);
  const Vec2i size(pixels.Size());
  return {corner.x, corner.y, size.x, size.y};
}

// Whether any piece of the step adds its colour: drawn with no alpha of its own.
bool Additive(const Recording& frame, size_t step) {
  return std::ranges::any_of(frame.Vertices(step), [](const SDL_Vertex& corner) {
    return corner.color.a == 0 && (corner.color.r | corner.color.g | corner.color.b) != 0;
  });
}

}  // namespace

bool ComposesOnALayer(const Recording& frame, size_t begin) {
  std::vector<Rect> added;
  for (size_t i = begin; i < frame.steps.size(); ++i) {
    const Recording::Step& step = frame.steps[i];
    if (step.kind != Recording::Kind::kShape) return false;
    const Rect reach = frame.reaches.size() == frame.steps.size()
                           ? frame.reaches[i]
                           : step.touched.Intersection(step.clip);
    if (reach.Empty()) continue;
    // What paints opaque hides a saturated sum as well as one that is not.
    if (!step.opaque &&
        std::ranges::any_of(added, [&](const Rect& each) { return each.Overlaps(reach); })) {
      return false;
    }
    if (step.adds_light || Additive(frame, i)) added.push_back(reach);
  }
  return true;
}

size_t CanvasesBegin(const Recording& frame) {
  for (size_t i = frame.steps.size(); i-- > frame.world_end;) {
    if (frame.steps[i].drifts) return i + 1;
  }
  return frame.world_end;
}

CanvasLayer::~CanvasLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
}

bool CanvasLayer::BeginDrawing(Vec2i screen_size, std::vector<Rect>& boxes) {
  // Straight alpha laid over straight alpha is not the same as each step laid on alone.
  if (!gpu_.Premultiplied()) return false;
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  if (layer_ && size_ != screen_size) {
    SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    holds_ = false;
  }
  if (!layer_) {
    layer_ = MakeDriverTexture(renderer, SDL_TEXTUREACCESS_TARGET, screen_size.x, screen_size.y);
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_, gpu_.BlendMode());
    SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    size_ = screen_size;
    holds_ = false;
  }
  if (SDL_SetRenderTarget(renderer, layer_) != 0) return false;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  if (!holds_) {
    boxes = {Rect{{0, 0}, Vec2(screen_size)}};
    SDL_RenderClear(renderer);
    return true;
  }
  std::vector<SDL_Rect> cleared;
  cleared.reserve(boxes.size());
  for (const Rect& box : boxes) cleared.push_back(ToSdl(box));
  if (!cleared.empty()) {
    SDL_RenderFillRects(renderer, cleared.data(), static_cast<int>(cleared.size()));
  }
  // Until the canvases are drawn again in the boxes, it holds neither frame's.
  holds_ = false;
  return true;
}

void CanvasLayer::PutOver(std::span<const std::vector<Rect>* const> rects) const {
  LayerQuads quads{Vec2(size_)};
  for (const std::vector<Rect>* each : rects) {
    for (const Rect& rect : *each) quads.Add(rect);
  }
  quads.Draw(gpu_.SdlRenderer(), layer_);
}

}  // namespace doorstep
