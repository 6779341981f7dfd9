#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/render/view.h"

namespace doorstep {

class Batch;
class Gpu;
struct Recording;
struct KeptSteps;
struct PictureDrawn;

// How something is coloured.
struct Paint {
  Color color{1, 1, 1, 1};
  bool grey = false;
  // Adds light instead of covering what lies behind.
  bool additive = false;
};

// A corner of a triangle. `uv` runs from (0, 0) at a picture's bottom left to (1, 1).
struct Vertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

// What renderers draw with. Shapes are given in local coordinates (y up) with the transform that
// takes them to the world, and appear in the order of the calls. The painter skips what is out of
// sight, chooses each picture's resolution and joins calls into batches.
class Painter {
 public:
  // One that only `looks_ahead` draws nothing: it has the drawings it would show made ready on
  // another thread, the nearest to the middle of the view first. One given a `recording` keeps
  // what it draws there instead of drawing it.
  Painter(Gpu& gpu, const View& view, bool looks_ahead = false, Recording* recording = nullptr);
  ~Painter();

  const View& CurrentView() const { return view_; }
  // Where the world's origin falls, in pixels from the top left: always on whole pixels (or half
  // ones, on a screen of an odd size), so that a pan moves everything by whole pixels.
  Vec2 Origin() const { return world_to_pixels_.origin; }
  // Screen pixels per local unit: the resolution at which to prepare text.
  float PixelScale(const Affine& to_world) const;
  // Whether any of `local` is on the screen and inside the clip.
  bool IsVisible(const Rect& local, const Affine& to_world) const;

  // Draws the picture at its own size in world units, its pivot on the origin.
  void DrawSprite(const Sprite& sprite, const Affine& to_world, const Paint& paint = {});
  // Stretches the picture over `local`. One made from pixels that lands upright at its own
  // resolution is snapped to the screen's pixels, which keeps text sharp.
  void DrawSprite(const Sprite& sprite, const Rect& local, const Affine& to_world,
                  const Paint& paint = {});
  // Stretches the middle and keeps the borders, each picture unit of which takes `border_scale`
  // local units. Borders that do not fit shrink in proportion.
  void DrawSliced(const Sprite& sprite, const Rect& local, const Affine& to_world,
                  const Paint& paint = {}, float border_scale = 1);
  // Draws textured triangles, or flat ones with the empty sprite.
  void DrawTriangles(const Sprite& sprite, std::span<const Vertex> vertices,
                     std::span<const int> indices, const Affine& to_world, const Paint& paint = {});
  void FillRect(const Rect& local, const Affine& to_world, const Paint& paint);
  // A line with soft edges, `width` local units wide and never thinner than a pixel.
  void DrawLine(std::span<const Vec2> points, bool closed, float width, const Affine& to_world,
                const Paint& paint);

  // Draws what `draw` paints inside `world` (world units) as one picture, made at the screen's
  // pixels once and drawn again while it would come out the same: `from`, what `draw` draws from,
  // stands at `to_world` and has been sent no new raster, `key` names the same painting, and the
  // scale, the light and the camera's fraction of a pixel hold; the camera may pan. For something
  // of many layers that lies under what changes in every frame, such as a halo under a breathing
  // picture. Where no picture is made, as in the first frame it is asked for, while it changes in
  // every frame or on a screen with straight alpha, `draw` paints here as it is.
  void DrawFlattened(const Sprite& from, const Affine& to_world, uint64_t key, const Rect& world,
                     const std::function<void(Painter&)>& draw);

  // Passes all that has been drawn so far, inside the clip, through `filter`, which keeps its size:
  // a screen effect such as a blur. It works on the processor, so it is for special moments.
  void Filter(const std::function<void(Pixels&)>& filter);

  // Until the matching PopClip, draws only inside the upright box around `local`. Clips nest.
  void PushClip(const Rect& local, const Affine& to_world);
  void PopClip();

  // Multiplies everything drawn from now on: the day and night tint.
  void SetLight(Color light);

  // For one that records. Whether a renderer's kept steps were drawn as it would draw them now,
  // itself and its transform unchanged: the same view, clip, light and pictures.
  bool CanReuse(const KeptSteps& kept, uint64_t changes, uint32_t transform);
  // The pictures drawn from now on are noted, until TakeNotedPictures.
  void NotePictures();
  std::vector<PictureDrawn> TakeNotedPictures();
  // What a renderer that drew from nothing else just drew from.
  void FillContext(KeptSteps& kept, uint64_t changes, uint32_t transform,
                   std::vector<PictureDrawn> pictures);
  // Goes up whenever a picture was drawn from a stand-in, or not at all for want of one, until
  // the right one is made: what was drawn then will be drawn otherwise.
  uint64_t StopGaps();

  // For one that looks ahead. Whether what it is asked to draw from now on is for later, such as
  // what a panel holds switched off: it is made after everything in view.
  bool LooksAhead() const { return looks_ahead_; }
  void SetForLater(bool later) { for_later_ = later; }
  // Has the picture made ready, as if it were drawn `scale` screen pixels to a picture unit; lower
  // priorities go first. What may be shown without being drawn yet, such as a scene still loading.
  void Prepare(const Sprite& sprite, float scale, float priority);

 private:
  Gpu& gpu_;
  View view_;
  bool looks_ahead_;
  bool for_later_ = false;
  // Pixels count from the top left.
  Affine world_to_pixels_;
  std::unique_ptr<Batch> batch_;
};

}  // namespace doorstep
