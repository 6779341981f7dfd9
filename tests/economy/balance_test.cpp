#include <gmock/gmock.h>

#include <cstdint>
#include <iostream>

#include "bench/balance/balance_bot.h"
#include "platform/base/date_time.h"
#include "platform/base/fault.h"

namespace doorstep {
namespace {

// The first half hour of the balance bot's play from a new game (docs/balance.md), with three
// seeds: a tenant signs early, and there is always something to buy or claim. The whole district
// is played by ./check --bench, in English as here: the tutorial's English lines take longer to
// come up than the Chinese, and its chains' minutes count in the longest wait.
TEST(Balance, TheFirstHalfHourKeepsThePlayerBusy) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TakeFaults();
    LaunchOptions options = LaunchOptions::Repeatable();
    options.seed = seed;
    options.language = LanguageType::English;
    const BalanceTimeline timeline = BalanceBot(options).Play(30);
    std::cout << "seed " << seed << ":\n" << timeline.Print();

    ASSERT_TRUE(timeline.first_tenant.has_value());
    EXPECT_LE(*timeline.first_tenant, 2);
    EXPECT_LE(timeline.longest_idle_first_half_hour, 1);
    // Zone 2 is for after the first half hour.
    EXPECT_THAT(timeline.zone_opened, testing::IsEmpty());
    EXPECT_GE(timeline.lowest_coins, 0);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
}

// From the half hour on the bot looks at the house's commissions: the teaching one, which came
// with the level that opens the house, is taken with its lesson (the shop's armchair among it),
// and after midnight on the server's clock the day's commission, for which it buys what the
// backpack lacks; each map is furnished to its brief and partied.
TEST(Balance, TheHouseCommissionsAreTakenFromTheHalfHour) {
  TakeFaults();
  LaunchOptions options = LaunchOptions::Repeatable();
  options.language = LanguageType::English;
  options.clock = DateTime(2027, 1, 4, 15, 15).Ticks();  // 23:15 on the server's clock
  BalanceBot bot(options);
  bot.enough = [](const BalanceTimeline& timeline) { return timeline.commissions > 1; };
  const BalanceTimeline timeline = bot.Play(80);
  std::cout << timeline.Print();

  EXPECT_THAT(timeline.chains, testing::Contains(17001));
  EXPECT_EQ(timeline.commissions, 2);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// A new game on two days of the calendar's fortnight. On its second, from the half hour on, the bot
// signs the day's card of the sign-in week, opens the album's free pack, rolls the board a few of
// its dice and comes back, and takes on the jigsaw's pieces; on its tenth the upgrade race pays for
// the pieces that it upgrades anyway. The ledger tells what each paid.
TEST(Balance, TheCalendarIsPlayedOnItsDays) {
  struct Case {
    int day;  // Of January 2027; the fortnight begins on the 4th.
    std::vector<std::string> played;
    std::vector<std::string> paid;  // Ledger reasons, coins or diamonds.
  };
  const Case cases[] = {
      {5, {"signed a day", "board rolls"}, {"SevenSignActivity_Get", "CloudActivity_Chess_Get"}},
      {13, {"board rolls"}, {"UpActivity", "CloudActivity_Chess_Get"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "January " << c.day);
    TakeFaults();
    LaunchOptions options = LaunchOptions::Repeatable();
    options.language = LanguageType::English;
    options.clock = DateTime(2027, 1, c.day, 1).Ticks();  // 09:00 on the server's clock
    BalanceBot bot(options);
    const BalanceTimeline timeline = bot.Play(45);
    std::cout << timeline.Print();

    for (const std::string& what : c.played) {
      EXPECT_TRUE(timeline.activities.contains(what)) << what;
    }
    for (const std::string& reason : c.paid) {
      EXPECT_TRUE(timeline.income.contains("coins " + reason) ||
                  timeline.income.contains("diamonds " + reason))
          << reason;
    }
    EXPECT_EQ(timeline.district, 1);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
}

// In the week of the upgrade race every piece the bot furnishes counts, and each target pays at
// once in minutes of income: the race speeds a new player up, but zone 2 still waits for the half
// hour and the first district's pace holds.
TEST(Balance, TheUpgradeRaceKeepsTheFirstHoursPace) {
  TakeFaults();
  LaunchOptions options = LaunchOptions::Repeatable();
  options.language = LanguageType::English;
  options.clock = DateTime(2027, 1, 11, 1).Ticks();  // the race's first day, 9:00 on the server
  const BalanceTimeline timeline = BalanceBot(options).Play(45);
  std::cout << timeline.Print();

  std::cout << "the race paid " << timeline.race_coins << " coins, the rooms "
            << timeline.rent_coins << "\n";
  // Every target is crossed in these minutes; together they pay less than the rooms' rent.
  EXPECT_GT(timeline.race_coins, 0);
  EXPECT_LT(timeline.race_coins, timeline.rent_coins);
  ASSERT_TRUE(timeline.first_tenant.has_value());
  EXPECT_LE(timeline.longest_idle_first_half_hour, 1);
  ASSERT_THAT(timeline.zone_opened, testing::Not(testing::IsEmpty()));
  EXPECT_GE(timeline.zone_opened.front(), 30);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// The first half hour in a district, from the one before finished, bought and travelled to: the
// district's first chain of the tutorial, a tenant soon after arriving, always something to buy or
// claim, and never a coin short. Its whole play, to the district's last level, is for
// ./check --bench.
void PlayTheFirstHalfHourAfterArriving(int district, int first_chain) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TakeFaults();
    LaunchOptions options = LaunchOptions::Repeatable();
    options.seed = seed;
    BalanceBot bot(options);
    bot.arrive_in = district;
    const BalanceTimeline timeline = bot.Play(30);
    std::cout << "seed " << seed << ":\n" << timeline.Print();

    EXPECT_THAT(timeline.chains, testing::Contains(first_chain));
    ASSERT_TRUE(timeline.first_tenant.has_value());
    EXPECT_LE(*timeline.first_tenant, 2);
    EXPECT_LE(timeline.longest_idle_first_half_hour, 1);
    EXPECT_GE(timeline.lowest_coins, 0);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  }
}

// Neon Heights' power guide comes first.
TEST(Balance, NeonHeightsFromTheFirstDistrictFinished) {
  PlayTheFirstHalfHourAfterArriving(2, 10001);
}

// Sunset Bay's first tenant comes by ferry, with a pet, after the recruiting lesson.
TEST(Balance, SunsetBayFromTheSecondDistrictFinished) {
  PlayTheFirstHalfHourAfterArriving(3, 13001);
}

// Winter Valley's lesson of weather and depots comes first.
TEST(Balance, WinterValleyFromTheThirdDistrictFinished) {
  PlayTheFirstHalfHourAfterArriving(4, 19001);
}

}  // namespace
}  // namespace doorstep
