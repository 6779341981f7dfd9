#pragma once

#include <gmock/gmock.h>

#include "platform/render/pixels.h"

namespace doorstep {

// A few pixels that may round further apart than the rest: at most `most` of them, to within
// `steps` of a channel.
struct Rounded {
  int steps = 0;
  int most = 0;
};

// How far software OpenGL may round one picture apart from itself. It fills a rectangle of a
// picture on a quicker path than any other shape, and the two paths round a blend apart by a step
// or so; a frame kept in parts and the same frame drawn whole may take either path for one piece,
// and where translucent pieces lie over one another the steps add up.
constexpr int kDriverRounding = 3;

// Whether two pictures are the same to within rounding: so many steps of a channel, and `rounded`
// beyond it.
testing::AssertionResult SamePicture(const Pixels& a, const Pixels& b, int steps = kDriverRounding,
                                     Rounded rounded = {});

inline void ExpectSamePicture(const Pixels& shown, const Pixels& drawn_whole) {
  EXPECT_TRUE(SamePicture(shown, drawn_whole));
}

}  // namespace doorstep
