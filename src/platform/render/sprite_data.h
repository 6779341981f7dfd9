#pragma once

// Private to the platform: what a Sprite is a handle to.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace doorstep {

struct TexturePage;

// A picture at one resolution, in its place on a texture.
struct Raster {
  Vec2 ToTexture(Vec2 uv) const { return origin + uv * extent; }

  int width = 0;  // In pixels; it names the resolution.
  bool grey = false;
  TexturePage* page = nullptr;
  std::weak_ptr<TexturePage> page_alive;
  Vec2 origin{0, 0};
  Vec2 extent{0, 0};
  // A convex polygon around the ink, in uv: painting only that saves filling empty corners.
  std::vector<Vec2> hull;
  // A box in uv in which every pixel, and every one that filtering reaches, is opaque; or none.
  Rect opaque;
  // Whether some pixel's colour is more than its alpha: premultiplied, it adds light as well as
  // covering what lies under it, as a glow made into a picture does.
  bool adds_light = false;
};

// An SVG drawing at `width` pixels across. Safe on any thread.
Pixels RasteriseDrawing(std::string_view svg, int width);
// Reads the numbers of one attribute of a drawing's root tag, `tag`, into those given; those it
// does not find keep their values.
void ReadRootNumbers(std::string_view tag, std::string_view name,
                     std::initializer_list<float*> into);

struct SpriteData;

// A picture that something was drawn from, as its rasters stood then.
struct PictureDrawn {
  // Whether the picture is still there and has been sent no raster since.
  bool Unchanged() const;

  const SpriteData* sprite = nullptr;
  std::weak_ptr<const SpriteData> alive;
  uint64_t uploads = 0;

  bool operator==(const PictureDrawn& other) const {
    return sprite == other.sprite && uploads == other.uploads;
  }
};

struct SpriteData : std::enable_shared_from_this<SpriteData> {
  bool IsDrawing() const { return !svg.empty(); }
  // The drawing at `width` pixels across. Safe on any thread.
  Pixels Rasterise(int width) const;

  std::string path;
  std::string svg;
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  float pixels_per_unit = 100;
  Slice borders;
  // The picture itself, or for a drawing a coarse copy made at the first alpha test.
  Pixels pixels;

  std::vector<Raster> rasters;
  // The drawing turned by each step, each made when first asked for; none where it cannot turn.
  struct Turns {
    bool known = false;
    bool possible = false;
    std::vector<std::shared_ptr<SpriteData>> by_step;
  };
  Turns turns;
  // Goes up whenever a raster is sent for it: what it is drawn from may then be another.
  uint64_t uploads = 0;
  // The raster being made for it on another thread, if any: its job, width and greyness.
  uint64_t job = 0;
  int job_width = 0;
  bool job_grey = false;
};

inline bool PictureDrawn::Unchanged() const {
  return !alive.expired() && sprite->uploads == uploads;
}

}  // namespace doorstep
