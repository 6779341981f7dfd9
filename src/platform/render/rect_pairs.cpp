#include "platform/render/rect_pairs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace doorstep {
namespace {

bool Inside(const SDL_FPoint& at, const Rect& bounds) {
  return at.x >= bounds.min.x && at.y >= bounds.min.y && at.x <= bounds.max.x &&
         at.y <= bounds.max.y;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// An upright rect made of the six corners of two triangles: its four corners, low and high in x and
// y, with a texture laid on it without turning or stretching one way more than the other.
struct UprightRect {
  Vec2 low;
  Vec2 high;
  // The texture at the low corner, and how far it moves across the whole width and height.
  Vec2 uv;
  Vec2 uv_across;
  Vec2 uv_down;
  SDL_Color color;
};

std::optional<UprightRect> AsUprightRect(const std::vector<SDL_Vertex>& vertices,
                                         std::span<const int, 6> corners) {
  const SDL_Vertex& first = vertices[static_cast<size_t>(corners[0])];
  Vec2 low(first.position.x, first.position.y);
  Vec2 high = low;
  for (int index : corners) {
    const SDL_FPoint at = vertices[static_cast<size_t>(index)].position;
    low = glm::min(low, Vec2(at.x, at.y));
    high = glm::max(high, Vec2(at.x, at.y));
  }
  if (low.x == high.x || low.y == high.y) return std::nullopt;
  // Each corner stands on one of the four, and each of the four is met.
  std::array<const SDL_Vertex*, 4> at_corner{};
  for (int index : corners) {
    const SDL_Vertex& corner = vertices[static_cast<size_t>(index)];
    const bool right = corner.position.x == high.x;
    const bool bottom = corner.position.y == high.y;
    if ((!right && corner.position.x != low.x) || (!bottom && corner.position.y != low.y)) {
      return std::nullopt;
    }
    if (!SameColor(corner.color, first.color)) return std::nullopt;
    const SDL_Vertex*& seen = at_corner[(bottom ? 2 : 0) + (right ? 1 : 0)];
    if (seen &&
        (seen->tex_coord.x != corner.tex_coord.x || seen->tex_coord.y != corner.tex_coord.y)) {
      return std::nullopt;
    }
    seen = &corner;
  }
  if (std::ranges::find(at_corner, nullptr) != at_corner.end()) return std::nullopt;
  const auto uv = [&](int k) { return Vec2(at_corner[k]->tex_coord.x, at_corner[k]->tex_coord.y); };
  // The texture must move the same way along both long edges, as the driver checks.
  if (uv(1) - uv(0) != uv(3) - uv(2) || uv(2) - uv(0) != uv(3) - uv(1)) return std::nullopt;
  return UprightRect{low, high, uv(0), uv(1) - uv(0), uv(2) - uv(0), first.color};
}

}  // namespace

void EndShapeInStep(std::vector<int>& indices) {
  if (indices.size() % 6 != 0) indices.insert(indices.end(), 3, indices.back());
}

void KeepRectsInStep(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                     const Rect& bounds) {
  EndShapeInStep(indices);
  const auto inside = [&](int index) {
    return Inside(vertices[static_cast<size_t>(index)].position, bounds);
  };
  if (std::ranges::all_of(indices, inside)) return;
  // A triangle with no area in the bounds, for those wholly outside them.
  std::optional<int> nowhere;
  const auto drop = [&](size_t first) {
    if (!nowhere) {
      nowhere = static_cast<int>(vertices.size());
      vertices.push_back({{bounds.min.x, bounds.min.y}, {0, 0, 0, 0}, {0, 0}});
    }
    std::fill_n(indices.begin() + static_cast<std::ptrdiff_t>(first), 3, *nowhere);
  };
  for (size_t pair = 0; pair < indices.size(); pair += 6) {
    const std::span<const int, 6> corners(indices.data() + pair, 6);
    if (std::ranges::all_of(corners, inside)) continue;
    if (const std::optional<UprightRect> rect = AsUprightRect(vertices, corners)) {
      const Rect cut = bounds.Intersection({rect->low, rect->high});
      if (cut.Empty()) {
        drop(pair);
        drop(pair + 3);
        continue;
      }
      // Each corner moves to the cut rect's corner on its side, onto a vertex of its own: another
      // call's triangles may share the old one.
      const int added = static_cast<int>(vertices.size());
      const Vec2 size = rect->high - rect->low;
      for (int k = 0; k < 4; ++k) {
        const Vec2 at((k & 1) ? cut.max.x : cut.min.x, (k & 2) ? cut.max.y : cut.min.y);
        const Vec2 share = (at - rect->low) / size;
        const Vec2 uv = rect->uv + rect->uv_across * share.x + rect->uv_down * share.y;
        vertices.push_back({{at.x, at.y}, rect->color, {uv.x, uv.y}});
      }
      for (size_t k = pair; k < pair + 6; ++k) {
        const SDL_FPoint at = vertices[static_cast<size_t>(indices[k])].position;
        indices[k] = added + (at.x == rect->high.x ? 1 : 0) + (at.y == rect->high.y ? 2 : 0);
      }
      continue;
    }
    for (size_t first = pair; first < pair + 6; first += 3) {
      Vec2 low(INFINITY);
      Vec2 high(-INFINITY);
      for (size_t k = first; k < first + 3; ++k) {
        const SDL_FPoint at = vertices[static_cast<size_t>(indices[k])].position;
        low = glm::min(low, Vec2(at.x, at.y));
        high = glm::max(high, Vec2(at.x, at.y));
      }
      if (high.x < bounds.min.x || high.y < bounds.min.y || low.x > bounds.max.x ||
          low.y > bounds.max.y) {
        drop(first);
      }
    }
  }
}

}  // namespace doorstep
