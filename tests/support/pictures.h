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

// Whether two pictures are the same to within rounding: so many steps of a channel, and `rounded`
// beyond it.
testing::AssertionResult SamePicture(const Pixels& a, const Pixels& b, int steps = 1,
                                     Rounded rounded = {});

inline void ExpectSamePicture(const Pixels& shown, const Pixels& drawn_whole) {
  EXPECT_TRUE(SamePicture(shown, drawn_whole));
}

}  // namespace doorstep
