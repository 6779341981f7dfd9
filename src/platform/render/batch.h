#pragma once

// Private to the platform.

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/painter.h"
#include "platform/render/recording.h"

namespace doorstep {

// Gathers triangles, in pixels from the top left, into as few draw calls as it can, since software
// OpenGL pays dearly for each change of texture. A shape joins the earliest call with its texture
// that nothing under the shape is drawn after; a coarse grid over the screen remembers which that
// is. One given a recording keeps the shapes there instead, and sends nothing.
class Batch {
 public:
  // Triangles of one texture, sent in one call.
  struct Call {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  // Calls kept back to be sent later, each with its clip (none for the whole screen) and the box
  // it was drawn for.
  struct Held {
    std::vector<Call> calls;
    std::vector<std::optional<SDL_Rect>> clips;
    std::vector<int> boxes;
  };

  Batch(Gpu& gpu, Vec2 screen_size, Recording* recording = nullptr);
  // One that keeps its calls back in `held`, as drawn for `box`, instead of sending them.
  Batch(Gpu& gpu, Vec2 screen_size, Held& held, int box);
  ~Batch();

  TextureCache& Textures() { return gpu_.Textures(); }
  void SetLight(Color light) { light_ = light; }
  Color Light() const { return light_; }
  SDL_Color Shade(Color color, bool additive) const;

  // Starts a shape, whose indices count from its first vertex. No raster means flat colour.
  void Begin(const Rect& bounds, const Raster* raster, bool opaque = false);
  void AddVertex(Vec2 pixel, Vec2 uv, SDL_Color color);
  void AddIndex(int index) {
    if (recording_) return recording_->indices.push_back(index);
    call_->indices.push_back(first_ + index);
  }
  // A convex polygon of consecutive vertices.
  void AddFan(int count);
  // Quads between vertices that were added row by row.
  void AddGrid(int columns, int rows);
  // Tells a recording that the shape just added paints these pixels opaque, if it is `opaque`
  // (the shape's colour): whole pixels inside them, and inside the clip, hide what is behind.
  void SetCover(const Rect& pixels, SDL_Color color);

  void Filter(const std::function<void(Pixels&)>& filter);

  const Rect& Clip() const { return clips_.back(); }
  // Sets the clip on the renderer again, as after its target was changed and changed back.
  void ReapplyClip() { ApplyClip(); }
  void PushClip(const Rect& pixels);
  void PopClip();

  // For drawing a recording: draws only inside `pixels` (whole pixels) from now on.
  void SetClip(const Rect& pixels);
  void AddRecorded(const Recording& recording, size_t step);
  // Moves what AddRecorded adds by whole pixels.
  void SetOffset(Vec2 offset) { offset_ = offset; }

  // Sends the calls kept back for boxes that do not overlap: each box's in its order, but those of
  // all the boxes with the same texture one after another, since software OpenGL takes in its
  // whole state anew at each change of texture, and the clip changes cheaply.
  static void Send(Gpu& gpu, Held& held);

 private:
  SDL_Rect ClipPixels() const;
  void ApplyClip();
  void BeginCall(const Rect& bounds, SDL_Texture* texture, bool opaque);
  void Flush();

  Gpu& gpu_;
  Recording* recording_;
  Held* held_ = nullptr;
  int box_ = 0;
  // The clip of the calls being gathered, while they are held: none for the whole screen; nothing
  // at all where everything is culled.
  std::optional<std::optional<SDL_Rect>> held_clip_ = std::optional<SDL_Rect>();
  Color light_;
  std::vector<Rect> clips_;
  std::vector<Call> calls_;
  Vec2i grid_size_;
  // For each square of the grid, the last call that touches it.
  std::vector<int> last_call_;

  Vec2 offset_{0, 0};
  // The shape being added.
  Call* call_ = nullptr;
  const Raster* raster_ = nullptr;
  int first_ = 0;
};

}  // namespace doorstep
