#pragma once

// Private to the platform.

#include <SDL.h>
#include <optional>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/pixels.h"
#include "platform/render/sprite_data.h"

namespace doorstep {

struct TexturePage;

// What a painter drew, kept instead of sent: shapes in pixels from the top left, each with the clip
// it was drawn in, and the filters between them, in order. A frame recorded so can be compared with
// the last, step by step, and drawn only where it differs.
struct Recording {
  enum class Kind : uint8_t { kShape, kFilter };
  struct Step {
    Kind kind = Kind::kShape;
    bool opaque = false;
    SDL_Texture* texture = nullptr;
    // Where the texture's pictures are kept; none for flat colour.
    TexturePage* page = nullptr;
    // Whole pixels, from the top left.
    Rect clip;
    // For a shape, the pixels that it may touch, inside its clip; for a filter, its clip.
    Rect touched;
    // Whole pixels that the shape paints opaque, hiding whatever was drawn there before it; or
    // none.
    Rect cover;
    uint32_t first_vertex = 0;
    uint32_t first_index = 0;
    // For a filter, its place in `filters`.
    uint32_t filter = 0;
    // The same for two steps that draw the same pixels the same way; kept only for those from
    // `world_end` on.
    uint64_t hash = 0;
    // The same for two steps that draw the same way at the same place in the world: their pixels
    // less `origin`, exactly. A step that keeps it while the camera pans draws what it drew before,
    // moved by whole pixels.
    uint64_t key = 0;
    // Drawn by a renderer that is never culled, such as a canvas.
    bool unculled = false;
    // Whether `touched` and `key` are known: a renderer's kept steps are measured once.
    bool measured = false;
    // Drawn by a renderer whose pieces move in every frame, such as falling snow.
    bool drifts = false;
    // Drawn from a picture some of whose pixels add light as well as cover (Raster::adds_light).
    bool adds_light = false;
  };

  void Clear();
  // Starts a step; what is added next belongs to it.
  void Begin(Kind kind, const Rect& clip, SDL_Texture* texture, bool opaque,
             TexturePage* page = nullptr);
  // Measures and hashes every step not yet measured: call once when the frame has been recorded.
  void Finish();
  // Measures the steps from `first` on, which a renderer drew: those it keeps then need not be
  // measured in every frame that adds them. The origin and the size must be set.
  void Measure(size_t first);
  std::span<const SDL_Vertex> Vertices(size_t step) const;
  // Counted from the step's first vertex.
  std::span<const int> Indices(size_t step) const;
  bool HasFilters() const { return !filters.empty(); }

  // The same for two frames whose renderers that are never culled drew the same steps.
  uint64_t unculled_hash = 0;
  // The steps before the first that a renderer never culled drew: the world, under the canvases.
  size_t world_end = 0;
  // What the screen is cleared to first.
  SDL_Color background{0, 0, 0, 255};
  // The screen's size, and where the world's origin falls on it, in pixels from the top left. The
  // camera stands on whole pixels, so a pan moves the origin, and all the world, by whole pixels.
  Vec2 size{0, 0};
  Vec2 origin{0, 0};
  float pixels_per_unit = 0;
  std::vector<Step> steps;
  // Each step's `touched` inside its clip, packed together, from Finish on: what is looked over
  // once for each box drawn.
  std::vector<Rect> reaches;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<std::function<void(Pixels&)>> filters;
};

// What one renderer recorded, kept to be added again to later recordings while nothing it draws
// from has changed: the steps from `first` on, which hold no filter.
struct KeptSteps {
  // All that the steps were drawn from, outside the renderer itself, but the pictures.
  struct Context {
    Vec2 origin{0, 0};
    float pixels_per_unit = 0;
    Vec2 size{0, 0};
    Rect clip;
    Color light{1, 1, 1, 1};
    uint64_t textures = 0;
    uint64_t changes = 0;
    uint32_t transform = 0;

    bool operator==(const Context&) const = default;
  };

  // Whether the steps from `first` on can be kept: none is a filter.
  static bool CanKeep(const Recording& recording, size_t first);
  void Keep(const Recording& recording, size_t first);
  void AddTo(Recording& recording) const;
  // Whether the steps from `first` on are exactly these.
  bool SameAs(const Recording& recording, size_t first) const;

  bool held = false;
  Context context;
  // Each once.
  std::vector<PictureDrawn> pictures;
  std::vector<Recording::Step> steps;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// How far the world moved on the screen from `last` to `now`, in whole pixels from the top left, if
// the camera only panned; else nothing.
Vec2 Shift(const Recording& last, const Recording& now);

// Whole pixels, from the top left, in which `now` may look different from `last` moved by
// Shift(last, now): those of every step that only one of them has, or that is drawn in another
// order, unless a step that both have covers it later in both; and the strip that a pan brought
// into view. What follows the camera, such as a canvas, is not the same once the world has moved
// under it. Several boxes, so that things far apart do not make all between them count; nothing if
// the two look the same. With `world_only`, only the steps of the world are looked at.
// With `without_drifting`, the steps that drift are left out of both.
std::vector<Rect> Differences(const Recording& last, const Recording& now, Vec2 screen_size,
                              bool world_only = false, bool without_drifting = false);
// The same for the steps before `last_end` of the last frame and `now_end` of this one.
std::vector<Rect> DifferencesBefore(const Recording& last, size_t last_end, const Recording& now,
                                    size_t now_end, Vec2 screen_size);

// The same for the steps over the world, from each frame's `world_end` on, as they stand on the
// screen: a pan that moves the world under the canvases changes none of them.
std::vector<Rect> CanvasDifferences(const Recording& last, const Recording& now, Vec2 screen_size);
// The same for the steps from `last_begin` of the last frame and `now_begin` of this one on.
std::vector<Rect> CanvasDifferences(const Recording& last, size_t last_begin, const Recording& now,
                                    size_t now_begin, Vec2 screen_size);

// A few boxes that hold all of `pixels` (whole pixels from the top left), gathered on the same grid
// as the differences; at most `most` of them.
std::vector<Rect> BoxesAround(std::span<const Rect> pixels, Vec2 screen_size, size_t most);

// Whether the canvases paint most of the screen opaque, as a panel over the world does, leaving
// strips of it at the edges: what is left of the world to see is little of the picture.
bool CoversTheWorld(const Recording& recording);

// Rects that hold exactly the marked squares of a grid `count` squares across, each `square`
// pixels, whose first stands `low` squares from the origin: runs along each row, joined with the
// run just above where they match; each cut to `clip` if given.
std::vector<Rect> RunsOf(const std::vector<bool>& marked, Vec2i count, float square,
                         Vec2 low = {0, 0}, std::optional<Rect> clip = std::nullopt);

}  // namespace doorstep
