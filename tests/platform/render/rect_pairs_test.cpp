#include "platform/render/rect_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorstep {
namespace {

constexpr Vec2 kScreen{100, 80};

struct Shapes {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  // Starts a shape, as the painter's batch does.
  void Begin() { EndShapeInStep(indices); }
  // An upright picture from `low` to `high`, its texture running from 0 to 1 across it, drawn
  // as two triangles in the order the painter draws them.
  void AddPicture(Vec2 low, Vec2 high) {
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
      const Vec2 uv = (corner - low) / (high - low);
      vertices.push_back({{corner.x, corner.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
    for (const Vec2 corner : {a, b, c}) {
      indices.push_back(static_cast<int>(vertices.size()));
      vertices.push_back({{corner.x, corner.y}, {255, 255, 255, 255}, {0, 0}});
    }
  }
  Vec2 At(size_t index) const {
    const SDL_FPoint at = vertices[static_cast<size_t>(indices[index])].position;
    return {at.x, at.y};
  }
  Vec2 Uv(size_t index) const {
    const SDL_FPoint uv = vertices[static_cast<size_t>(indices[index])].tex_coord;
    return {uv.x, uv.y};
  }
  // The box of the corners from `first` on, `count` of them.
  Rect Box(size_t first, size_t count) const {
    Rect box{At(first), At(first)};
    for (size_t k = first; k < first + count; ++k) box = box.Union({At(k), At(k)});
    return box;
  }
  bool NoArea(size_t first) const {
    return indices[first] == indices[first + 1] && indices[first] == indices[first + 2];
  }
  bool OnScreen() const {
    for (size_t k = 0; k < indices.size(); ++k) {
      const Vec2 at = At(k);
      if (at.x < 0 || at.y < 0 || at.x > kScreen.x || at.y > kScreen.y) return false;
    }
    return true;
  }
};

TEST(RectPairsTest, PicturesPastTheEdgeAreCutToTheScreenAndStayInStep) {
  struct Case {
    std::string name;
    Vec2 low;
    Vec2 high;
    // Where the picture stands once cut, and the texture at its corners; an empty box where it
    // draws nothing.
    Rect cut;
    Vec2 uv_low;
    Vec2 uv_high;
  };
  const std::vector<Case> cases = {
      {"on the screen", {10, 10}, {30, 20}, {{10, 10}, {30, 20}}, {0, 0}, {1, 1}},
      {"past the left edge", {-10, 10}, {30, 20}, {{0, 10}, {30, 20}}, {0.25f, 0}, {1, 1}},
      {"past the bottom right corner",
       {90, 70},
       {110, 90},
       {{90, 70}, {100, 80}},
       {0, 0},
       {0.5f, 0.5f}},
      {"over the whole screen",
       {-100, -80},
       {200, 160},
       {{0, 0}, {100, 80}},
       {1 / 3.f, 1 / 3.f},
       {2 / 3.f, 2 / 3.f}},
      {"wholly above it", {10, -30}, {30, -10}, {}, {}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Shapes shapes;
    // A shape of one triangle before it would put it out of step.
    shapes.AddTriangle({1, 1}, {5, 1}, {1, 5});
    shapes.Begin();
    shapes.AddPicture(each.low, each.high);
    KeepRectsInStep(shapes.vertices, shapes.indices, {{0, 0}, kScreen});
    ASSERT_EQ(shapes.indices.size(), 12u);
    EXPECT_TRUE(shapes.NoArea(3));
    EXPECT_TRUE(shapes.OnScreen());
    if (each.cut.Empty()) {
      EXPECT_TRUE(shapes.NoArea(6));
      EXPECT_TRUE(shapes.NoArea(9));
      continue;
    }
    // Still the two triangles of an upright rect, the corners they share the same.
    EXPECT_EQ(shapes.Box(6, 6), each.cut);
    EXPECT_EQ(shapes.At(6), shapes.At(9));
    EXPECT_EQ(shapes.At(8), shapes.At(10));
    for (size_t k = 6; k < 12; ++k) {
      const Vec2 share = (shapes.At(k) - each.cut.min) / each.cut.Size();
      const Vec2 uv = each.uv_low + (each.uv_high - each.uv_low) * share;
      EXPECT_NEAR(shapes.Uv(k).x, uv.x, 1e-6f);
      EXPECT_NEAR(shapes.Uv(k).y, uv.y, 1e-6f);
    }
  }
}

TEST(RectPairsTest, OtherShapesOffTheScreenDrawNothingAndThoseAcrossItAreLeft) {
  Shapes shapes;
  // A turned picture across the left edge, and one wholly off the right.
  shapes.AddTriangle({-5, 10}, {10, 0}, {20, 15});
  shapes.AddTriangle({-5, 10}, {20, 15}, {5, 25});
  shapes.Begin();
  shapes.AddTriangle({120, 10}, {130, 0}, {140, 15});
  const std::vector<SDL_Vertex> before = shapes.vertices;
  KeepRectsInStep(shapes.vertices, shapes.indices, {{0, 0}, kScreen});
  ASSERT_EQ(shapes.indices.size(), 12u);
  EXPECT_EQ(shapes.Box(0, 6), (Rect{{-5, 0}, {20, 25}}));
  EXPECT_TRUE(shapes.NoArea(6));
  EXPECT_TRUE(shapes.NoArea(9));
  // What another call may share is left as it was.
  for (size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(shapes.vertices[k].position.x, before[k].position.x);
    EXPECT_EQ(shapes.vertices[k].position.y, before[k].position.y);
  }
}

TEST(RectPairsTest, CornersSharedWithANeighbourAreNotMoved) {
  // Two quads of a grid side by side, sharing the corners between them; the left one past the
  // edge.
  Shapes shapes;
  for (const Vec2 at :
       {Vec2(-10, 0), Vec2(10, 0), Vec2(30, 0), Vec2(-10, 20), Vec2(10, 20), Vec2(30, 20)}) {
    const Vec2 uv = (at + Vec2(10, 0)) / Vec2(40, 20);
    shapes.vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
  }
  for (int corner : {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}) shapes.indices.push_back(corner);
  KeepRectsInStep(shapes.vertices, shapes.indices, {{0, 0}, kScreen});
  EXPECT_EQ(shapes.Box(0, 6), (Rect{{0, 0}, {10, 20}}));
  EXPECT_EQ(shapes.Box(6, 6), (Rect{{10, 0}, {30, 20}}));
  EXPECT_NEAR(shapes.Uv(0).x, 0.25f, 1e-6f);
  EXPECT_TRUE(shapes.OnScreen());
}

}  // namespace
}  // namespace doorstep
