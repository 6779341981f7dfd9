// The race's count against its thresholds.

#include "events/activities/up/up_core.h"

#include <gtest/gtest.h>

namespace doorstep {
namespace {

TEST(UpCoreTest, EachAddCrossesTheThresholdsItPassesAndStopsAtTheLast) {
  // A row reads as the saved count, the amount added, the indices of the thresholds crossed, then
  // the count, target and max flag that follow. With 5, 10 and 20, adding 12 to 9 passes 10 and 20
  // and stops at 20, so crossed is {1, 2}. A threshold reached earlier is not reported again.
  const struct {
    int count, add;
    std::vector<int> crossed;
    int after, target;
    bool max;
  } cases[] = {
      {0, 4, {}, 4, 5, false},
      {4, 1, {0}, 5, 10, false},
      {9, 12, {1, 2}, 20, 20, true},
      {20, 3, {}, 20, 20, true},
      {0, 0, {}, 0, 5, false},
      {25, 1, {}, 20, 20, true},  // a saved count above the last threshold is capped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " + " << c.add);
    UpCore core({5, 10, 20}, c.count);
    const UpCore::Step step = core.Add(c.add);
    EXPECT_EQ(step.crossed, c.crossed);
    EXPECT_EQ(core.CurrLevel(), c.after);
    EXPECT_EQ(core.CurrTarget(), c.target);
    EXPECT_EQ(core.IsMax(), c.max);
  }
  EXPECT_EQ(UpCore({}, 3).CurrTarget(), 0) << "no thresholds, nothing to climb";
  EXPECT_TRUE(UpCore({}, 3).Add(1).crossed.empty());
}

}  // namespace
}  // namespace doorstep
