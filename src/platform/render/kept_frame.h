#pragma once

// Private to the platform.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/partial_present.h"
#include "platform/render/pixels.h"
#include "platform/render/recording.h"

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
  // Draws what the recording changed and shows it. While the camera moves (`view_moved`) every
  // frame is drawn whole once one has been, without looking for what changed: all of it did.
  void Show(Vec2i screen_size, bool view_moved = false);
  // Whether the last Show drew anything.
  bool Changed() const { return changed_; }
  // Whether it drew anything that renderers never culled, such as canvases, drew otherwise.
  bool CanvasesChanged() const { return canvases_changed_; }
  size_t Shown() const { return shown_; }
  // Has the next Show draw everything and show it, as after the window was covered.
  void Invalidate() { whole_ = true; }
  // What the window shows; empty before the first frame.
  Pixels Read();

 private:
  void Draw(const Rect& box);
  // Counts the frame as shown, showing all of it first if `present`.
  void CountShown(bool present);
  // Draws the boxes on the texture that keeps the picture, and makes the window the target again.
  bool DrawOnPicture(const std::vector<Rect>& boxes);
  // Whether the window still holds the last frame once it has been shown, so that only what
  // changed need be copied to it.
  bool KeepsWhatWasShown();
  bool Hidden() const;

  Gpu& gpu_;
  Recording last_;
  Recording now_;
  SDL_Texture* picture_ = nullptr;
  Vec2i size_{0, 0};
  Vec2i picture_size_{0, 0};
  uint64_t page_changes_ = 0;
  bool whole_ = true;
  bool changed_ = true;
  bool canvases_changed_ = true;
  // Whether the last Show drew the whole screen.
  bool drew_whole_ = false;
  size_t shown_ = 0;
  bool keeps_known_ = false;
  bool keeps_ = false;
  // Where the window keeps what was shown: shows only the boxes drawn again.
  std::optional<PartialPresent> partial_;
  // What a box is drawn with, kept to save allocating it again: its steps, and the pixels that
  // some of them paint opaque.
  struct Cover {
    size_t step;
    Rect pixels;
  };
  std::vector<size_t> seen_;
  std::vector<Cover> covers_;
};

}  // namespace doorstep
