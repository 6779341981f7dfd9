#include "platform/render/batch.h"

namespace doorstep {

Batch::Batch(Gpu& gpu, Vec2 screen_size) : gpu_(gpu), clips_{Rect{{0, 0}, screen_size}} {}

Batch::~Batch() {
  Flush();
  SDL_RenderSetClipRect(gpu_.SdlRenderer(), nullptr);
}

SDL_Color Batch::Shade(Color color, bool additive) const {
  auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
  color = color * light_;
  if (gpu_.Premultiplied()) {
    const float alpha = Clamp01(color.a);
    // Premultiplied colour that covers nothing is added light.
    color = (color * alpha).WithAlpha(additive ? 0 : alpha);
  }
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batch::Begin(const Raster* raster, bool opaque) {
  SDL_Texture* texture = raster ? raster->page->texture : nullptr;
  if (texture != texture_ || opaque != opaque_) Flush();
  raster_ = raster;
  texture_ = texture;
  opaque_ = opaque;
  first_ = static_cast<int>(vertices_.size());
}

void Batch::AddVertex(Vec2 pixel, Vec2 uv, SDL_Color color) {
  if (raster_) uv = raster_->ToTexture({Clamp01(uv.x), Clamp01(uv.y)});
  vertices_.push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
}

void Batch::AddFan(int count) {
  for (int i = 2; i < count; ++i) {
    for (int index : {0, i - 1, i}) AddIndex(index);
  }
}

void Batch::AddGrid(int columns, int rows) {
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int corner = row * columns + column;
      for (int step : {0, 1, columns + 1, 0, columns + 1, columns}) AddIndex(corner + step);
    }
  }
}

void Batch::PushClip(const Rect& pixels) {
  clips_.push_back(Clip().Intersection({glm::round(pixels.min), glm::round(pixels.max)}));
  ApplyClip();
}

void Batch::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

void Batch::ApplyClip() {
  Flush();
  if (Clip().Empty()) return;  // Everything is culled.
  const Vec2i corner(Clip().min);
  const Vec2i size(Clip().Size());
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(gpu_.SdlRenderer(), clips_.size() > 1 ? &rect : nullptr);
}

void Batch::Flush() {
  if (!indices_.empty()) {
    SDL_Renderer* renderer = gpu_.SdlRenderer();
    SDL_SetRenderDrawBlendMode(renderer, opaque_ ? SDL_BLENDMODE_NONE : gpu_.BlendMode());
    SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace doorstep
