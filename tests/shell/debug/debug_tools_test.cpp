#include <gtest/gtest.h>

#include "core/vals.h"
#include "platform/base/clock.h"
#include "platform/canvas/toggle.h"
#include "shell/debug/debug_rules.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

TEST(DebugRulesTest, OnlyRealDaysMakeASignInDate) {
  const std::pair<const char*, bool> cases[] = {{"1.5", true},   {"12.31", true}, {"2.28", true},
                                                {"2.29", false}, {"2.30", false}, {"4.31", false},
                                                {"13.1", false}, {"0.3", false},  {"3.0", false},
                                                {"3", false},    {"a.b", false},  {"1.2.3", false}};
  for (const auto [text, valid] : cases) {
    EXPECT_EQ(DebugRules::ParseSignDate(text).has_value(), valid) << text;
  }
}

class DebugLaunchTest : public DistrictTest {};

// The developer tools come with --debug; the ad network's SDK keeps the build's own setting.
TEST_F(DebugLaunchTest, DebugOpensTheToolsButLeavesTheAdSdkAlone) {
  options_.debug = true;
  Start();
  EXPECT_TRUE(Vals::Instance().debug_mod);
  EXPECT_FALSE(Vals::Instance().build_debug_mod);
  Play("tap MainUI/TestUI/Debug \n wait-for DebugUI 2");
}

// The switch of ten times the speed shows what the clock does, also when the panel opens again, and
// turns it off.
TEST_F(DebugLaunchTest, TheSpeedSwitchShowsTheClocksSpeedAndTurnsItOff) {
  options_.debug = true;
  Start();
  const auto speed_switch = [this] { return Find("DebugUI/Speed")->Get<Toggle>(); };
  Play("tap MainUI/TestUI/Debug \n wait-for DebugUI/Speed 2 \n wait 0.5 \n tap DebugUI/Speed");
  EXPECT_EQ(Clock::TimeScale(), 10);
  Play("back \n wait-gone DebugUI 2 \n tap MainUI/TestUI/Debug \n wait-for DebugUI/Speed 2");
  EXPECT_TRUE(speed_switch()->IsOn());
  Play("wait 0.5 \n tap DebugUI/Speed");
  EXPECT_FALSE(speed_switch()->IsOn());
  EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace doorstep
