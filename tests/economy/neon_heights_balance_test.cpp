#include <gmock/gmock.h>

#include <cstdint>
#include <iostream>

#include "bench/balance/balance_bot.h"
#include "platform/base/fault.h"

namespace doorstep {
namespace {

// The balance bot's first half hour in Neon Heights, arriving with its starting coins: the power
// guide, the first tenant soon after, never a coin short, and no fault (docs/balance.md, where
// its stretches with nothing to buy are measured against their target).
TEST(Balance, NeonHeightsFirstHalfHour) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TakeFaults();
    LaunchOptions options = LaunchOptions::Repeatable();
    options.seed = seed;
    options.scene = "Scene2_new";
    options.prefs = {
        {"bFirstEnterGame", 1}, {"GuideInfo", -1}, {"CurrentSceneID", 2}, {"GetMaxSceneIDKey", 2}};
    const BalanceTimeline timeline = BalanceBot(options).Play(30);
    std::cout << "seed " << seed << ":\n" << timeline.Print();

    ASSERT_TRUE(timeline.first_tenant.has_value());
    EXPECT_LE(*timeline.first_tenant, 2);
    EXPECT_THAT(timeline.chains, testing::Contains(10001));
    EXPECT_GE(timeline.lowest_coins, 0);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace doorstep
