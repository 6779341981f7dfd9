#pragma once

#include <gmock/gmock.h>

#include "platform/render/pixels.h"

namespace doorstep {

// Whether two pictures are the same to within rounding: so many steps of a channel.
testing::AssertionResult SamePicture(const Pixels& a, const Pixels& b, int steps = 1);

inline void ExpectSamePicture(const Pixels& shown, const Pixels& drawn_whole) {
  EXPECT_TRUE(SamePicture(shown, drawn_whole));
}

}  // namespace doorstep
