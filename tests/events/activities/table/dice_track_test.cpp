// The dice track's moves: the squares a move may take, what a square pays, a move onto a square
// that moves the pawn on, and a new window of the activity.

#include <gtest/gtest.h>

#include "events/activities/local/activity_manager.h"
#include "events/activities/table/dice/dice_rules.h"
#include "events/activities/table/dice/panels/activity_rich_man_ui.h"
#include "platform/base/date_time.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/balances.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

TEST(DiceRulesTest, AMoveStaysOnTheTrackAndAMoveOfNothingEndsTheTurn) {
  struct Case {
    int current, count, all, squares;
  };
  for (const Case& c : std::vector<Case>{{1, 6, 36, 6},
                                         {34, 6, 36, 2},
                                         {36, 3, 36, 0},
                                         {5, 0, 36, 0},
                                         {5, -1, 36, 0},
                                         {40, 2, 36, 0}}) {
    EXPECT_EQ(DiceMoveLength(c.current, c.count, c.all), c.squares)
        << c.current << " + " << c.count << " of " << c.all;
  }
}

TEST(DiceRulesTest, ASquarePaysItsAmountTimesItsMultiple) {
  EXPECT_EQ(PayOfSquare(BonusType::Diamond, 10, 2).diamonds, 20);
  EXPECT_EQ(PayOfSquare(BonusType::SkipAds, 2, 2).tickets, 4);
  EXPECT_EQ(PayOfSquare(BonusType::Furniture, 438, 2).furniture, 438);
  EXPECT_TRUE(PayOfSquare(BonusType::ChessDice, -1, 1).again);
  EXPECT_EQ(PayOfSquare(BonusType::ChessDice, 3, 1).move, 3);
  const DiceSquarePay nothing = PayOfSquare(BonusType::None, 0, 2);
  EXPECT_EQ(nothing.diamonds + nothing.tickets + nothing.furniture + nothing.move, 0);
}

class DiceTrackTest : public DistrictTest {
 protected:
  DiceTrackTest() {
    options_.clock = DateTime::Parse("2027-01-05T02:00:00Z").Ticks();
    options_.prefs = {{"scene1Diamond", 0}, {"TeamReward_time", 2027005}};
  }
  void OpenTrack() {
    Play("tap MainUI/GameObj_ActivityEntry \n tap ActivityEntranceUI/Content/RichMan");
    Play("wait-for ActivityRichManUI 1");
  }
};

TEST_F(DiceTrackTest, ASquareThatMovesOnTakesThePawnFurtherWithNoRollAndPaysWhereItEnds) {
  // Square 18 moves 3 on, to 21, which rolls again; 13 + 1 is 14, 10 diamonds past the door.
  options_.prefs.push_back({"RichManCurrentStepKey", 13});
  Start();
  OpenTrack();
  const Ref<ActivityRichManUI> track = ActivityRichManUI::Instance();
  track->BeginRoll(false, 1);
  Play("wait 2");
  EXPECT_EQ(ActivityManager::RichManCurrentStep(), 14);
  EXPECT_EQ(GameDataManager::Diamond(), 10);
  EXPECT_TRUE(track->CanClickUI());
  // From 17, one square onto 18 (+3): the pawn goes on to 21 by itself, then the die rolls again.
  ActivityManager::RichManCurrentStep.Set(17);
  Play("back \n wait-for ActivityEntranceUI 1 \n tap ActivityEntranceUI/Content/RichMan \n wait 1");
  ActivityRichManUI::Instance()->BeginRoll(false, 1);
  Play("wait 3");
  EXPECT_GE(ActivityManager::RichManCurrentStep(), 21);
  EXPECT_EQ(ActivityManager::DailyRollCount(), 0);
}

// The road climbs in blocks of twelve and scrolls on at the first, fifth and ninth square of a
// block: from square 12, five squares onto 17 (block 1, square 5, 10 diamonds twice past the door).
TEST_F(DiceTrackTest, TheRoadScrollsOnWithThePawnAndShowsTheSquareItLandsOn) {
  options_.prefs.push_back({"RichManCurrentStepKey", 12});
  Start();
  OpenTrack();
  const Ref<ActivityRichManUI> track = ActivityRichManUI::Instance();
  const Ref<RectTransform> road = Find("ActivityRichManUI/Squares")->Get<RectTransform>();
  EXPECT_FLOAT_EQ(road->AnchoredPosition().y, -1210);
  track->BeginRoll(false, 5);
  Play("wait 1.2");
  EXPECT_FALSE(track->CanClickUI()) << "no closing while the road scrolls";
  Play("wait 3");
  EXPECT_TRUE(track->CanClickUI());
  EXPECT_EQ(ActivityManager::RichManCurrentStep(), 17);
  EXPECT_EQ(GameDataManager::Diamond(), 20);
  EXPECT_FLOAT_EQ(road->AnchoredPosition().y, ActivityRichManUI::GetContentPosY(1, 5));
  EXPECT_FLOAT_EQ(ActivityRichManUI::GetContentPosY(1, 5), -2470);
  const Ref<ActivityRichManItem> stood = track->GetTargetStepItem(-1);
  ASSERT_TRUE(stood);
  EXPECT_EQ(stood->GetItemConfig().Id(), 17);
  EXPECT_TRUE(stood->GetObject().Active());
  // The block ahead is in its view; the one behind has gone from sight.
  EXPECT_TRUE(track->GetTargetStepItem(25));
  EXPECT_FALSE(track->GetTargetStepItem(11));
}

TEST_F(DiceTrackTest, OnTheLastSquareAMoveEndsTheTurnAndTheButtonStaysGrey) {
  options_.prefs.push_back({"RichManCurrentStepKey", 36});
  options_.prefs.push_back({"RichManAdsCountKey", 9});
  Start();
  OpenTrack();
  const Ref<ActivityRichManUI> track = ActivityRichManUI::Instance();
  track->BeginRoll(false, 3);
  EXPECT_TRUE(track->CanClickUI());
  track->OnRollBtnClick();
  EXPECT_EQ(ActivityManager::DailyRollCount(), 0);
  EXPECT_EQ(track->CurrentStep(), 36);
  Play("back \n wait-gone ActivityRichManUI 1");
}

TEST_F(DiceTrackTest, ANewWindowOfTheActivityStartsThePawnAgain) {
  options_.prefs.push_back({"RichManCurrentStepKey", 20});
  options_.prefs.push_back({"RichManActivityWindowKey", "2026/12/01 2026/12/31"});
  Start();
  OpenTrack();
  EXPECT_EQ(ActivityManager::RichManCurrentStep(), 1);
  EXPECT_EQ(ActivityRichManUI::Instance()->CurrentStep(), 1);
  // The same window keeps it.
  ActivityManager::RichManCurrentStep.Set(9);
  Play("back \n wait-for ActivityEntranceUI 1 \n tap ActivityEntranceUI/Content/RichMan \n wait 1");
  EXPECT_EQ(ActivityRichManUI::Instance()->CurrentStep(), 9);
}

}  // namespace
}  // namespace doorstep
