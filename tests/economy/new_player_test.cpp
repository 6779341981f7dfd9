#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>

#include "bench/balance/balance_bot.h"
#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/storage/prefs.h"

namespace doorstep {
namespace {

// Every chain of district 1's tutorial, by its first step.
constexpr int kChains[] = {1001, 2001, 3001, 4001, 5001, 6001, 11001};

bool AllPlayed(const BalanceTimeline& timeline) {
  return std::ranges::all_of(kChains, [&](int chain) {
    return std::ranges::find(timeline.chains, chain) != timeline.chains.end();
  });
}

class NewPlayerTest : public testing::TestWithParam<LanguageType> {};

// From an empty profile and the title screen, by taps alone: the privacy terms, the opening comic,
// and play on as the balance bot does, doing what each chain of the tutorial shows, until every
// chain has been played to its end. The chains are waited for, not the minutes, so that the
// tables' tuning moves them without breaking this.
TEST_P(NewPlayerTest, PlaysEveryChainOfTheTutorialToItsEnd) {
  TakeFaults();
  LaunchOptions options = LaunchOptions::Repeatable();
  options.language = GetParam();
  BalanceBot bot(options);
  bot.enough = AllPlayed;
  // Each step's picture, beside the journeys'.
  bot.guide_shots = Assets::ProgramDir() / "shots" / "new_player" /
                    (GetParam() == LanguageType::English ? "English" : "Chinese");
  std::filesystem::create_directories(bot.guide_shots);
  const BalanceTimeline timeline = bot.Play(3 * 60);
  std::cout << timeline.Print();

  EXPECT_THAT(timeline.chains, testing::IsSupersetOf(kChains));
  EXPECT_EQ(Prefs::GetInt("PrivacyStatementAndUserAgree"), 1);
  EXPECT_EQ(Prefs::GetInt("WatchCartoon"), 1);
  // The main chains are over, and the side chains' once-only flags are spent.
  EXPECT_EQ(Prefs::GetInt("GuideInfo", 1001), 0);
  for (const char* flag : {"SatisfyGuideInfo", "WaterAndElectricGuideInfo", "LockZoneGuideInfo",
                           "RenterCannotAffordTips"}) {
    EXPECT_EQ(Prefs::GetInt(flag), 1) << flag;
  }
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, NewPlayerTest,
                         testing::Values(LanguageType::Chinese_CHS, LanguageType::English),
                         [](const auto& info) {
                           return info.param == LanguageType::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace doorstep
