/*
 * Checks the lookup from named tutorial moments to step numbers, both whether a step belongs to a
 * moment and at which step a moment starts.
 */
#include "config/guide_moments.h"

#include "platform/base/fault.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using GuideMomentsTest = EngineTest;

TEST_F(GuideMomentsTest, AMomentIsItsStepsOfEveryChain) {
  struct Case {
    const char* moment;
    int step;
    bool is_it;
  };
  // One name can cover steps of several chains, as TapRecruit does with 1012, 4005 and 13006, and
  // one step can belong to two names, as 2008 does.
  for (const Case& c : {Case{"TapRecruit", 1012, true}, Case{"TapRecruit", 4005, true},
                        Case{"TapRecruit", 13006, true}, Case{"TapRecruit", 1015, false},
                        Case{"TapSignContract", 1015, true}, Case{"UpgradeLesson", 2008, true},
                        Case{"TapUpgrade", 2008, true}, Case{"TapUpgrade", 2003, false}}) {
    EXPECT_EQ(IsGuideMoment(c.moment, c.step), c.is_it) << c.moment << " " << c.step;
  }
  EXPECT_EQ(GuideMomentStart("SatisfactionLesson"), 4001);
  EXPECT_EQ(GuideMomentStart("RentCapLesson"), 11001);
}

TEST_F(GuideMomentsTest, AMomentThatIsNotNamedIsAFaultAndNoStep) {
  EXPECT_FALSE(IsGuideMoment("TapRecruits", 1012));
  EXPECT_EQ(GuideMomentStart("RentLesson"), 0);
  // Both lookups still return a harmless answer, false and 0, and the wrong name is reported as a
  // fault, in the order of the calls.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("TapRecruits"), HasSubstr("RentLesson")));
}

}  // namespace
}  // namespace doorstep
