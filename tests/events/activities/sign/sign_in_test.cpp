// The sign-in week in a running district, on the calendar's rule of the tests (calendar_fixture.h):
// a week from 4 January, and the next from the 18th. It greets the player once a day among the
// start-up pop-ups, pays each day's reward as it is signed, makes up missed days for diamonds a
// limited number of times, keeps the last day for when every earlier day is signed, and starts
// afresh with the next week.

#include <gmock/gmock.h>

#include "core/language/language_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "events/activities/calendar_fixture.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/sign/panels/activity_sign_ui.h"
#include "platform/base/format.h"
#include "rooms/income.h"
#include "save/values/balances.h"

namespace doorstep {
namespace {

using enum ActivitySignStatus;

class SignInTest : public CalendarTest {
 protected:
  void SetUp() override {
    options_.language = LanguageType::English;
    options_.prefs = {{"scene1Diamond", 200}, {"GuideInfo", -1}};
    Serve();
  }

  static std::vector<ActivitySignStatus> States() {
    std::vector<ActivitySignStatus> states;
    for (const Ref<ActivitySignReward>& day : ActivitySignUI::Instance()->Items()) {
      states.push_back(day->Status());
    }
    return states;
  }

  // A start after a while away shows the offline panel first, then the sign-in.
  void CollectOffline() {
    ASSERT_TRUE(Find("OfflineUI")) << "the offline panel comes first";
    EXPECT_FALSE(ActivitySignUI::InstanceIsActive());
    Play("tap OfflineUI/Collect \n wait 2");
  }

  static std::string Count(int day) {
    return Find(Concat("ActivitySignUI/Day", day, "/Count"))->Get<Text>()->Content();
  }
};

TEST_F(SignInTest, AWeekSignedDayByDayWithAMakeUpAndTheLastDayWaiting) {
  StartAt(DateTime(2027, 1, 4, 10));
  ASSERT_TRUE(ActivitySignUI::InstanceIsActive()) << "the first start of the day greets";
  EXPECT_EQ(States(),
            (std::vector{Signing, Unsigned, Unsigned, Unsigned, Unsigned, Unsigned, Unsigned}));
  // Day 1 pays 30 minutes of the district's income, as its card says.
  const int income = GetTotalOutputWithMinutes(30);
  EXPECT_EQ(Count(1), Concat("x", ToString(income, "N0")));
  const float coins = GameDataManager::GetCoin(1);
  Play("tap ActivitySignUI/Day1/ButtonSign \n wait 2");
  EXPECT_EQ(GameDataManager::GetCoin(1), coins + income);
  EXPECT_EQ(ActivityManager::SignFlag(), 1);
  EXPECT_EQ(States()[0], Signed);
  ActivitySignUI::Instance()->Sign(0, false);  // already signed: nothing
  EXPECT_EQ(GameDataManager::GetCoin(1), coins + income);
  Play("tap ActivitySignUI/Close \n wait 1");
  EXPECT_FALSE(ActivitySignUI::InstanceIsActive());

  // The same day does not greet again; the button opens it.
  RestartAt(DateTime(2027, 1, 4, 18));
  CollectOffline();
  EXPECT_FALSE(ActivitySignUI::InstanceIsActive());
  Play("tap LeftTopMenu/CloudActivityButton[0]/Icon \n wait 1");
  ASSERT_TRUE(ActivitySignUI::InstanceIsActive());
  Play("tap ActivitySignUI/Close \n wait 1");

  // Day 2 passes unsigned; on day 3 it is made up for 50 diamonds, and pays its own 10.
  RestartAt(DateTime(2027, 1, 6, 10));
  CollectOffline();
  ASSERT_TRUE(ActivitySignUI::InstanceIsActive());
  EXPECT_EQ(States()[1], Resgin);
  Play("tap ActivitySignUI/Day2/ButtonResign \n wait 1");
  EXPECT_EQ(GameDataManager::Diamond(), 200 - 50 + 10);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 1);
  EXPECT_EQ(Find("ActivitySignUI/Text_RepairTips")->Get<Text>()->Content(),
            "Missed a day? Make it up. Make-ups left: 2");
  Play("tap ActivitySignUI/Day3/ButtonSign");
  RestartAt(DateTime(2027, 1, 7, 10));
  CollectOffline();
  Play("tap ActivitySignUI/Day4/ButtonSign");
  RestartAt(DateTime(2027, 1, 8, 10));
  CollectOffline();
  Play("tap ActivitySignUI/Day5/ButtonSign");

  // Day 6 is missed, so the last day waits, and says so.
  RestartAt(DateTime(2027, 1, 10, 10));
  CollectOffline();
  ASSERT_TRUE(ActivitySignUI::InstanceIsActive());
  EXPECT_EQ(States(), (std::vector{Signed, Signed, Signed, Signed, Signed, Resgin, Miss}));
  Play(R"(tap ActivitySignUI/Day7/Missed
          expect text CommonTipsUI "Sign every earlier day first to claim the last one")");
  Play("wait 3 \n tap ActivitySignUI/Day6/ButtonResign \n wait 1");
  EXPECT_EQ(States()[6], Signing) << "the gap filled, the last day opens";
  Play("tap ActivitySignUI/Day7/ButtonSign \n wait-for BonusUI 2");
  EXPECT_EQ(ActivityManager::SignFlag(), 0b1111111);
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(10), 1);

  // The next week is a new instance: nothing signed, every make-up back.
  RestartAt(DateTime(2027, 1, 18, 10));
  CollectOffline();
  ASSERT_TRUE(ActivitySignUI::InstanceIsActive());
  EXPECT_EQ(ActivityManager::SignFlag(), 0);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 0);
  EXPECT_EQ(States()[0], Signing);
}

TEST_F(SignInTest, TheLastMakeUpTurnsTheOtherGapsToMissedAndAFourthIsRefusedInWords) {
  options_.prefs = {{"scene1Diamond", 160}, {"GuideInfo", -1}};
  StartAt(DateTime(2027, 1, 10, 10));
  ASSERT_TRUE(ActivitySignUI::InstanceIsActive());
  EXPECT_EQ(States(), (std::vector{Resgin, Resgin, Resgin, Resgin, Resgin, Resgin, Miss}));
  Play(R"(tap ActivitySignUI/Day1/ButtonResign
          tap ActivitySignUI/Day2/ButtonResign
          tap ActivitySignUI/Day3/ButtonResign)");
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 3);
  EXPECT_EQ(States(), (std::vector{Signed, Signed, Signed, Miss, Miss, Miss, Miss}));
  const int diamonds = GameDataManager::Diamond();
  Play(R"(tap ActivitySignUI/Day4/Missed
          expect text CommonTipsUI "No make-ups left")");
  EXPECT_EQ(GameDataManager::Diamond(), diamonds);
  EXPECT_EQ(SignDay(3, true, Resgin), SignOutcome::NoMakeUpLeft) << "the rule holds by itself";
  EXPECT_EQ(ActivityManager::SignFlag(), 0b111);
}

TEST_F(SignInTest, TooFewDiamondsForAMakeUpChangeNothing) {
  options_.prefs = {{"scene1Diamond", 49}, {"GuideInfo", -1}};
  StartAt(DateTime(2027, 1, 5, 10));
  Play(R"(tap ActivitySignUI/Day1/ButtonResign
          expect text CommonTipsUI "Not enough diamonds to make up this day")");
  EXPECT_EQ(GameDataManager::Diamond(), 49);
  EXPECT_EQ(ActivityManager::SignFlag(), 0);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 0);
}

}  // namespace
}  // namespace doorstep
