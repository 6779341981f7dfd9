/*
 * Compares two pictures pixel by pixel, by the channel that is furthest apart, and reports how
 * many differ, by how much and where first. Pictures of different sizes fail before a pixel is
 * read.
 */
#include "support/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace doorstep {

testing::AssertionResult SamePicture(const Pixels& a, const Pixels& b, int steps, Rounded rounded) {
  if (a.width != b.width || a.height != b.height) {
    return testing::AssertionFailure()
           << a.width << " x " << a.height << " beside " << b.width << " x " << b.height;
  }
  size_t differ = 0;
  int beyond_rounding = 0;
  int farthest = 0;
  int first_x = 0;
  int first_y = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint32_t p = a.At(x, y);
      const uint32_t q = b.At(x, y);
      int apart = 0;
      // The three low bytes are compared; the top one is ignored.
      for (int shift : {0, 8, 16}) {
        apart = std::max(apart, std::abs(static_cast<int>(p >> shift & 255) -
                                         static_cast<int>(q >> shift & 255)));
      }
      if (apart <= steps) continue;
      farthest = std::max(farthest, apart);
      // With steps 3 and rounded {8, 2}, the first two pixels 5 apart are let go and the third
      // counts, while one 9 apart counts at once and uses up none of the allowance.
      if (apart <= rounded.steps && beyond_rounding++ < rounded.most) continue;
      if (differ++ == 0) {
        first_x = x;
        first_y = y;
      }
    }
  }
  if (differ == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << differ << " pixels differ, by at most " << farthest << " steps, the first at "
         << first_x << ", " << first_y << " from the top left: " << std::hex
         << a.At(first_x, first_y) << " beside " << b.At(first_x, first_y);
}

}  // namespace doorstep
