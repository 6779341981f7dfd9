#pragma once

// Private to the platform.

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/rasteriser.h"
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

  ~TexturePage() {
    if (texture) SDL_DestroyTexture(texture);
  }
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
// step at hand and the right one is made on another thread, so zooming never waits. Drawings about
// to be shown (just outside the view, or in a panel or scene not yet drawn) are made ahead on those
// threads too; one needed before it is ready is made at once. Over the memory budget, the pages
// unused for longest are dropped.
class TextureCache {
 public:
  // How the drawings were made, for tests and benchmarks.
  struct Counts {
    size_t made_ahead = 0;
    // In the frame, with nothing ready.
    size_t made_at_once = 0;
    // Asked for ahead but still on their way.
    size_t on_their_way = 0;
  };
  // Drawings asked for ahead that may be on their way at once; the rest wait for a later frame.
  static constexpr size_t kMostAhead = 64;

  TextureCache(SDL_Renderer* renderer, SDL_BlendMode blend_mode);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // With `exact`, every picture is made at the right resolution at once, as a capture needs.
  void BeginFrame(bool exact);
  // `scale` is screen pixels per picture unit. None if the picture cannot be drawn. The result
  // holds until the next call.
  const Raster* Get(SpriteData& sprite, float scale, bool grey);
  // Makes the drawing ready on another thread if it has no raster yet. Lower priorities go first.
  void Prepare(SpriteData& sprite, float scale, bool grey, float priority);
  size_t Bytes() const;
  Counts GetCounts() const;
  // Goes up whenever a page is made or dropped: a texture that a frame drew from may then be
  // another with the same handle.
  uint64_t PageChanges() const { return page_changes_; }
  // Goes up whenever Get might answer otherwise than before for a picture already drawn: a page
  // made or dropped, a raster sent, another resolution or exactness asked for.
  uint64_t Changes() const { return page_changes_ + uploads_ + settings_changes_; }
  // The same for every picture: a page dropped, another resolution or exactness asked for. A raster
  // sent changes the answer only for its own picture (`SpriteData::uploads`), and a page made for
  // it for none, since nothing is drawn over a raster where it stands.
  uint64_t ChangesForEvery() const { return page_drops_ + settings_changes_; }
  // From now on each picture that Get is asked for is noted with its uploads, until TakeNoted.
  void StartNoting();
  std::vector<PictureDrawn> TakeNoted();
  // Goes up whenever Get answers with none or with a raster of another resolution than it wants,
  // which it answers otherwise once the right one is made.
  uint64_t StopGaps() const { return stop_gaps_; }
  // Keeps the page from being dropped as unused, as Get does: for what is drawn again from a
  // recording without asking.
  void Touch(TexturePage& page) { page.last_used = frame_; }

 private:
  struct Job {
    std::weak_ptr<SpriteData> sprite;
    int width;
    bool grey;
    Pixels result;
  };

  int WidthFor(const SpriteData& sprite, float scale) const;
  const Raster* Choose(SpriteData& sprite, float scale, bool grey);
  const Raster* Upload(SpriteData& sprite, const Pixels& pixels, int width, bool grey);
  std::shared_ptr<TexturePage> FindRoom(TexturePage::Kind kind, SDL_Rect& place,
                                        std::string_view family);
  std::shared_ptr<TexturePage> MakePage(TexturePage::Kind kind, SDL_Rect& place);
  const Raster* TakeAhead(SpriteData& sprite, int width, bool grey);
  void Send(SpriteData& sprite, int width, bool grey, float priority);
  void Sharpen();
  void Evict();

  SDL_Renderer* renderer_;
  SDL_BlendMode blend_mode_;
  std::vector<std::shared_ptr<TexturePage>> pages_;
  // For each folder of pictures, the page that its last picture went onto.
  std::map<std::string, std::weak_ptr<TexturePage>, std::less<>> family_pages_;
  // The texture of the last page of text dropped, for the next.
  SDL_Texture* spare_text_page_ = nullptr;
  uint64_t frame_ = 0;
  uint64_t page_changes_ = 0;
  uint64_t page_drops_ = 0;
  uint64_t uploads_ = 0;
  uint64_t settings_changes_ = 0;
  uint64_t stop_gaps_ = 0;
  bool noting_ = false;
  std::vector<PictureDrawn> noted_;
  bool exact_ = false;
  float canvas_scale_ = 1;

  Rasteriser rasteriser_;
  // By job id.
  std::unordered_map<uint64_t, Job> out_;
  std::deque<uint64_t> finished_;
  Counts counts_;
};

}  // namespace doorstep
