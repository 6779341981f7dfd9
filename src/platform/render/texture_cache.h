#pragma once

// Private to the platform.

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <vector>

#include "platform/render/sprite_data.h"

namespace doorstep {

// A texture shared by many pictures, which stand on shelves from the top down.
struct TexturePage {
  // Text comes and goes quickly and is cheap to send again, so it keeps to pages of its own. A
  // large picture has a page to itself.
  enum class Kind { kDrawings, kPixels, kSingle };
  struct Shelf {
    int top;
    int height;
    int used;
  };

  ~TexturePage() { SDL_DestroyTexture(texture); }
  bool Reserve(SDL_Rect& place);
  size_t Bytes() const { return size_t{4} * width * height; }

  SDL_Texture* texture = nullptr;
  Kind kind = Kind::kSingle;
  int width = 0;
  int height = 0;
  std::vector<Shelf> shelves;
  uint64_t last_used = 0;
};

// Keeps pictures on textures at about the resolution they are shown at. Resolutions come in steps,
// one of which is exactly the canvas's. While the view zooms, a picture is drawn from the nearest
// step at hand and the right one is made on another thread, so zooming never waits. Over the memory
// budget, the pages unused for longest are dropped.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, SDL_BlendMode blend_mode);

  // With `exact`, every picture is made at the right resolution at once, as a capture needs.
  void BeginFrame(bool exact);
  // `scale` is screen pixels per picture unit. None if the picture cannot be drawn. The result
  // holds until the next call.
  const Raster* Get(SpriteData& sprite, float scale, bool grey);
  size_t Bytes() const;

 private:
  struct Job {
    std::shared_ptr<SpriteData> sprite;
    int width;
    bool grey;
    Pixels result;
  };

  int WidthFor(const SpriteData& sprite, float scale) const;
  const Raster* Upload(SpriteData& sprite, const Pixels& pixels, int width, bool grey);
  std::shared_ptr<TexturePage> FindRoom(TexturePage::Kind kind, SDL_Rect& place);
  void Sharpen();
  void Evict();

  SDL_Renderer* renderer_;
  SDL_BlendMode blend_mode_;
  std::vector<std::shared_ptr<TexturePage>> pages_;
  uint64_t frame_ = 0;
  bool exact_ = false;
  float canvas_scale_ = 1;

  std::vector<Job> waiting_;
  std::future<std::vector<Job>> running_;
  std::deque<Job> finished_;
};

}  // namespace doorstep
