#pragma once

// Private to the platform.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/batch.h"
#include "platform/render/canvas_layer.h"
#include "platform/render/driver_cores.h"
#include "platform/render/partial_present.h"
#include "platform/render/pixels.h"
#include "platform/render/recording.h"
#include "platform/render/still_squares.h"

namespace doorstep {

class Gpu;

// The picture in the window, kept on a texture of its own at the screen's size, and the recording
// that drew it. Each frame is recorded first; only the pixels in which it differs from the last are
// drawn again, from the new recording, and a frame that differs nowhere is neither drawn nor shown.
class KeptFrame {
 public:
  explicit KeptFrame(Gpu& gpu) : gpu_(gpu) {}
  ~KeptFrame();
  KeptFrame(const KeptFrame&) = delete;
  KeptFrame& operator=(const KeptFrame&) = delete;

  // Empty, for the next frame to be recorded in.
  Recording& Next();
  // Draws what the recording changed and shows it. While the camera pans, the kept picture is moved
  // along and only the strip that came into view and what changed besides are drawn; while it
  // moves otherwise (`view_moved`), as in a zoom, every frame is drawn whole once one has been,
  // without looking for what changed: all of it did.
  void Show(Vec2i screen_size, bool view_moved = false);
  // Whether the last Show drew anything.
  bool Changed() const { return changed_; }
  // Whether it drew anything that renderers never culled, such as canvases, drew otherwise.
  bool CanvasesChanged() const { return canvases_changed_; }
  size_t Shown() const { return shown_; }
  // Of those, how many moved the picture along a pan rather than drew it whole.
  size_t MovedAlong() const { return moved_along_; }
  // Of those, how many put the layer under what drifts back where it was, rather than drew it.
  size_t Drifted() const { return drifted_; }
  // Of those, how many put the still layer back in the boxes that changed and drew only what lies
  // over it there.
  size_t OnStillLayer() const { return on_still_; }
  // Of those that moved the picture along or kept to the world's layer, how many put a panel's
  // body back from its own layer.
  size_t WithBodyKept() const { return with_body_kept_; }
  // Whether software OpenGL's threads share a few cores now, frames having been small a while.
  bool DriverHeld() const { return cores_.Held(); }
  DriverCores& Cores() { return cores_; }
  // Of those, how many put the canvases over what they drew from their own layer, rather than drew
  // them again.
  size_t WithCanvasesLaid() const { return with_canvases_laid_; }
  // Has the next Show draw everything and show it, as after the window was covered.
  void Invalidate() { whole_ = true; }
  bool Invalidated() const { return whole_; }
  // A frame known to look as the last, not recorded: nothing is drawn or shown.
  void ShowUnchanged();
  // Whether the recording begun by Next looks exactly as the last frame shown: to check that a
  // frame not recorded would have looked the same.
  bool NextSameAsLast(Vec2i screen_size);
  // What the window shows; empty before the first frame.
  Pixels Read();

 private:
  // Show, but for timing it.
  void DrawAndShow(Vec2i screen_size, bool view_moved);
  // The steps from `begin` to `end` that reach into the box, clearing it first if `clear`.
  // What is drawn stands moved by `offset` on the target.
  void Draw(const Rect& box, size_t begin, size_t end, bool clear = true, Vec2 offset = {0, 0});
  void Draw(const Rect& box) { Draw(box, 0, last_.steps.size()); }
  // A pan's frame: the world's layer moved along by `shift` and drawn again in `boxes`, which do
  // not overlap and leave out a panel's body (`cover`); what is drawn over the body drawn again on
  // its own layer in `over`, unless there is none; and the window drawn again in `shown`: the
  // world's layer with the canvases over it beside the body, and on the body its layer or, with
  // none, what is drawn from the body on.
  bool DrawPan(const std::vector<Rect>& boxes, const std::vector<Rect>* over,
               std::vector<Rect> shown, const Rect& cover, Vec2 shift);
  // A frame with the camera still in which pieces drift, such as falling snow: the picture under
  // them is kept apart, drawn again only where it changed, and put back where they were and are
  // before they are drawn over it. False, having done nothing, where this does not hold.
  bool ShowDrifting(Vec2i screen_size, bool whole, bool pans, bool view_moved);
  // Draws the boxes of the frame just recorded on the target, with the camera still: in each, the
  // still layer (`still_`) made to hold what lies under all that moved there, put back, and what
  // lies over it drawn. False, having done nothing, where there is no still layer.
  bool DrawOverStillLayer(const std::vector<Rect>& boxes);
  // The same for the steps before `end`.
  bool DrawOverStillLayer(const std::vector<Rect>& boxes, size_t end);
  // The same for boxes on whole squares that do not overlap.
  void DrawOverStillLayerApart(const std::vector<Rect>& boxes, size_t end);
  // The same, with the canvases put over from their layer if `laid`.
  void DrawOverStillLayerApart(const std::vector<Rect>& boxes, size_t end, bool laid);
  // Whether the box reaches where the canvases' layer waits to be drawn again.
  bool OnStaleCanvases(const Rect& box) const;
  // The boxes of the frame just recorded, each drawn whole.
  void DrawBoxes(const std::vector<Rect>& boxes);
  // The steps from `begin` to `end` in boxes that do not overlap, their calls sent together.
  void DrawApart(const std::vector<Rect>& boxes, size_t begin, size_t end, bool clear);
  // The same for boxes each with steps of its own.
  struct Part {
    Rect box;
    size_t begin;
    size_t end;
    bool clear;
  };
  void DrawParts(const std::vector<Part>& parts);
  // Shows the boxes of the window, gathered in at most `most`; false where it cannot show a part
  // alone.
  bool ShowPart(const std::vector<Rect>& boxes, Vec2i screen_size, size_t most);
  // Puts the layer back in each of the rects, in one call whatever their number; a layer that
  // wraps around its edges holds the screen's top left at `wrapped_at`.
  void PutBack(SDL_Texture* layer, std::span<const std::vector<Rect>* const> rects,
               Vec2 wrapped_at = {0, 0});
  // With the camera still, brings the canvases' layer up to date with the frame just recorded where
  // they changed (`canvas_changes_`), so that what is drawn from here on may put it over the world.
  void LayCanvases();
  // Whether the steps from `from` on are drawn on the canvases' layer, from `canvases_begin_` on,
  // and those before it drawn alone.
  bool CanvasesLaidFrom(size_t from) const {
    return canvases_laid_ && from <= canvases_begin_ && canvases_begin_ <= last_.steps.size();
  }
  // The parts of the boxes, which do not overlap, where the canvases' layer holds anything.
  std::vector<Rect> UnderCanvases(const std::vector<Rect>& boxes) const;
  // Drops the textures if the screen's size changed.
  void FitPictures();
  // Counts the frame as shown, showing all of it first if `present`.
  void CountShown(bool present);
  // Draws the boxes on the texture that keeps the picture, and makes the window the target again.
  bool DrawOnPicture(const std::vector<Rect>& boxes);
  // Makes a texture at the screen's size that keeps what is drawn on it, if there is none.
  bool MakePicture(SDL_Texture*& picture);
  // Whether the window still holds the last frame once it has been shown, so that only what
  // changed need be copied to it.
  bool KeepsWhatWasShown();
  bool Hidden() const;

