#pragma once

// Private to the kept frame: what its files share, the boxes that it draws and shows in.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/recording.h"

namespace doorstep {

// Boxes that cover more than this share of the screen are drawn and shown as the whole of it:
// each box is a pass over the frame's steps, and showing a window whole costs less than copying
// most of it box by box.
constexpr float kMostInBoxes = 0.5f;
// What a frame drew over drifting pieces is shown in at most so many boxes: each is a round trip to
// the display, which costs more than copying the pixels between them, but flakes all over the
// screen gathered in fewer would cover over half of it.
constexpr size_t kMostCopiesShown = 4;
// The same for any other frame, whose boxes are a few figures about the screen: two copies cost
// less than four, 0.6 – 1.6 % of a core in Sunset Bay and Winter Valley.
constexpr size_t kMostCopiesShownOfFigures = 2;

// A frame with the camera still whose boxes cover at most this share of the screen is small: the
// driver's threads may share a few cores for it (`DriverCores`). A panel that opens is larger.
constexpr float kMostInSmallFrame = 0.25f;

inline float Area(const std::vector<Rect>& boxes) {
  float sum = 0;
  for (const Rect& box : boxes) sum += box.Area();
  return sum;
}

// Whether no two of the boxes overlap.
inline bool Apart(const std::vector<Rect>& boxes) {
  for (size_t a = 0; a < boxes.size(); ++a) {
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      if (boxes[a].Overlaps(boxes[b])) return false;
    }
  }
  return true;
}

// The parts of `box` outside `hole`: at most four, above, below and beside it.
inline std::vector<Rect> Outside(const Rect& box, const Rect& hole) {
  const Rect cut = box.Intersection(hole);
  if (cut.Empty()) return {box};
  std::vector<Rect> parts;
  auto add = [&](const Rect& part) {
    if (!part.Empty()) parts.push_back(part);
  };
  add({box.min, {box.max.x, cut.min.y}});
  add({{box.min.x, cut.max.y}, box.max});
  add({{box.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
  add({{cut.max.x, cut.min.y}, {box.max.x, cut.max.y}});
  return parts;
}

// The same pixels as `boxes`, in boxes that do not overlap: each takes only what those before it
// left, so that none is drawn or laid over another twice, and no join grows past what they hold.
inline std::vector<Rect> Disjoint(const std::vector<Rect>& boxes) {
  std::vector<Rect> apart;
  std::vector<Rect> left;
  std::vector<Rect> next;
  for (const Rect& box : boxes) {
    left = {box};
    for (const Rect& taken : apart) {
      next.clear();
      for (const Rect& piece : left) {
        for (const Rect& part : Outside(piece, taken)) next.push_back(part);
      }
      std::swap(left, next);
    }
    apart.insert(apart.end(), left.begin(), left.end());
  }
  return apart;
}

// Joins rects wherever the join holds no more pixels than the two apart and `pixels_a_rect`, and
// `allowed` lets it: each rect the driver lays costs it about as much as so many pixels beyond its
// own, so many small rects close together, such as where the flakes of falling snow were and are,
// are laid more cheaply as fewer larger ones. A rect joins only those that begin at most `reach`
// past its right edge; the rects come back in the order of their left edges.
template <class Allowed>
void JoinWhereCheaper(std::vector<Rect>& rects, float pixels_a_rect, float reach, Allowed allowed) {
  std::vector<bool> gone;
  for (bool joined = true; joined;) {
    joined = false;
    std::ranges::sort(rects, {}, [](const Rect& rect) { return rect.min.x; });
    gone.assign(rects.size(), false);
    for (size_t a = 0; a < rects.size(); ++a) {
      if (gone[a]) continue;
      for (size_t b = a + 1; b < rects.size() && rects[b].min.x <= rects[a].max.x + reach; ++b) {
        if (gone[b]) continue;
        const Rect both = rects[a].Union(rects[b]);
        if (both.Area() > rects[a].Area() + rects[b].Area() + pixels_a_rect || !allowed(both)) {
          continue;
        }
        rects[a] = both;
        gone[b] = true;
        joined = true;
      }
    }
    size_t kept = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
      if (!gone[i]) rects[kept++] = rects[i];
    }
    rects.resize(kept);
  }
}

// The largest part of the screen that a canvas paints opaque in one step, such as a panel's body,
// if it is large enough to be worth keeping: there the world and whatever is drawn before it lie
// wholly hidden, and what is drawn from it on looks the same whatever lay under it.
Rect LargestCover(const Recording& frame, Vec2 screen_size);

// The parts of `box` (on the screen) as they stand on a picture of `size` that holds the screen's
// top left at `at` and wraps around at its edges, each with what takes it there: at most four.
template <class Visit>
void OnWrapped(const Rect& box, Vec2 at, Vec2 size, Visit visit) {
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) {
      const Vec2 offset(x ? at.x - size.x : at.x, y ? at.y - size.y : at.y);
      const Rect part = box.Intersection({-offset, size - offset});
      if (!part.Empty()) visit(part, offset);
    }
  }
}

}  // namespace doorstep
