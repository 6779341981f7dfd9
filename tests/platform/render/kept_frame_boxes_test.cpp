/*
 * Runs JoinWhereCheaper over a table of boxes and checks how many are left, that each box given
 * still lies inside one of them, and that none reaches the forbidden area.
 */
#include "platform/render/kept_frame_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorstep {
namespace {

// True only if a single rect holds all of inner: two that cover it between them do not count,
// while touching edges do.
bool Covers(const std::vector<Rect>& rects, const Rect& inner) {
  for (const Rect& rect : rects) {
    if (rect.min.x <= inner.min.x && rect.min.y <= inner.min.y && rect.max.x >= inner.max.x &&
        rect.max.y >= inner.max.y) {
      return true;
    }
  }
  return false;
}

TEST(KeptFrameBoxesTest, RectsJoinWhereTheJoinIsCheaperAndAllowed) {
  const Rect kFlake{{10, 10}, {30, 30}};
  const Rect kNowhere{{-10, -10}, {-1, -1}};
  struct Case {
    std::string name;
    std::vector<Rect> rects;
    // Where nothing may be laid, such as under the HUD.
    Rect forbidden;
    size_t left;
  };
  // Side by side, the join is 44 x 20 = 880 pixels against 2 x 400 apart; down the screen it would
  // be 20 x 310 = 6200. The HUD case repeats the side-by-side pair with the forbidden area in the
  // gap, so only the join would touch it.
  const std::vector<Case> cases = {
      {"a flake where it was and where it is", {kFlake, {{11, 12}, {31, 32}}}, kNowhere, 1},
      {"two flakes side by side", {kFlake, {{34, 10}, {54, 30}}}, kNowhere, 1},
      {"a chain of them", {{{54, 10}, {74, 30}}, kFlake, {{32, 10}, {52, 30}}}, kNowhere, 1},
      {"flakes far apart", {kFlake, {{400, 500}, {420, 520}}}, kNowhere, 2},
      {"flakes one over another down the screen", {kFlake, {{10, 300}, {30, 320}}}, kNowhere, 2},
      {"a join that would reach under the HUD",
       {kFlake, {{34, 10}, {54, 30}}},
       {{31, 28}, {33, 40}},
       2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::vector<Rect> rects = each.rects;
    JoinWhereCheaper(rects, 256, 48,
                     [&](const Rect& joined) { return !joined.Overlaps(each.forbidden); });
    EXPECT_EQ(rects.size(), each.left);
    // Every pixel of every rect is still laid, and none where nothing may be.
    for (const Rect& rect : each.rects) EXPECT_TRUE(Covers(rects, rect));
    for (const Rect& rect : rects) EXPECT_FALSE(rect.Overlaps(each.forbidden));
  }
}

}  // namespace
}  // namespace doorstep