  Gpu& gpu_;
  Recording last_;
  Recording now_;
  SDL_Texture* picture_ = nullptr;
  // While the camera pans, the world without the canvases over it; it wraps around its edges, and
  // the screen's top left stands on it here.
  SDL_Texture* world_ = nullptr;
  Vec2 world_at_{0, 0};
  // Whether `world_` holds the world of the last frame shown, but where a panel's body hid it
  // (on the screen).
  bool world_holds_last_ = false;
  Rect world_hidden_;
  // While the camera pans, what the canvases draw over a panel's body that hides the world, from
  // the body on, on a layer of its own at the screen's size; whether it holds that of the last
  // frame shown, and where the body stood.
  SDL_Texture* over_ = nullptr;
  bool over_holds_last_ = false;
  Rect over_cover_;
  // While pieces drift, the picture that they are drawn over.
  SDL_Texture* under_ = nullptr;
  // Whether `under_` holds what the last frame shown drew before what drifts.
  bool under_holds_last_ = false;
  // Frames in a row in which what drifts was drawn over `under_` made only where it was put back.
  int frames_drifting_ = 0;
  // With the camera still, in each square what lies under all that moved there, of the frames
  // since the camera stood; and what each square holds.
  SDL_Texture* still_ = nullptr;
  StillSquares still_squares_;
  // With the camera still, the canvases of the last frame shown; where they changed in the frame
  // being shown, and whether the layer holds them for it.
  CanvasLayer canvases_{gpu_};
  std::vector<Rect> canvas_changes_;
  bool canvases_laid_ = false;
  // The first step of the last frame shown that the layer holds.
  size_t canvases_begin_ = 0;
  // Where it may hold anything, in boxes that do not overlap.
  std::vector<Rect> canvas_reach_;
  // Where it does not hold them: what changed there was drawn with the rest as before.
  std::vector<Rect> canvas_stale_;
  // Whether the camera stands still in the frame just recorded.
  bool still_frame_ = false;
  int frames_since_pan_ = 0;
  Vec2i size_{0, 0};
  Vec2i picture_size_{0, 0};
  // What the textures had changed for every picture when the last frame was shown.
  uint64_t texture_changes_ = 0;
  bool whole_ = true;
  bool changed_ = true;
  bool canvases_changed_ = true;
  // Whether the last Show drew the whole screen.
  bool drew_whole_ = false;
  size_t shown_ = 0;
  size_t moved_along_ = 0;
  size_t drifted_ = 0;
  size_t on_still_ = 0;
  size_t with_body_kept_ = 0;
  size_t with_canvases_laid_ = 0;
  bool keeps_known_ = false;
  bool keeps_ = false;
  // Where the window keeps what was shown: shows only the boxes drawn again.
  std::optional<PartialPresent> partial_;
  DriverCores cores_;
  // What a box is drawn with, kept to save allocating it again: its steps, and the pixels that
  // some of them paint opaque.
  struct Cover {
    size_t step;
    Rect pixels;
  };
  // Where Draw keeps its calls back while boxes apart are drawn, and for which of them.
  Batch::Held held_;
  Batch::Held* holding_ = nullptr;
  int holding_box_ = 0;
  std::vector<size_t> seen_;
  std::vector<Cover> covers_;
};

}  // namespace doorstep
