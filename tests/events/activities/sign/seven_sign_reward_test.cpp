// The table-driven day cell of the sign-in week: its rows, its states, and a sign or a make-up,
// which marks, spends, counts and pays in the frame of the tap. No panel of the game shows the
// cell, so a panel of the tests lays out a week of them (tests/content/templates/Test/).

#include <gmock/gmock.h>

#include "core/language/language_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/sign/panels/seven_sign_reward_ui.h"
#include "platform/base/format.h"
#include "platform/canvas/text.h"
#include "rooms/income.h"
#include "save/values/balances.h"
#include "support/district_test.h"
#include "support/panel_shots.h"

namespace doorstep {

using enum SevenSignRewardState;

// A week of the cells, each in the state that the test gives it.
class SevenSignWeekUI final : public ABaseSingletonFloatCanvas<SevenSignWeekUI> {
 public:
  static constexpr PathAttribute kPath{"Test/SevenSignWeekUI"};

  void Fill(const std::vector<SevenSignRewardState>& states) {
    for (size_t day = 0; day < states.size(); ++day) {
      Day(static_cast<int>(day) + 1)->InitUI(states[day], static_cast<int>(day));
    }
    Show();
  }
  Ref<SevenSignRewardUI> Day(int day) {
    return GetObject().Search(Concat("Day", day))->Get<SevenSignRewardUI>();
  }
};

REGISTER_COMPONENT(SevenSignWeekUI);

namespace {

// A tenant in the first room, so that a day of money is worth something, and diamonds for
// make-ups.
std::vector<std::pair<std::string, PrefValue>> District() {
  auto prefs = ATenantInTheFirstRoom();
  prefs.emplace_back("scene1Diamond", 200);
  return prefs;
}

// Every state, with the shipped rows: a make-up, today, a signed day, missed, later ones.
const std::vector<SevenSignRewardState> kEveryState = {RepairSign, Signed,   Signing, UnSign,
                                                       WaitSign,   WaitSign, WaitSign};

TEST(SevenSignRewardTest, ARowsRewardIsAKindAndAWholeCount) {
  const struct {
    const char* text;
    std::optional<std::pair<std::string, int>> reward;
  } cases[] = {
      {"money:30", {{"money", 30}}}, {"furniture:10", {{"furniture", 10}}},
      {"diamond", std::nullopt},     {"diamond:", std::nullopt},
      {"diamond:2:3", std::nullopt}, {"diamond:x", std::nullopt},
      {"diamond:12x", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<SevenSignReward> got = ParseSevenSignReward(c.text);
    ASSERT_EQ(got.has_value(), c.reward.has_value()) << c.text;
    if (got) EXPECT_EQ(std::pair(got->kind, got->count), *c.reward) << c.text;
  }
}

class SevenSignRewardUITest : public DistrictTest {
 protected:
  void SetUp() override {
    options_.language = LanguageType::English;
    options_.prefs = District();
    Start();
  }
  static std::string Text(const std::string& path) {
    return Find(Concat("SevenSignWeekUI/", path))->Get<doorstep::Text>()->Content();
  }
  static bool Shown(const std::string& path) {
    const Ref<Object> found = SevenSignWeekUI::Instance()->GetObject().Search(path);
    return found && found->Active();
  }
};

TEST_F(SevenSignRewardUITest, EachDayShowsItsRowAndOnlyItsStatesObject) {
  SevenSignWeekUI& week = *SevenSignWeekUI::Instance();
  week.Fill(kEveryState);
  Play("wait 0.5");
  const int income = GetTotalOutputWithMinutes(30);
  ASSERT_GT(income, 0);
  EXPECT_EQ(Text("Day1/DayInfo"), "Day 1");
  EXPECT_EQ(Text("Day1/ItemCount"), Concat("x", ToString(income, "N0")));
  EXPECT_EQ(Text("Day1/Tips"), "30 min of income here");
  EXPECT_EQ(week.Day(1)->RewardType(), "coin");
  EXPECT_EQ(Text("Day2/ItemCount"), "x10");
  EXPECT_FALSE(Shown("Day2/Tips")) << "only money says its minutes";
  EXPECT_EQ(week.Day(5)->RewardType(), "skipads");
  EXPECT_EQ(week.Day(7)->RewardType(), "furniture");
  EXPECT_FALSE(Shown("Day7/ItemCount")) << "a piece shows no count";
  const char* names[] = {"WaitSign", "ButtonSign", "ButtonResign", "Signed", "UnSign"};
  for (int day = 1; day <= 7; ++day) {
    for (int state = 0; state < static_cast<int>(MaxState); ++state) {
      EXPECT_EQ(Shown(Concat("Day", day, "/States/", names[state])),
                state == static_cast<int>(kEveryState[day - 1]))
          << "day " << day << ", " << names[state];
    }
  }
  EXPECT_EQ(Text("Day1/ButtonResign/Price"), "50");
}

TEST_F(SevenSignRewardUITest, ASignPaysItsDayOnceAndAMakeUpSpendsMarksAndCountsTogether) {
  SevenSignWeekUI& week = *SevenSignWeekUI::Instance();
  week.Fill({RepairSign, Signing, WaitSign, WaitSign, WaitSign, WaitSign, Signing});
  // Day 2 pays its 10 diamonds, once.
  Play("tap SevenSignWeekUI/Day2/ButtonSign \n wait 1");
  EXPECT_EQ(GameDataManager::Diamond(), 210);
  EXPECT_EQ(ActivityManager::SignFlag(), 0b10);
  EXPECT_EQ(week.Day(2)->State(), Signed);
  week.Day(2)->OnSignButtonClick(false);
  EXPECT_EQ(GameDataManager::Diamond(), 210) << "a day already signed pays nothing";

  // Day 1, made up: 50 diamonds, one make-up, its mark and its coins, all in this frame.
  const float coins = GameDataManager::GetCoin(1);
  const int income = GetTotalOutputWithMinutes(30);
  week.Day(1)->OnSignButtonClick(true);
  EXPECT_EQ(GameDataManager::Diamond(), 160);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 1);
  EXPECT_EQ(ActivityManager::SignFlag(), 0b11);
  EXPECT_EQ(GameDataManager::GetCoin(1), coins + income) << "paid as shown";
  EXPECT_EQ(week.Day(1)->State(), Signed);

  // Day 7's piece comes through the bonus panel, which puts it in the backpack.
  Play("tap SevenSignWeekUI/Day7/ButtonSign \n wait-for BonusUI 2");
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(10), 1);
  EXPECT_EQ(ActivityManager::SignFlag(), 0b1000011);
}

TEST_F(SevenSignRewardUITest, AMakeUpWithoutTheDiamondsOrWithNoneLeftChangesNothing) {
  SevenSignWeekUI& week = *SevenSignWeekUI::Instance();
  week.Fill({RepairSign, RepairSign, Signing, WaitSign, WaitSign, WaitSign, WaitSign});
  GameDataManager::Diamond.Set(49);
  Play(R"(tap SevenSignWeekUI/Day1/ButtonResign
          expect text CommonTipsUI "Not enough diamonds to make up this day")");
  EXPECT_EQ(GameDataManager::Diamond(), 49);
  EXPECT_EQ(ActivityManager::SignFlag(), 0);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 0);
  EXPECT_EQ(week.Day(1)->State(), RepairSign);

  GameDataManager::Diamond.Set(500);
  ActivityManager::UsedRepairCount.Set(3);
  Play(R"(wait 3
          tap SevenSignWeekUI/Day2/ButtonResign
          expect text CommonTipsUI "No make-ups left")");
  EXPECT_EQ(GameDataManager::Diamond(), 500);
  EXPECT_EQ(ActivityManager::SignFlag(), 0);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 3);
}

}  // namespace

DOORSTEP_PANEL_SHOT(SevenSignRewardUI, {"SevenSignRewardUI", "SevenSignWeekUI", "wait 1",
                                        [] { SevenSignWeekUI::Instance()->Fill(kEveryState); }});

}  // namespace doorstep
