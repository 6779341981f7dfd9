#pragma once

// Private to the platform.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/recording.h"

namespace doorstep {

// What the still layer holds in each square of the screen: the steps of a frame that reach into the
// square, from the first, drawn over the background. A square is known by those steps' keys, so
// that it holds as long as a frame begins with the same ones there, wherever they stand in the
// frame's order; and each square may hold more or fewer than another, so that what moves late in
// the order, such as a figure on the HUD, has all that lies under it kept.
class StillSquares {
 public:
  static constexpr float kSquare = 16;

  // How a box is to be drawn over the layer: the layer made to hold the steps before `cut` in the
  // whole box, then put back, and the steps from `cut` on drawn over it.
  struct Plan {
    Rect box;
    size_t cut = 0;
    // Where the layer is drawn anew from the first step, and where only the steps from `from` on
    // are added to what it holds.
    std::vector<Rect> anew;
    struct Added {
      Rect pixels;
      size_t from;
    };
    std::vector<Added> added;
    float area_anew = 0;

    // What each square of the box holds once the plan is drawn.
    struct Held {
      size_t square;
      int count;
      uint64_t hash;
    };
    std::vector<Held> held;
  };

  // Nothing held anywhere, on a screen of this size.
  void Forget(Vec2i screen_size);
  // The box on whole squares.
  Rect OnSquares(const Rect& box) const;
  // How to draw `box` (on whole squares) with the steps of `now` before `end`, in the frame counted
  // `frame`: it is cut at the first step there in which it differs from `last`, leaving out what
  // drifts, or in which it differed in the second before, so that the layer holds what stands
  // still and what moves, even now and then, is drawn over it.
  Plan PlanBox(const Rect& box, const Recording& now, size_t end, const Recording& last,
               uint64_t frame);
  // Once the plan's drawing is on the layer.
  void Keep(const Plan& plan);

 private:
  struct Known {
    // How many of the steps that reach into the square it holds; -1 for none known.
    int count = -1;
    uint64_t hash = 0;
    // The first of those steps in which the square last changed, counted as they stand there, and
    // the frame in which it did.
    size_t moved_from = SIZE_MAX;
    uint64_t moved_in = 0;
  };
  // For so many frames, a second, a square is cut where it last changed even if it did not.
  static constexpr uint64_t kFramesSteady = 60;

  // The steps of a frame that reach into each square of a box, in order.
  class BySquare {
   public:
    void Gather(const Recording& frame, size_t stop, bool without_drifting, const Rect& box,
                Vec2i low, Vec2i count);
    std::span<const size_t> operator[](size_t square) const {
      return std::span(steps_).subspan(starts_[square], starts_[square + 1] - starts_[square]);
    }

   private:
    // A step that reaches into the box, and the squares of the box it reaches, from `from` up to
    // `to`.
    struct Reaching {
      size_t step;
      Vec2i from;
      Vec2i to;
    };
    std::vector<Reaching> reaching_;
    std::vector<ptrdiff_t> corners_;
    std::vector<size_t> starts_;
    std::vector<size_t> filled_;
    std::vector<size_t> steps_;
  };

  Vec2i squares_{0, 0};
  Vec2 screen_{0, 0};
  std::vector<Known> known_;
  BySquare in_now_;
  BySquare in_last_;
};

}  // namespace doorstep
