// The sign-in week's day states and its days' rewards.

#include "events/activities/sign/sign_rules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/festival_sign.h"

namespace doorstep {
namespace {

using enum ActivitySignStatus;

// A week's states a letter a day: T today's to sign, S signed, R to make up, M missed, U later.
std::vector<ActivitySignStatus> Week(std::string_view letters) {
  static constexpr std::pair<char, ActivitySignStatus> kLetters[] = {
      {'T', Signing}, {'S', Signed}, {'R', Resgin}, {'M', Miss}, {'U', Unsigned}};
  std::vector<ActivitySignStatus> states;
  for (const char letter : letters) {
    const auto* found =
        std::ranges::find(kLetters, letter, &std::pair<char, ActivitySignStatus>::first);
    // ADD_FAILURE records the mistake without leaving the function, so the continue is what keeps
    // the end pointer from being dereferenced below.
    if (found == std::end(kLetters)) {
      ADD_FAILURE() << "no state is written " << letter;
      continue;
    }
    states.push_back(found->second);
  }
  return states;
}

TEST(SignRulesTest, EachDayTakesItsStateFromTheFlagsTheMakeUpsAndToday) {
  // Today is an index from 0, flags holds one bit per day, and used counts the make-ups spent out
  // of 3. With today 3 and flags 0b101, days 1 and 3 are signed, day 2 is a gap, day 4 is open and
  // the rest are later, giving SRSTUUU; with used at 3 the gap turns to M. On index 6 a gap also
  // holds the last day at M, but at index 7 the last day is an ordinary past day and can be made
  // up.
  const struct {
    const char* name;
    int today, flags, used;
    std::string_view week;
  } cases[] = {
      {"the first day", 0, 0, 0, "TUUUUUU"},
      {"day 4, day 2 missed", 3, 0b101, 0, "SRSTUUU"},
      {"day 4, no make-ups left", 3, 0b101, 3, "SMSTUUU"},
      {"the last day waits for a gap", 6, 0b111011, 0, "SSRSSSM"},
      {"the last day once all are signed", 6, 0b111111, 1, "SSSSSST"},
      {"the last day, signed", 6, 0b1111111, 1, "SSSSSSS"},
      {"the last day, no make-ups for the gap", 6, 0b111011, 3, "SSMSSSM"},
      {"after the week", 7, 0b1, 0, "SRRRRRR"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignDayStates(7, c.today, c.flags, c.used, 3), Week(c.week)) << c.name;
  }
}

class SignRewardsTest : public EngineTest {};

TEST_F(SignRewardsTest, TheRewardsAreTheRowsOfTheFestivalInOrderAndNothingPastThem) {
  // The festivals' rows are interleaved on purpose: a day's reward is its place among the rows of
  // its own festival, not its id, so row 2 is the second day of Lanterns.
  UseTable(TableId::FestivalSign, R"(
    {id: 0, ItemType: 1, ItemNum: 10, Festival: "Lanterns"},
    {id: 1, ItemType: 0, ItemNum: 30},
    {id: 2, ItemType: 8, ItemNum: 10, Festival: "Lanterns"},
    {id: 3, ItemType: 9, ItemNum: 2})");
  // Three days are asked for but Lanterns has two rows, so the third is filled with a reward of 0
  // coins and the list keeps the requested length.
  EXPECT_THAT(FestivalSignRewards("Lanterns", 3),
              testing::ElementsAre(SignDayReward{RewardType::Diamond, 10},
                                   SignDayReward{RewardType::Furniture, 10},
                                   SignDayReward{RewardType::Coin, 0}));
  EXPECT_THAT(FestivalSignRewards("", 2),
              testing::ElementsAre(SignDayReward{RewardType::Coin, 30},
                                   SignDayReward{RewardType::SkipAds, 2}));
}

}  // namespace
}  // namespace doorstep
