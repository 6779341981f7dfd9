// The sign-in week's day states and its days' rewards.

#include "events/activities/sign/sign_rules.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/festival_sign.h"

namespace doorstep {
namespace {

using enum ActivitySignStatus;

TEST(SignRulesTest, EachDayTakesItsStateFromTheFlagsTheMakeUpsAndToday) {
  const struct {
    const char* name;
    int today, flags, used;
    std::vector<ActivitySignStatus> states;
  } cases[] = {
      {"the first day",
       0,
       0,
       0,
       {Signing, Unsigned, Unsigned, Unsigned, Unsigned, Unsigned, Unsigned}},
      {"day 4, day 2 missed",
       3,
       0b101,
       0,
       {Signed, Resgin, Signed, Signing, Unsigned, Unsigned, Unsigned}},
      {"day 4, no make-ups left",
       3,
       0b101,
       3,
       {Signed, Miss, Signed, Signing, Unsigned, Unsigned, Unsigned}},
      {"the last day waits for a gap",
       6,
       0b111011,
       0,
       {Signed, Signed, Resgin, Signed, Signed, Signed, Miss}},
      {"the last day once all are signed",
       6,
       0b111111,
       1,
       {Signed, Signed, Signed, Signed, Signed, Signed, Signing}},
      {"the last day, signed",
       6,
       0b1111111,
       1,
       {Signed, Signed, Signed, Signed, Signed, Signed, Signed}},
      {"the last day, no make-ups for the gap",
       6,
       0b111011,
       3,
       {Signed, Signed, Miss, Signed, Signed, Signed, Miss}},
      {"after the week", 7, 0b1, 0, {Signed, Resgin, Resgin, Resgin, Resgin, Resgin, Resgin}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignDayStates(7, c.today, c.flags, c.used, 3), c.states) << c.name;
  }
}

class SignRewardsTest : public EngineTest {};

TEST_F(SignRewardsTest, TheRewardsAreTheRowsOfTheFestivalInOrderAndNothingPastThem) {
  UseTable(TableId::FestivalSign, R"(
    {id: 0, ItemType: 1, ItemNum: 10, Festival: "Lanterns"},
    {id: 1, ItemType: 0, ItemNum: 30},
    {id: 2, ItemType: 8, ItemNum: 10, Festival: "Lanterns"},
    {id: 3, ItemType: 9, ItemNum: 2})");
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
