#include "platform/render/still_squares.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace doorstep {
namespace {

// A screen of four squares by two.
constexpr Vec2i kScreen{64, 32};
const Rect kFirstSquare{{0, 0}, {16, 16}};
const Rect kWhole{{0, 0}, {64, 32}};

// A frame of steps, each the pixels it reaches and what it draws, named by its key.
Recording Frame(const std::vector<std::pair<Rect, uint64_t>>& steps) {
  Recording frame;
  frame.size = Vec2(kScreen);
  for (const auto& [pixels, key] : steps) {
    frame.steps.push_back({.clip = kWhole, .touched = pixels, .key = key, .measured = true});
  }
  return frame;
}

float AreaOf(const std::vector<Rect>& rects) {
  float area = 0;
  for (const Rect& rect : rects) area += rect.Width() * rect.Height();
  return area;
}

// The ground under everything, a figure in the first square, and the HUD over it.
constexpr uint64_t kGround = 1, kFigure = 2, kHud = 3;

TEST(StillSquaresTest, ABoxIsCutWhereItFirstChangedAndItsLayerKeptWhileWhatLiesUnderStands) {
  StillSquares squares;
  squares.Forget(kScreen);
  uint64_t frame = 0;
  // The HUD's figure plays: nothing is held yet, so the box is made anew up to it.
  Recording last = Frame({{kWhole, kGround}, {kFirstSquare, kFigure}, {kFirstSquare, kHud}});
  Recording now = Frame({{kWhole, kGround}, {kFirstSquare, kFigure}, {kFirstSquare, kHud + 10}});
  StillSquares::Plan plan = squares.PlanBox(kFirstSquare, now, now.steps.size(), last, ++frame);
  EXPECT_EQ(plan.cut, 2u);
  EXPECT_EQ(AreaOf(plan.anew), 256);
  EXPECT_TRUE(plan.added.empty());
  squares.Keep(plan);

  // It plays on, with a step more under it elsewhere: the layer holds, and only it is drawn.
  last = std::move(now);
  now = Frame({{kWhole, kGround},
               {{{32, 0}, {48, 16}}, 9},
               {kFirstSquare, kFigure},
               {kFirstSquare, kHud + 11}});
  plan = squares.PlanBox(kFirstSquare, now, now.steps.size(), last, ++frame);
  EXPECT_EQ(plan.cut, 3u);
  EXPECT_TRUE(plan.anew.empty());
  EXPECT_TRUE(plan.added.empty());

  // A box of two squares, one of them never held, is made anew only there.
  plan = squares.PlanBox({{0, 0}, {32, 16}}, now, now.steps.size(), last, ++frame);
  EXPECT_EQ(plan.cut, 3u);
  ASSERT_EQ(plan.anew.size(), 1u);
  EXPECT_EQ(plan.anew[0], (Rect{{16, 0}, {32, 16}}));
}

TEST(StillSquaresTest, ASquareThatHoldsAStepNowChangedIsMadeAnewAndOneThatHoldsTooLittleIsAddedTo) {
  StillSquares squares;
  squares.Forget(kScreen);
  uint64_t frame = 0;
  // The figure moves: the square holds the ground alone.
  Recording last = Frame({{kWhole, kGround}, {kFirstSquare, kFigure}, {kFirstSquare, kHud}});
  Recording now = Frame({{kWhole, kGround}, {kFirstSquare, kFigure + 10}, {kFirstSquare, kHud}});
  StillSquares::Plan plan = squares.PlanBox(kFirstSquare, now, now.steps.size(), last, ++frame);
  EXPECT_EQ(plan.cut, 1u);
  squares.Keep(plan);

  // Within a second of its moving, the square is still cut under the figure, though only the HUD
  // changed.
  last = std::move(now);
  now = Frame({{kWhole, kGround}, {kFirstSquare, kFigure + 10}, {kFirstSquare, kHud + 10}});
  plan = squares.PlanBox(kFirstSquare, now, now.steps.size(), last, ++frame);
  EXPECT_EQ(plan.cut, 1u);
  EXPECT_TRUE(plan.anew.empty());
  EXPECT_TRUE(plan.added.empty());

  // After the figure has stood for a second, the figure is added to what the square holds.
  frame += 60;
  plan = squares.PlanBox(kFirstSquare, now, now.steps.size(), last, ++frame);
  EXPECT_EQ(plan.cut, 2u);
  EXPECT_TRUE(plan.anew.empty());
  ASSERT_EQ(plan.added.size(), 1u);
  EXPECT_EQ(plan.added[0].from, 1u);
  EXPECT_EQ(plan.added[0].pixels, kFirstSquare);
  squares.Keep(plan);

  // The ground changes under the figure that the square holds: it is made anew.
  last = std::move(now);
  now = Frame({{kWhole, kGround + 10}, {kFirstSquare, kFigure + 10}, {kFirstSquare, kHud + 10}});
  plan = squares.PlanBox(kFirstSquare, now, now.steps.size(), last, ++frame);
  EXPECT_EQ(plan.cut, 0u);
  EXPECT_EQ(AreaOf(plan.anew), 256);

  // A frame with another background holds nothing that was drawn over the old one.
  squares.Keep(plan);
  last = now;
  now.background = {10, 20, 30, 255};
  now.steps[2].key = kHud + 20;
  plan = squares.PlanBox(kFirstSquare, now, now.steps.size(), last, frame + 100);
  EXPECT_EQ(AreaOf(plan.anew), 256);
}

}  // namespace
}  // namespace doorstep
