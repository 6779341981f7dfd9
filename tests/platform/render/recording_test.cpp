#include "platform/render/recording.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace doorstep {
namespace {

// A screen of four squares by two, each 16 pixels.
constexpr Vec2 kScreen{64, 32};
const Rect kWhole{{0, 0}, kScreen};

Rect Square(int x, int y) { return {Vec2(x, y) * 16.f, Vec2(x + 1, y + 1) * 16.f}; }

// A step of a frame: the pixels it reaches, what it draws there, and whether it drifts.
struct StepAt {
  Rect pixels;
  uint64_t key;
  bool drifts = false;
};

Recording Frame(const std::vector<StepAt>& steps) {
  Recording frame;
  frame.size = kScreen;
  frame.pixels_per_unit = 1;
  for (const StepAt& step : steps) {
    frame.steps.push_back({.clip = kWhole,
                           .touched = step.pixels,
                           .key = step.key,
                           .measured = true,
                           .drifts = step.drifts});
  }
  return frame;
}

// The squares that the boxes hold, as "x,y".
std::set<std::string> SquaresOf(const std::vector<Rect>& boxes) {
  std::set<std::string> squares;
  for (const Rect& box : boxes) {
    for (int y = static_cast<int>(box.min.y) / 16; y < static_cast<int>(box.max.y + 15) / 16; ++y) {
      for (int x = static_cast<int>(box.min.x) / 16; x < static_cast<int>(box.max.x + 15) / 16;
           ++x) {
        squares.insert(std::to_string(x) + "," + std::to_string(y));
      }
    }
  }
  return squares;
}

// The ground under everything, and two figures, each in a square of its own.
constexpr uint64_t kGround = 1, kCat = 7, kDog = 8, kBird = 9;

TEST(RecordingTest, DifferencesMatchEachStepToTheFirstOfItsKeyLeft) {
  const StepAt ground{kWhole, kGround};
  const StepAt cat{Square(0, 0), kCat};
  const StepAt dog{Square(2, 0), kDog};
  const StepAt bird{Square(3, 1), kBird};
  struct Case {
    const char* what;
    std::vector<StepAt> last;
    std::vector<StepAt> now;
    std::set<std::string> changed;
    bool without_drifting = false;
  };
  const Case cases[] = {
      {"the same steps", {ground, cat, dog}, {ground, cat, dog}, {}},
      // The dog now drawn before the cat: the cat, drawn after a step that followed it, may now
      // cover it or be covered.
      {"two drawn in another order", {ground, cat, dog}, {ground, dog, cat}, {"0,0"}},
      {"one gone after the same first steps, another come",
       {ground, cat, dog},
       {ground, cat, bird},
       {"2,0", "3,1"}},
      // The one left over of two alike is the later, where nothing else changed.
      {"one of two alike gone", {ground, cat, cat, dog}, {ground, cat, dog}, {"0,0"}},
      {"one of two alike come", {ground, cat, dog}, {ground, cat, dog, cat}, {"0,0"}},
      {"the ground changed under the same figures",
       {ground, cat, dog},
       {{kWhole, kGround + 10}, cat, dog},
       {"0,0", "1,0", "2,0", "3,0", "0,1", "1,1", "2,1", "3,1"}},
      {"what drifts, left out",
       {ground, {Square(1, 1), 20, true}, cat},
       {ground, {Square(2, 1), 21, true}, cat},
       {},
       true},
      {"what drifts, looked at",
       {ground, {Square(1, 1), 20, true}, cat},
       {ground, {Square(2, 1), 21, true}, cat},
       {"1,1", "2,1"}},
  };
  for (const Case& each : cases) {
    const std::vector<Rect> boxes =
        Differences(Frame(each.last), Frame(each.now), kScreen, false, each.without_drifting);
    EXPECT_EQ(SquaresOf(boxes), each.changed) << each.what;
  }
}

}  // namespace
}  // namespace doorstep
